#pragma once

#include <QString>

class QWidget;

// The information boxes of the graph window (information icon, OK button).
// Tests put a recording fake in its place, so no modal box blocks them.
class MessageBoxes
{
public:
    virtual ~MessageBoxes();
    virtual void information(QWidget *owner, const QString &title, const QString &text) = 0;
};

// The desktop's own message box.
class DesktopMessageBoxes : public MessageBoxes
{
public:
    void information(QWidget *owner, const QString &title, const QString &text) override;
};
