#pragma once

#include "graph/ui/drawing.h"

#include <QPointF>
#include <QWidget>

class QMouseEvent;

// The graph window's drawing area: the drawing on screen, kept also while
// the window is hidden, and the position of the pointer over it in the
// drawing's coordinates.
class DrawingSurface : public QWidget, public Drawing
{
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);

signals:
    // The pointer moved over the area, to this point in user coordinates.
    void pointerMoved(QPointF point);
    void pointerLeft();
    // The wheel turned over the area by this many notches, away from the
    // user (positive) or towards the user, with the pointer over this point
    // in user coordinates.
    void wheelTurned(int notches, QPointF at);

protected:
    void changed() override { update(); }
    QSize areaSize() const override { return size().expandedTo(QSize(1, 1)); }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // A fine wheel (a touchpad) turns by parts of a notch; they add up.
    int m_wheelRest = 0;
};
