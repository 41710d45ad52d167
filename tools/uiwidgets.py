"""Helpers for writing Qt Designer forms from twip layouts.

Run by hand when a form's layout changes; the .ui files it writes are
committed and edited like any other source.
"""

from xml.dom import minidom
from xml.sax.saxutils import escape


def px(twips):
    """Twips to pixels: 15 twips make one pixel at 96 dpi."""
    return int(round(twips / 15.0))


def geometry(left, top, width, height):
    return (f'<property name="geometry"><rect><x>{px(left)}</x><y>{px(top)}</y>'
            f'<width>{px(width)}</width><height>{px(height)}</height></rect></property>')


def font(family=None, points=None, bold=False, italic=False, underline=False):
    parts = []
    if family:
        parts.append(f'<family>{escape(family)}</family>')
    exact = ""
    if points:
        parts.append(f'<pointsize>{int(round(points))}</pointsize>')
        if points != int(points):
            # Forms hold whole sizes; the window applies the exact one.
            exact = f'<property name="designPointSize" stdset="0"><double>{points}</double></property>'

    if bold:
        parts.append('<bold>true</bold>')
    if italic:
        parts.append('<italic>true</italic>')
    if underline:
        parts.append('<underline>true</underline>')
    return f'<property name="font"><font>{"".join(parts)}</font></property>' + exact


def string_prop(name, text):
    return f'<property name="{name}"><string>{escape(text)}</string></property>'


def bool_prop(name, value):
    return f'<property name="{name}"><bool>{"true" if value else "false"}</bool></property>'


def raw_prop(name, xml):
    return f'<property name="{name}">{xml}</property>'


def widget(cls, name, *props, children=()):
    inner = "".join(props) + "".join(children)
    return f'<widget class="{cls}" name="{name}">{inner}</widget>'


def form(cls_name, width, height, children, tabstops=(), customwidgets=(), title=""):
    tabs = ""
    if tabstops:
        tabs = "<tabstops>" + "".join(f"<tabstop>{t}</tabstop>" for t in tabstops) + "</tabstops>"
    customs = ""
    if customwidgets:
        customs = "<customwidgets>" + "".join(
            f"<customwidget><class>{c}</class><extends>{e}</extends><header>{h}</header></customwidget>"
            for c, e, h in customwidgets) + "</customwidgets>"
    body = widget("QDialog", cls_name,
                  geometry(0, 0, width, height),
                  string_prop("windowTitle", title),
                  children=children)
    text = ('<ui version="4.0">'
            f"<class>{cls_name}</class>{body}{customs}{tabs}<resources/><connections/></ui>")
    return minidom.parseString(text).toprettyxml(indent=" ", encoding="UTF-8").decode("utf-8")


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
