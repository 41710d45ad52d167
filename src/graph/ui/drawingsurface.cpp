/*
 * Shows the Drawing's picture with its marks in a widget, and turns pointer moves, leaving and
 * wheel turns into signals in user coordinates; a resize that changes the area's size clears the
 * picture.
 */
#include "graph/ui/drawingsurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the window shows the coordinates under the pointer
}

void DrawingSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(userOf(event->position()));
    QWidget::mouseMoveEvent(event);
}

void DrawingSurface::leaveEvent(QEvent *event)
{
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A picture of another size than the widget leaves pixels uncovered, so the background goes
    // under it first.
    if (picture().size() != size())
        painter.fillRect(rect(), backColor());
    painter.drawImage(0, 0, picture());
    paintMarks(painter);
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (picture().size() != areaSize())
        clear();
}

void DrawingSurface::wheelEvent(QWheelEvent *event)
{
    constexpr int notch = 120;
    m_wheelRest += event->angleDelta().y();
    // Deltas of 40, 40 and 50 sum to 130: one notch, and 10 stays for the next turn; division
    // truncates toward zero, so −130 gives −1 and keeps −10.
    const int notches = m_wheelRest / notch;
    m_wheelRest -= notches * notch;
    event->accept();
    if (notches != 0)
        emit wheelTurned(notches, userOf(event->position()));
}
