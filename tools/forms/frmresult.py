"""Writes src/app/frmresult.ui from the detailed-solution window's twip layout."""
from controls import *

children = [
    title_picture(5940),
    label("lblInfo_0", "Подробное решение:", 2033, 0, 1875, 195, face(SANS, 8.25, bold=True)),
    widget("QPlainTextEdit", "txtResult", geometry(45, 300, 5835, 3615), face(ARIAL, 9),
           raw_prop("verticalScrollBarPolicy", "<enum>Qt::ScrollBarAlwaysOn</enum>"),
           raw_prop("horizontalScrollBarPolicy", "<enum>Qt::ScrollBarAlwaysOff</enum>")),
    button("cmdExit", "&Закрыть", 3480, 4020, 2355, 375),
]

write_form("src/app/frmresult.ui", "frmResult", 5925, 4470, children, ["txtResult", "cmdExit"])
