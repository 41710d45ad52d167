"""Controls shared by the exercise windows' form scripts (twip layouts)."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from uiwidgets import *

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

SANS = "MS Sans Serif"
ARIAL = "Arial"
TIMES = "Times New Roman"


def face(family, points, bold=False):
    """A font of the design (an exact size such as 8.25 travels as the
    property designPointSize, see uiwidgets.font)."""
    return font(family, points, bold=bold)


def title_picture(width):
    # The picture itself is set by the window from the standard look.
    return widget("QLabel", "imgMain", geometry(0, 0, width, 225), bool_prop("scaledContents", True))


def label(name, text, left, top, width, height, face=None):
    props = [geometry(left, top, width, height), string_prop("text", text),
             raw_prop("textFormat", "<enum>Qt::PlainText</enum>")]
    if face:
        props.append(face)
    return widget("QLabel", name, *props)


def link(name, text, left, top, width, height):
    return widget("ActiveLabel", name, geometry(left, top, width, height),
                  face(SANS, 8.25, bold=True), string_prop("text", text))


def box(name, left, top, width, height):
    return widget("QLineEdit", name, geometry(left, top, width, height),
                  face(TIMES, 14.25), string_prop("text", "0"))


def answer_label(left, top, width, height):
    return widget("QLabel", "lblMath", geometry(left, top, width, height),
                  face(TIMES, 11.25, bold=True), string_prop("text", ""),
                  raw_prop("textFormat", "<enum>Qt::PlainText</enum>"),
                  raw_prop("alignment", "<set>Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop</set>"),
                  bool_prop("wordWrap", True))


def button(name, text, left, top, width, height, face=None, enabled=True, tooltip=None):
    props = [geometry(left, top, width, height), string_prop("text", text)]
    if face:
        props.append(face)
    if not enabled:
        props.append(bool_prop("enabled", False))
    if tooltip:
        props.append(string_prop("toolTip", tooltip))
    return widget("QPushButton", name, *props)


def solve_button(left, top, width, height):
    return button("cmdMath", "&Решить", left, top, width, height, face(TIMES, 11.25, bold=True))


def list_box(name, left, top, width, height):
    return widget("QListWidget", name, geometry(left, top, width, height))


def write_form(path, cls_name, width, height, children, tabstops):
    write(os.path.join(ROOT, path),
          form(cls_name, width, height, children, tabstops,
               [("ActiveLabel", "QLabel", "app/activelabel.h")]))
