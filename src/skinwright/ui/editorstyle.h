#pragma once

#include <QProxyStyle>

// The editor's look: the style it is made with, except that the style's own
// icons (the arrows of a menu bar or tool bar too narrow for its items, and
// the like) are read from their files only when one is first drawn. Reading
// the first icon file looks through every picture format the system offers,
// which would otherwise hold up the editor's first window for an arrow that
// is seldom shown.
class EditorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit EditorStyle(QStyle *style);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

    // The icon the style itself gives, read at once.
    QIcon iconOfStyle(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const;
};
