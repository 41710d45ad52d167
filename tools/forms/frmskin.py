"""Writes src/skins/ui/frmskin.ui from the skin manager's twip layout."""
from exercise import *

# Focusable controls in tab order; the labels sized to their text by the window.
children = [
    title_picture(5295),
    label("lblInfo_0", "Список скинов:", 120, 240, 1575, 255, font(TIMES, 11.25)),
    list_box("lstSkins", 120, 480, 2895, 2790),
    button("cmdSkin", "&Применить", 3120, 480, 2055, 375),
    button("cmdAdd", "Добавит&ь", 3120, 960, 2055, 375),
    button("cmdDelete", "&Удалить", 3120, 1440, 2055, 375),
    button("cmdClose", "&Закрыть", 3120, 2880, 2055, 375),
    label("lblInfo_1", "Информация:", 120, 3360, 1000, 195, font(SANS, 8.25, bold=True)),
    widget("ActiveLabel", "lblInfo_2", geometry(120, 3600, 1000, 195), string_prop("text", "Автор:"),
           raw_prop("textFormat", "<enum>Qt::PlainText</enum>")),
    widget("ActiveLabel", "lblInfo_3", geometry(120, 3840, 1000, 195), string_prop("text", "Web-Site:"),
           raw_prop("textFormat", "<enum>Qt::PlainText</enum>")),
    button("cmdUpdate", "&Обновить через Интернет", 60, 4140, 5175, 375),
    button("cmdNew", "&Создать собственный скин", 60, 4620, 5175, 375),
]

tabs = ["lstSkins", "cmdSkin", "cmdAdd", "cmdDelete", "cmdClose", "cmdUpdate", "cmdNew"]
write_form("src/skins/ui/frmskin.ui", "frmSkin", 5295, 5100, children, tabs)
