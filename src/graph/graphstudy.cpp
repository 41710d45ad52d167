/*
 * Finds, for the explore panel, the key points of each graph and where each pair of graphs meets,
 * then words them as the panel's lines. StudyGraphs samples each graph at most once, and only on
 * first need. Those samples are shared between the search for the graph's own points and every
 * meeting it takes part in. Exact points from the ExactFinder replace the search one kind at a
 * time. MeetingLine and StudyLines then word the results through IntersectionLine and
 * KeyPointLines.
 */
#include "graph/graphstudy.h"

#include "core/vectorstate.h"

#include <algorithm>
#include <cmath>

// Each graph is sampled once, into an array, and its meetings with the
// others start from those samples; what the searches need beyond them is
// computed afresh: a memo of values keyed by x cost more to keep than the
// formulas it spared.
GraphStudy StudyGraphs(const std::vector<GraphFunction> &graphs, const std::vector<int> &numbers,
    double x1, double x2, const StudyKinds &kinds, int samples, const ExactFinder &exact)
{
    ClearUpperVectorState();
    const std::vector<double> xs = KeyPointSamples(x1, x2, samples);
    std::vector<std::vector<double>> values(graphs.size());
    // Samples graph i on first use and keeps them for later calls, so a graph needing no search of
    // its own and no searched meeting is never evaluated on the samples. With an empty xs the
    // sizes already agree and nothing is computed.
    const auto sampled = [&](std::size_t i) -> const std::vector<double> & {
        if (values[i].size() != xs.size()) {
            values[i].resize(xs.size());
            for (std::size_t k = 0; k < xs.size(); ++k)
                values[i][k] = graphs[i](xs[k]);
        }
        return values[i];
    };
    GraphStudy study;
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        const GraphFunction &f = graphs[i];
        const std::optional<ExactPoints> known = exact.points ? exact.points(i) : std::nullopt;
        const bool exactZeros = known && known->zerosKnown;
        const bool exactExtrema = known && known->extremaKnown;
        KeyPoints points;
        // One FindKeyPoints call yields zeros and extrema together, so the kind that is not
        // searched is cleared afterwards rather than skipped.
        const bool searchZeros = kinds.zeros && !exactZeros;
        const bool searchExtrema = kinds.extrema && !exactExtrema;
        if (searchZeros || searchExtrema) {
            points = FindKeyPoints(f, xs, sampled(i));
            if (!searchZeros) {
                points.zeros.clear();
                points.zeroStretches.clear();
                points.nearZeros.clear();
                points.tinyStretches.clear();
                points.unclearEnd = false;
            }
            if (!searchExtrema) {
                points.minima.clear();
                points.maxima.clear();
            }
        }
        // Exact points fill their kinds whether or not a search ran for the other kind.
        if (kinds.zeros && exactZeros)
            points.zeros = known->zeros;
        if (kinds.extrema && exactExtrema) {
            points.minima = known->minima;
            points.maxima = known->maxima;
        }
        // FindKeyPoints sets the intercept whenever 0 lies within the samples; it is dropped so
        // that only the choice below decides it, which keeps it empty when the pupil did not ask
        // for it.
        points.yIntercept.reset();
        // An exact intercept wins; otherwise it is computed only when 0 lies in the range, in
        // either order of the ends (x1 = 3, x2 = −2 still includes 0).
        if (kinds.yIntercept && known && known->yInterceptKnown) {
            points.yIntercept = known->yIntercept;
        } else if (kinds.yIntercept && std::min(x1, x2) <= 0 && 0 <= std::max(x1, x2)) {
            points.yIntercept = YIntercept(f);
        }
        study.points.push_back(std::move(points));
    }
    if (!kinds.meetings)
        return study;
    // Each pair once, lower index first: three graphs give (1, 2), (1, 3), (2, 3).
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        for (std::size_t k = i + 1; k < graphs.size(); ++k) {
            // Past the end of numbers, a graph is called by its place counted from 1.
            const int first = i < numbers.size() ? numbers[i] : int(i) + 1;
            const int second = k < numbers.size() ? numbers[k] : int(k) + 1;
            std::optional<std::vector<GraphPoint>> found
                = exact.meetings ? exact.meetings(i, k) : std::nullopt;
            std::vector<ZeroStretch> together;
            bool unclear = false;
            // Exact meetings leave together empty and unclear false; only the search over the
            // shared samples fills them.
            if (!found)
                found = Intersections(
                    graphs[i], graphs[k], xs, sampled(i), sampled(k), &together, &unclear);
            GraphMeeting meeting { first, second, std::move(*found), together };
            meeting.unclear = unclear;
            // The same formula written twice is one graph over the whole range.
            meeting.everywhere = together.size() == 1 && !xs.empty()
                && together.front().from == xs.front() && together.front().to == xs.back();
            study.meetings.push_back(std::move(meeting));
        }
    }
    return study;
}

QString MeetingLine(const GraphMeeting &meeting)
{
    const QString graphs = QStringLiteral("Графики ") + QString::number(meeting.first)
        + QStringLiteral(" и ") + QString::number(meeting.second);
    if (meeting.everywhere)
        return graphs + QStringLiteral(" совпадают");
    // Graphs that end too close to each other to tell whether they meet
    // there are not said to keep apart.
    if (meeting.together.empty() && meeting.points.empty() && meeting.unclear)
        return QString();
    // With no common stretch, IntersectionLine gives either the crossings or "не пересекаются".
    if (meeting.together.empty())
        return IntersectionLine(meeting.first, meeting.second, meeting.points);
    QStringList stretches;
    for (const ZeroStretch &stretch : meeting.together)
        stretches << QStringLiteral("при x от ") + KeyPointNumber(stretch.from)
                + QStringLiteral(" до ") + KeyPointNumber(stretch.to);
    QString line = graphs + QStringLiteral(" совпадают ") + stretches.join(QStringLiteral(" и "));
    if (!meeting.points.empty()) {
        QStringList points;
        for (const GraphPoint &point : meeting.points)
            points << KeyPointText(point);
        line += QStringLiteral("; пересекаются в точках ") + points.join(QStringLiteral(", "));
    }
    return line;
}

QStringList StudyLines(const KeyPoints &points, const StudyKinds &kinds)
{
    // KeyPointLines writes "Нули: нет" even when no zeros were searched, so dropping the search
    // alone would not hide the line. The prefix check matters because an unclear end with no zeros
    // leaves no zeros line, and the first line is then something else.
    QStringList lines = KeyPointLines(points);
    // The line of zeros comes first; a pupil who did not ask for zeros does
    // not see it.
    if (!kinds.zeros && !lines.isEmpty() && lines.first().startsWith(QStringLiteral("Нули: ")))
        lines.removeFirst();
    return lines;
}
