"""Writes src/app/frmmain.ui from the main window's twip layout."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from uiwidgets import *

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

# Pictures and icons are set by the window from the raw standard pictures,
# which show without decoding at start-up.
def picture(name, left, top, width, height, resource):
    return widget("QLabel", name, geometry(left, top, width, height),
                  bool_prop("scaledContents", True))

def active_picture(name, left, top, resource):
    return widget("ActiveLabel", name, geometry(left, top, 300, 300),
                  bool_prop("scaledContents", True))

def button(name, left, icon, tooltip):
    return widget("QPushButton", name, geometry(left, 300, 615, 615),
                  raw_prop("iconSize", "<size><width>32</width><height>32</height></size>"),
                  raw_prop("focusPolicy", "<enum>Qt::TabFocus</enum>"),
                  bool_prop("autoDefault", False))

# Focusable controls are created in tab order: the first one takes the focus
# when the window is first shown.
children = [
    picture("imgMain", 0, 0, 7500, 225, "pictures/title.png"),
    picture("imgSubMain", 7440, 0, 1500, 600, "pictures/submain.png"),
    picture("a1", 3240, 1440, 300, 300, "pictures/a1.png"),
    picture("a2", 3600, 1440, 300, 300, "pictures/a2.png"),
    picture("a3", 3960, 1440, 300, 300, "pictures/a3.png"),
    picture("i1", 3240, 1800, 300, 300, "pictures/i1.png"),
    picture("i2", 3600, 1800, 300, 300, "pictures/i2.png"),
    picture("i3", 3960, 1800, 300, 300, "pictures/i3.png"),
    picture("s1", 3240, 2160, 300, 300, "pictures/s1.png"),
    picture("s2", 3600, 2160, 300, 300, "pictures/s2.png"),
    picture("s3", 3960, 2160, 300, 300, "pictures/s3.png"),
    active_picture("imgWS", 7680, 120, "pictures/a1.png"),
    active_picture("imgHelp", 8040, 120, "pictures/a2.png"),
    active_picture("imgEnd", 8400, 120, "pictures/a3.png"),
    widget("QPlainTextEdit", "txtInfo", geometry(120, 1020, 8715, 3795),
           font("Arial", 9.75), bool_prop("readOnly", True),
           raw_prop("frameShape", "<enum>QFrame::Box</enum>"),
           raw_prop("verticalScrollBarPolicy", "<enum>Qt::ScrollBarAsNeeded</enum>")),
    button("cmdFunctions", 120, "functions", "Функции программы"),
    button("cmdScins", 840, "skins", "Скины"),
    button("cmdHelp", 1560, "help", "Справка"),
    button("cmdAbout", 2280, "about", "О программе"),
    button("cmdWeb", 3000, "web", "Сайт программы"),
    button("cmdMail", 3720, "mail", "E-mail автору"),
    button("cmdEnd", 4440, "exit", "Выход"),
    widget("QWidget", "pict", geometry(113, 4920, 8715, 375),
           bool_prop("autoFillBackground", True),
           children=[
               widget("QLabel", "lblStatus", geometry(120, 0, 4455, 285), font("Arial", 9.75),
                      string_prop("text", "")),
               widget("QLabel", "lblTime", geometry(7620, 0, 1215, 315),
                      font("Times New Roman", 12, bold=True, italic=True),
                      string_prop("text", "12:00:00")),
           ]),
]

tabs = ["txtInfo", "cmdFunctions", "cmdScins", "cmdHelp", "cmdAbout", "cmdWeb", "cmdMail", "cmdEnd"]
write(os.path.join(ROOT, "src/app/frmmain.ui"),
      form("frmMain", 8940, 5385, children, tabs,
           [("ActiveLabel", "QLabel", "app/activelabel.h")], "Solvika"))
