#pragma once

#include <QProxyStyle>

// The editor's look: the style it is made with, except for what the style
// takes from picture files. Reading the first picture of a run loads every
// picture format the system offers, which would hold up the editor's first
// window longer than drawing the whole of it; so the style's own icons (the
// arrows of a menu bar or tool bar too narrow for its items, and the like)
// are read only when one is first drawn, and the frames of the editor's
// groups are drawn rather than taken from a picture. The program's windows
// in the preview are drawn by it exactly as by the program's own style.
class EditorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit EditorStyle(QStyle *style);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

    // The icon the style itself gives, read at once.
    QIcon iconOfStyle(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const;
};
