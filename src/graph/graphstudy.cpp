#include "graph/graphstudy.h"

#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

// A graph whose values are kept once computed: the search for the meetings
// of two graphs samples them at the very x of their own search.
class RememberedGraph
{
public:
    explicit RememberedGraph(GraphFunction f, int samples)
        : m_f(std::move(f))
    {
        m_values.reserve(std::size_t(samples) * 2);
    }

    double operator()(double x)
    {
        const auto found = m_values.find(x);
        if (found != m_values.end())
            return found->second;
        const double y = m_f(x);
        m_values.emplace(x, y);
        return y;
    }

private:
    GraphFunction m_f;
    std::unordered_map<double, double> m_values;
};

} // namespace

GraphStudy StudyGraphs(const std::vector<GraphFunction> &graphs, const std::vector<int> &numbers,
    double x1, double x2, const StudyKinds &kinds, int samples)
{
    std::vector<std::shared_ptr<RememberedGraph>> remembered;
    std::vector<GraphFunction> functions;
    for (const GraphFunction &graph : graphs) {
        auto kept = std::make_shared<RememberedGraph>(graph, samples);
        remembered.push_back(kept);
        functions.push_back([kept](double x) { return (*kept)(x); });
    }

    GraphStudy study;
    for (const GraphFunction &f : functions) {
        KeyPoints points;
        if (kinds.zeros || kinds.extrema) {
            points = FindKeyPoints(f, x1, x2, samples);
            if (!kinds.zeros) {
                points.zeros.clear();
                points.zeroStretches.clear();
            }
            if (!kinds.extrema) {
                points.minima.clear();
                points.maxima.clear();
            }
        }
        points.yIntercept.reset();
        if (kinds.yIntercept && std::min(x1, x2) <= 0 && 0 <= std::max(x1, x2)) {
            const double y = f(0.0);
            if (std::isfinite(y))
                points.yIntercept = GraphPoint { 0.0, y };
        }
        study.points.push_back(std::move(points));
    }
    if (!kinds.meetings)
        return study;
    for (std::size_t i = 0; i < functions.size(); ++i) {
        for (std::size_t k = i + 1; k < functions.size(); ++k) {
            const int first = i < numbers.size() ? numbers[i] : int(i) + 1;
            const int second = k < numbers.size() ? numbers[k] : int(k) + 1;
            study.meetings.push_back(
                { first, second, Intersections(functions[i], functions[k], x1, x2, samples) });
        }
    }
    return study;
}

QStringList StudyLines(const KeyPoints &points, const StudyKinds &kinds)
{
    QStringList lines = KeyPointLines(points);
    // The line of zeros comes first and is there whether or not any were
    // found; a pupil who did not ask for zeros does not see it.
    if (!kinds.zeros && !lines.isEmpty())
        lines.removeFirst();
    return lines;
}
