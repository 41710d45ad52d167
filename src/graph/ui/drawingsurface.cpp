#include "graph/ui/drawingsurface.h"

#include <QMouseEvent>
#include <QPainter>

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
    if (picture().size() != size())
        painter.fillRect(rect(), backColor());
    painter.drawImage(0, 0, picture());
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (picture().size() != areaSize())
        clear();
}
