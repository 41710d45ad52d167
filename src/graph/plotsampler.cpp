#include "graph/plotsampler.h"

#include "graph/formulavalue.h"

#include <cmath>

PlotSampler::PlotSampler(
    const QString &formula, double x1, double x2, double step, const QLocale &locale)
    : m_formula(formula)
    , m_locale(locale)
    , m_x(x1)
    , m_x2(x2)
    , m_step(step)
{
}

void PlotSampler::sample(std::vector<PlotPoint> &points, std::size_t count)
{
    for (; count > 0 && m_end == PlotEnd::None; --count) {
        const bool inRange = (m_step >= 0 && m_x <= m_x2) || (m_step < 0 && m_x >= m_x2);
        if (!inRange) {
            m_end = PlotEnd::LastX;
            return;
        }
        const double y = FormulaValue(m_formula, m_x, m_locale);
        if (std::isinf(y)) {
            m_end = PlotEnd::Overflow; // no place on the drawing area
            return;
        }
        points.push_back({ m_x, y });
        const double next = m_x + m_step;
        if (!std::isfinite(next))
            m_end = PlotEnd::Overflow;
        else if (next == m_x)
            m_end = PlotEnd::LastX; // as far as x can go
        m_x = next;
    }
}
