#pragma once

#include "core/runtimeerror.h"
#include "graph/plotsampler.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstddef>

class Drawing;

// One drawing of a curve under way: the points are computed in slices and
// painted slice by slice, the next slice started from a timer so that the
// window stays usable in between. The first slice holds pointsPerSlice
// points, and each next one twice as many as the one before, up to
// largestSlice: a long drawing then costs a few dozen rounds of the event
// loop and repaints, not one per four thousand points. A drawing of no more
// than one slice is done at once by start(). Destroying the job stops the
// drawing; what is painted stays.
class PlotJob : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t pointsPerSlice = 4096;
    static constexpr std::size_t largestSlice = 16 * pointsPerSlice;

    PlotJob(Drawing &area, const Calculate &formula, double x1, double x2, double step,
        const QColor &color);

    // Runs the first slice; the others follow from the timer. Emits
    // finished, also from within start() when one slice was enough.
    void start();
    // Computes and paints the next slice; true once the drawing has ended
    // (finished is emitted then).
    bool runSlice();
    bool atEnd() const { return m_ended; }
    // How far the drawing has come from its first x to its last, 0 to 1.
    double progress() const;
    // The points computed so far.
    double computed() const { return m_computed; }

signals:
    // A slice was painted and more points remain.
    void advanced(double progress);
    // The drawing reached its end: its last x, or a point too large to
    // place (ErrorClass::Overflow), or a stop by a run-time error.
    void finished(ErrorClass failure);

private:
    Drawing &m_area;
    PlotSampler m_sampler;
    QColor m_color;
    double m_x1;
    double m_x2;
    QTimer m_timer;
    std::vector<PlotPoint> m_points;
    std::size_t m_slice = pointsPerSlice;
    double m_computed = 0;
    bool m_ended = false;
};
