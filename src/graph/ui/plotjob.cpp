#include "graph/ui/plotjob.h"

#include "core/runtimeerror.h"
#include "graph/ui/drawing.h"
#include "graph/visiblepoints.h"

#include <algorithm>
#include <cmath>

PlotJob::PlotJob(
    Drawing &area, const Calculate &formula, double x1, double x2, double step, const QColor &color)
    : m_area(area)
    , m_sampler(formula, x1, x2, step)
    , m_color(color)
    , m_x1(x1)
    , m_x2(x2)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &PlotJob::runSlice);
    m_points.reserve(pointsPerSlice + 1);
}

void PlotJob::start()
{
    runSlice();
}

double PlotJob::progress() const
{
    if (m_ended)
        return 1;
    const double done = (m_sampler.nextX() - m_x1) / (m_x2 - m_x1);
    return std::isfinite(done) ? std::clamp(done, 0.0, 1.0) : 0.0;
}

bool PlotJob::runSlice()
{
    if (m_ended)
        return true;
    ErrorClass failure = ErrorClass::None;
    // The points are painted a chunk at a time, so that the points of a
    // slice need no more memory than those of the first one.
    for (std::size_t done = 0; done < m_slice && failure == ErrorClass::None && !m_sampler.atEnd();
         done += pointsPerSlice) {
        m_points.clear();
        m_sampler.sample(m_points, pointsPerSlice);
        m_computed += double(m_points.size());
        KeepVisiblePoints(m_points, [this](double x) { return m_area.columnOf(x); });
        try {
            m_area.linesThrough(m_points, m_color);
        } catch (const RuntimeError &error) {
            failure = error.errorClass(); // a point too large to place
        }
    }
    m_slice = std::min(2 * m_slice, largestSlice);
    if (failure == ErrorClass::None && !m_sampler.atEnd()) {
        m_timer.start();
        emit advanced(progress());
        return false;
    }
    if (failure == ErrorClass::None && m_sampler.end() == PlotEnd::Overflow)
        failure = ErrorClass::Overflow;
    m_ended = true;
    // The receiver may destroy the job: nothing of it is touched after this.
    emit finished(failure);
    return true;
}
