/*
 * Turns a label into a clickable control: a left press arms it, and a left release inside its
 * rectangle emits clicked, while every press and pointer move is reported with the buttons held.
 * Space, Return or Enter without other modifiers also click it once it takes keyboard focus.
 */
#include "windows/activelabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ActiveLabel::ActiveLabel(QWidget *parent)
    : QLabel(parent)
{
    // Tracking makes moved fire with no button held too, so its buttons may be empty.
    setMouseTracking(true);
}

void ActiveLabel::setUnderlined(bool underlined)
{
    if (font().underline() == underlined)
        return;
    QFont underlinedFont = font();
    underlinedFont.setUnderline(underlined);
    setFont(underlinedFont);
}

bool ActiveLabel::isUnderlined() const
{
    return font().underline();
}

void ActiveLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    emit pressed(event->buttons());
    event->accept();
}

void ActiveLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->buttons());
    event->accept();
}

void ActiveLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label, or one that follows a right press, is not a click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ActiveLabel::setKeyboardReachable(bool reachable)
{
    setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
}

void ActiveLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keypad modifier is let through so keypad Enter clicks; Shift+Space and the like go
        // on to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}
