"""Controls of the exercise windows, placed in twips, for the form scripts."""
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from uiwidgets import *

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

ACTIVE_LABEL = ("ActiveLabel", "QLabel", "app/activelabel.h")


def title_picture(width):
    """imgMain: the title strip across the top, stretched to the window."""
    return widget("QLabel", "imgMain", geometry(0, 0, width, 225),
                  bool_prop("scaledContents", True))


def label(name, text, left, top, width, height=195, *props):
    return widget("QLabel", name, geometry(left, top, width, height),
                  string_prop("text", text), *props)


def title(name, text, left, width):
    """The window's title over the title strip."""
    return label(name, text, left, 0, width, 195, font(bold=True))


def wrapped(name, text, left, top, width, height, *props):
    return label(name, text, left, top, width, height, bool_prop("wordWrap", True),
                 raw_prop("alignment", "<set>Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop</set>"),
                 *props)


def box(name, left, top, width, height=405, enabled=True, read_only=False):
    props = [geometry(left, top, width, height), font("Times New Roman", 14.25),
             string_prop("text", "0")]
    if not enabled:
        props.append(bool_prop("enabled", False))
    if read_only:
        props.append(bool_prop("readOnly", True))
        props.append(raw_prop("focusPolicy", "<enum>Qt::ClickFocus</enum>"))
    return widget("QLineEdit", name, *props)


def button(name, text, left, top, width, height=375, enabled=True, *props):
    props = [geometry(left, top, width, height), string_prop("text", text),
             bool_prop("autoDefault", False), *props]
    if not enabled:
        props.append(bool_prop("enabled", False))
    return widget("QPushButton", name, *props)


def solve_button(left, top, width):
    """cmdMath: Times New Roman bold, the window's default button."""
    return button("cmdMath", "&Решить", left, top, width, 375, True,
                  font("Times New Roman", 11.25, bold=True))


def answer_label(left, top, width, height):
    """lblMath: the short answer, empty until Solve."""
    return label("lblMath", "", left, top, width, height,
                 font("Times New Roman", 11.25, bold=True), bool_prop("wordWrap", True),
                 raw_prop("alignment", "<set>Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop</set>"))


def frame(name, caption, left, top, width, height, children):
    return widget("QGroupBox", name, geometry(left, top, width, height),
                  string_prop("title", caption), children=children)


def option(name, text, left, top, width, height=255, checked=False):
    props = [geometry(left, top, width, height), string_prop("text", text)]
    if checked:
        props.append(bool_prop("checked", True))
    return widget("QRadioButton", name, *props)


def write_form(file, cls_name, width, height, children, tabstops, customwidgets=(), caption=""):
    write(os.path.join(ROOT, file),
          form(cls_name, width, height, children, tabstops, customwidgets, caption))
