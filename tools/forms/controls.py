"""Controls of the system, geometry, fraction, about and detailed-solution
windows, on top of the exercise windows' helpers (exercise.py)."""
from exercise import *


def title(name, text, left, width):
    """The window's title over the title strip."""
    return label(name, text, left, 0, width, 195, face(SANS, 8.25, bold=True))


def wrapped(name, text, left, top, width, height):
    return widget("QLabel", name, geometry(left, top, width, height), string_prop("text", text),
                  raw_prop("textFormat", "<enum>Qt::PlainText</enum>"),
                  raw_prop("alignment", "<set>Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop</set>"),
                  bool_prop("wordWrap", True))


def input_box(name, left, top, width, height=405, enabled=True):
    props = [geometry(left, top, width, height), face(TIMES, 14.25), string_prop("text", "0")]
    if not enabled:
        props.append(bool_prop("enabled", False))
    return widget("QLineEdit", name, *props)


def result_box(name, left, top, width, height=405):
    """A read-only box: it shows a result and can be copied from, not typed into."""
    return widget("QLineEdit", name, geometry(left, top, width, height), face(TIMES, 14.25),
                  string_prop("text", "0"), bool_prop("readOnly", True),
                  raw_prop("focusPolicy", "<enum>Qt::ClickFocus</enum>"))


def frame(name, caption, left, top, width, height, children):
    return widget("QGroupBox", name, geometry(left, top, width, height),
                  string_prop("title", caption), children=children)


def option(name, text, left, top, width, height=255, checked=False):
    props = [geometry(left, top, width, height), string_prop("text", text)]
    if checked:
        props.append(bool_prop("checked", True))
    return widget("QRadioButton", name, *props)
