#include "graph/plotsampler.h"

#include "core/vectorstate.h"
#include "graph/keypoints.h"

#include <cmath>
#include <limits>

PlotSampler::PlotSampler(const Calculate &formula, double x1, double x2, double step)
    : m_formula(formula)
    , m_x(x1)
    , m_x2(x2)
    , m_step(step)
{
}

bool PlotSampler::poleBetween(const Calculate &f, double x0, double y0, double x1, double y1)
{
    if (!((y0 < 0 && y1 > 0) || (y0 > 0 && y1 < 0)))
        return false;
    return !SignChangeBetween([&f](double x) { return f.valueAt(x); }, x0, y0, x1, y1);
}

void PlotSampler::closeEnd(std::vector<PlotPoint> &points, PlotPoint from, PlotPoint to) const
{
    const bool endsAfter = std::isfinite(from.y) && std::isnan(to.y);
    const bool startsBefore = std::isnan(from.y) && std::isfinite(to.y);
    if (!endsAfter && !startsBefore)
        return;
    const GraphFunction f = [this](double x) { return m_formula.valueAt(x); };
    const double defined = endsAfter ? from.x : to.x;
    const double undefined = endsAfter ? to.x : from.x;
    const double end = DomainEndBetween(f, defined, undefined);
    const int inward = undefined < defined ? 1 : -1;
    // A point on the end itself needs none closer.
    if (end == defined)
        return;
    // Only an end where the graph stops at a value: not one where it runs
    // off to infinity (1/√x), nor a gap of one point.
    const GraphEnd kind = EndOfGraph(f, end, inward, m_step);
    const double reach = 2 * std::fabs(f(defined)) + std::fabs(m_step);
    if (kind == GraphEnd::NoEnd || (kind != GraphEnd::AtZero && !(std::fabs(f(end)) <= reach)))
        return;
    // Points closer and closer to the end: a root's steep end is drawn
    // round, down to where the graph stops.
    constexpr int closer = 6;
    const auto towards = [&](double part) {
        const double x = defined + (end - defined) * part;
        const double y = f(x);
        if (std::isfinite(y))
            points.push_back({ x, y });
    };
    if (endsAfter) {
        for (int k = 1; k <= closer; ++k)
            towards(1 - std::ldexp(1.0, -k));
        towards(1);
    } else {
        towards(1);
        for (int k = closer; k >= 1; --k)
            towards(1 - std::ldexp(1.0, -k));
    }
}

void PlotSampler::sample(std::vector<PlotPoint> &points, std::size_t count)
{
    // Painting between slices may leave the vector state that slows the
    // arithmetic down (see core/vectorstate.h).
    ClearUpperVectorState();
    for (; count > 0 && m_end == PlotEnd::None; --count) {
        const bool inRange = (m_step >= 0 && m_x <= m_x2) || (m_step < 0 && m_x >= m_x2);
        if (!inRange) {
            m_end = PlotEnd::LastX;
            return;
        }
        const double y = m_formula.Evaluate(m_x);
        if (std::isinf(y)) {
            m_end = PlotEnd::Overflow; // no place on the drawing area
            return;
        }
        const PlotPoint point { m_x, y };
        if (m_hasPrevious && poleBetween(m_formula, m_previous.x, m_previous.y, point.x, point.y))
            points.push_back({ m_previous.x + (point.x - m_previous.x) / 2,
                std::numeric_limits<double>::quiet_NaN() });
        else if (m_hasPrevious)
            closeEnd(points, m_previous, point);
        points.push_back(point);
        m_previous = point;
        m_hasPrevious = true;
        const double next = m_x + m_step;
        if (!std::isfinite(next))
            m_end = PlotEnd::Overflow;
        else if (next == m_x)
            m_end = PlotEnd::LastX; // as far as x can go
        m_x = next;
    }
}
