"""Writes src/graph/ui/frmgraph.ui: the graph window's layout (in pixels)."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from uiwidgets import *

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

WIDTH, HEIGHT = 760, 442


def at(left, top, width, height):
    return geometry(left * 15, top * 15, width * 15, height * 15)


def label(name, text, left, top, width, height=20, bold=False, points=9):
    return widget("QLabel", name, at(left, top, width, height), font("Arial", points, bold=bold),
                  string_prop("text", text))


def box(name, text, left, top, width, length, tooltip):
    return widget("QLineEdit", name, at(left, top, width, 22), font("Arial", 9),
                  string_prop("text", text), raw_prop("maxLength", f"<number>{length}</number>"),
                  string_prop("toolTip", tooltip))


def button(name, text, left, top, width, height=26, checkable=False, tooltip=""):
    props = [at(left, top, width, height), font("Arial", 9), string_prop("text", text),
             bool_prop("autoDefault", False)]
    if checkable:
        props.append(bool_prop("checkable", True))
    if tooltip:
        props.append(string_prop("toolTip", tooltip))
    return widget("QPushButton", name, *props)


children = [
    # The background picture of a skin; empty in the standard look.
    # The title strip along the top edge, as in every window; a skin puts its picture there.
    widget("QLabel", "imgMain", at(0, 0, WIDTH, 15), string_prop("text", "")),
    label("lblInfo_0", "Построение графиков", 12, 8, 300, 24, bold=True, points=12),
    widget("QFrame", "Line1", at(12, 36, WIDTH - 24, 2),
           raw_prop("frameShape", "<enum>QFrame::HLine</enum>"),
           raw_prop("frameShadow", "<enum>QFrame::Sunken</enum>")),
    widget("DrawingSurface", "picDraw", at(12, 44, 480, 384)),

    label("lblInfo_2", "График:", 506, 44, 242, bold=True),
    label("lblInfo_3", "Строить график по формуле:", 506, 66, 242),
    label("lblY", "y =", 506, 92, 28, bold=True),
    widget("QFrame", "picFormula", at(536, 88, 212, 30),
           raw_prop("frameShape", "<enum>QFrame::Box</enum>"),
           children=[
               widget("QLineEdit", "txtFormula", at(3, 3, 206, 24), font("Arial", 10, bold=True),
                      string_prop("text", ""),
                      string_prop("toolTip", "Формула с переменной x, например x^2-3*x+2")),
           ]),
    # A word of the formula that the evaluator does not know, after a drawing.
    widget("QLabel", "lblHint", at(536, 118, 212, 11), font("Arial", 7), string_prop("text", ""),
           raw_prop("textFormat", "<enum>Qt::PlainText</enum>")),
    label("lblInfo_4", "Масштаб по X и по Y:", 506, 126, 242),
    label("lblInfo_5", "X:", 506, 150, 18),
    box("txtMX", "12", 526, 148, 48, 3, "Область рисования: x от -X до X"),
    label("lblInfo_6", "Y:", 590, 150, 18),
    box("txtMY", "4", 610, 148, 48, 3, "Область рисования: y от -Y до Y"),
    label("lblInfo_7", "Толщина линий:", 506, 182, 110),
    box("txtLineWidth", "2", 620, 180, 38, 1, "Толщина линии графика в точках"),
    label("lblInfo_8", "X изменяется", 506, 212, 242),
    label("lblInfo_9", "от", 506, 238, 20),
    box("txtX1", "-10", 528, 236, 50, 4, "Первое значение x"),
    label("lblInfo_10", "до", 590, 238, 20),
    box("txtX2", "10", 612, 236, 50, 4, "Последнее значение x"),
    label("lblInfo_11", "с интервалом", 506, 266, 96),
    box("txtX3", "0,09", 604, 264, 58, 5, "Шаг, с которым изменяется x"),

    widget("QFrame", "Frame1", at(500, 296, 252, 92),
           raw_prop("frameShape", "<enum>QFrame::StyledPanel</enum>"),
           raw_prop("frameShadow", "<enum>QFrame::Sunken</enum>")),
    label("lblInfo_1", "Инструменты:", 506, 302, 180, bold=True),
    widget("QPushButton", "cmdSave", at(716, 300, 30, 26), string_prop("text", ""),
           string_prop("toolTip", "Сохранить график как рисунок"), bool_prop("autoDefault", False)),
    button("cmdLineColor", "Цвет линий", 506, 330, 118),
    button("cmdDrawColor", "Фоновый цвет", 628, 330, 118),
    button("cmdTableColor", "Цвет сетки", 506, 358, 118),
    button("optSet", "Показывать сетку", 628, 358, 118, checkable=True),

    button("cmdDraw", "&Строить", 506, 400, 118, 28),
    button("cmdClose", "&Закрыть", 628, 400, 118, 28),
]

tabs = ["txtFormula", "txtMX", "txtMY", "txtLineWidth", "txtX1", "txtX2", "txtX3", "cmdDraw",
        "cmdLineColor", "cmdDrawColor", "cmdTableColor", "optSet", "cmdSave", "cmdClose"]
write(os.path.join(ROOT, "src/graph/ui/frmgraph.ui"),
      form("frmGraph", WIDTH * 15, HEIGHT * 15, children, tabs,
           [("DrawingSurface", "QWidget", "graph/ui/drawingsurface.h")]))
