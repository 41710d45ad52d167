"""Writes src/app/frmabout.ui from the about window's twip layout.

Colours are set by the window from the design's &H00BBGGRR values; labels
without a designed width are sized to their text by the window.
"""
from controls import *

children = [
    title_picture(4800),
    widget("QLabel", "Image1", geometry(840, 300, 3000, 1050)),
    widget("QFrame", "Frame1", geometry(120, 1380, 4575, 1815),
           bool_prop("autoFillBackground", True),
           raw_prop("frameShape", "<enum>QFrame::NoFrame</enum>"),
           children=[
               widget("QFrame", "Frame2", geometry(0, 1800, 4515, 3075),
                      bool_prop("autoFillBackground", True),
                      raw_prop("frameShape", "<enum>QFrame::NoFrame</enum>"),
                      children=[
                          widget("QLabel", "lblLicense", geometry(0, 60, 4455, 3015),
                                 raw_prop("textFormat", "<enum>Qt::PlainText</enum>"),
                                 bool_prop("wordWrap", True),
                                 raw_prop("alignment", "<set>Qt::AlignHCenter|Qt::AlignTop</set>")),
                      ]),
           ]),
    label("Label1", "Пишите:", 120, 3300, 900, 195),
    widget("ActiveLabel", "lblMail", geometry(1140, 3300, 1600, 195)),
    label("Label2", "Версия 1.6", 2820, 3300, 1950, 435, face(ARIAL, 18, bold=True)),
    label("Label3", "Посещайте:", 120, 3540, 900, 195),
    widget("ActiveLabel", "lblWeb", geometry(1140, 3540, 1600, 195)),
    label("Label5", "Автор: Тарнавин", 120, 3780, 1500, 195, face(SANS, 8.25, bold=True)),
    button("cmdOK", "&OK", 1448, 4140, 1935, 375),
]

write(os.path.join(ROOT, "src/app/frmabout.ui"),
      form("frmAbout", 4830, 4650, children, ["cmdOK"],
           [("ActiveLabel", "QLabel", "app/activelabel.h")], " О программе"))
