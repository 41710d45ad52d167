#include "graph/ui/drawingmarks.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "graph/gridstep.h"
#include "graph/ui/drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace {

constexpr double dotRadius = 3;
constexpr double gap = 4;
// More numbers along an axis than this are never wanted.
constexpr double mostNumbers = 400;

std::optional<QPointF> pixelOf(const Drawing &drawing, double x, double y)
{
    try {
        return drawing.pixelOf(x, y);
    } catch (const RuntimeError &) {
        return std::nullopt; // too far from the area to be shown
    }
}

QRectF clampedInto(QRectF box, const QRectF &area)
{
    box.moveLeft(
        std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
    box.moveTop(
        std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
    return box;
}

QRectF dotBox(QPointF centre)
{
    return QRectF(centre - QPointF(dotRadius + 1, dotRadius + 1),
        QSizeF(2 * dotRadius + 2, 2 * dotRadius + 2));
}

// The whole multiples of step between low and high, as k from first to last.
bool multiplesBetween(double low, double high, double step, double &first, double &last)
{
    first = std::ceil(low / step - 1e-9);
    last = std::floor(high / step + 1e-9);
    return std::isfinite(first) && std::isfinite(last) && last - first < mostNumbers;
}

} // namespace

QFont DrawingMarks::font()
{
    QFont font(QStringLiteral("Arial"));
    // Pixels rather than points: the texts keep their size against the
    // drawing on every device it is painted on.
    font.setPixelSize(11);
    return font;
}

void DrawingMarks::paintOutlined(QPainter &painter, const QRectF &box, const QString &text,
    const QColor &color, const QColor &background)
{
    // The outline is the text itself drawn a pixel aside all round: it stays
    // text in an SVG file.
    painter.setPen(background);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                painter.drawText(box.translated(dx, dy), Qt::AlignCenter, text);
        }
    }
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawingMarks::setAxisNumbers(const QColor &color)
{
    m_numberColor = color;
}

void DrawingMarks::setMarks(const std::vector<Mark> &marks)
{
    m_marks.clear();
    std::set<QString> texts;
    for (const Mark &mark : marks) {
        if (!mark.text.isEmpty() && !texts.insert(mark.text).second)
            continue; // the same point of another kind or graph
        m_marks.push_back(mark);
    }
}

void DrawingMarks::clear()
{
    m_numberColor = QColor();
    m_marks.clear();
    m_labels.clear();
    m_dots.clear();
    m_curves = QImage();
}

void DrawingMarks::layOut(
    const Drawing &drawing, QSize size, const QColor &background, const QImage &curves)
{
    m_background = background;
    m_curves = curves;
    m_labels.clear();
    m_dots.clear();
    const QRectF area(QPointF(0, 0), QSizeF(size));
    std::vector<std::pair<const Mark *, QPointF>> shown;
    for (const Mark &mark : m_marks) {
        if (!std::isfinite(mark.x) || !std::isfinite(mark.y))
            continue;
        const auto centre = pixelOf(drawing, mark.x, mark.y);
        if (centre && area.contains(*centre)) {
            m_dots.push_back({ *centre, mark.color });
            shown.emplace_back(&mark, *centre);
        }
    }
    // The numbers on the axes give way to the dots, the texts of the dots
    // to the numbers.
    if (m_numberColor.isValid())
        layOutAxisNumbers(drawing, area);
    const QFontMetricsF metrics(font());
    for (const auto &[mark, own] : shown) {
        if (mark->text.isEmpty())
            continue;
        const QSizeF text = metrics.size(Qt::TextSingleLine, mark->text) + QSizeF(4, 2);
        const double w = text.width();
        const double h = text.height();
        const QPointF offsets[] = {
            { gap + 2, -h - gap },
            { -w - gap - 2, -h - gap },
            { gap + 2, gap },
            { -w - gap - 2, gap },
            { -w / 2, -h - gap - dotRadius },
            { -w / 2, gap + dotRadius },
            { gap + dotRadius, -h / 2 },
            { -w - gap - dotRadius, -h / 2 },
        };
        // A place off the curves first: beside the dot, where a number on an
        // axis gives way to the text if need be, then a text's height farther
        // out, where the places beside it are taken by the texts of points
        // close by; on a curve only where none is left. The text is always
        // nearer to its own dot than to any other: of the places that serve,
        // it takes the one on the free side, farthest from the other dots.
        const auto place = [&](bool offCurves, double farther) {
            std::optional<QRectF> best;
            double bestClearance = 0;
            bool bestOverNumbers = false;
            for (const QPointF &offset : offsets) {
                const QPointF away(offset.x() == -w / 2 ? 0.0
                        : offset.x() < 0                ? -farther
                                                        : farther,
                    offset.y() == -h / 2 ? 0.0
                        : offset.y() < 0 ? -farther
                                         : farther);
                const QRectF box = clampedInto(QRectF(own + offset + away, text), area);
                if (offCurves && coversCurve(box))
                    continue;
                const bool free = isFree(box, area);
                if (!free && !isFreeBesideNumbers(box, area))
                    continue;
                const double clearance = clearanceOf(box, own);
                // Clearer first; as clear, where no number has to go.
                const bool better = !best || clearance > bestClearance
                    || (clearance == bestClearance && bestOverNumbers && free);
                if (clearance > 0 && better) {
                    best = box;
                    bestClearance = clearance;
                    bestOverNumbers = !free;
                }
            }
            if (!best)
                return false;
            if (bestOverNumbers)
                dropNumbersUnder(*best);
            m_labels.push_back({ *best, mark->text, mark->color });
            return true;
        };
        bool placed = false;
        for (const bool offCurves : { true, false }) {
            for (const double farther : { 0.0, h + gap })
                placed = placed || place(offCurves, farther);
        }
    }
}

double DrawingMarks::clearanceOf(const QRectF &box, QPointF own) const
{
    // The eye gives a text to the dot nearest its middle.
    const auto distance = [middle = box.center()](QPointF point) {
        return std::hypot(point.x() - middle.x(), point.y() - middle.y());
    };
    const double ownDistance = distance(own);
    // Beyond every other dot by more than a text's size is as clear as
    // can be: among such places the first in order is taken.
    double clearance = box.width() + box.height();
    for (const Dot &dot : m_dots) {
        if (dot.centre != own)
            clearance = std::min(clearance, distance(dot.centre) - ownDistance);
    }
    return clearance;
}

bool DrawingMarks::isFreeBesideNumbers(const QRectF &box, const QRectF &area) const
{
    if (!area.contains(box))
        return false;
    for (const Label &label : m_labels) {
        if (!label.number && label.box.intersects(box))
            return false;
    }
    for (const Dot &dot : m_dots) {
        if (dotBox(dot.centre).intersects(box))
            return false;
    }
    return true;
}

void DrawingMarks::dropNumbersUnder(const QRectF &box)
{
    m_labels.erase(
        std::remove_if(m_labels.begin(), m_labels.end(),
            [&box](const Label &label) { return label.number && label.box.intersects(box); }),
        m_labels.end());
}

void DrawingMarks::layOutAxisNumbers(const Drawing &drawing, const QRectF &area)
{
    const QRectF user = drawing.userRect();
    const double left = user.left();
    const double right = user.left() + user.width();
    const double top = user.top();
    const double bottom = user.top() + user.height();
    const auto column = [&](double x) { return (x - left) / (right - left) * area.width(); };
    const auto row = [&](double y) { return (y - top) / (bottom - top) * area.height(); };
    if (!std::isfinite(column(0)) || !std::isfinite(row(0)))
        return;
    // The axes, or the edge nearest to one that lies outside the area.
    const double axisRow = std::clamp(row(0), 0.0, area.height());
    const double axisColumn = std::clamp(column(0), 0.0, area.width());

    const QFontMetricsF metrics(font());
    const auto boxOf = [&](const QString &text) {
        return QRectF(QPointF(0, 0), metrics.size(Qt::TextSingleLine, text) + QSizeF(4, 2));
    };
    // The step of the numbers: a step of the grid, or a multiple of it that
    // is also 1, 2 or 5 times a power of ten, wide enough for the texts.
    const auto numberStep = [&](double low, double high, double pixels, auto sizeOf) {
        const double grid = GridStep(high - low);
        double step = grid;
        for (int tries = 0; tries < 12; ++tries) {
            double first = 0;
            double last = 0;
            if (!multiplesBetween(low, high, step, first, last))
                return 0.0;
            double largest = 0;
            for (double k = first; k <= last; ++k)
                largest = std::max(largest, sizeOf(TextbookNumber(k * step)));
            if (largest + gap <= step / (high - low) * pixels)
                return step;
            step = RoundMultiple(grid, step * (1 + 1e-9));
        }
        return 0.0;
    };

    // Along the x axis, under it, centred on the grid lines.
    const double lowX = std::min(left, right);
    const double highX = std::max(left, right);
    const double stepX = numberStep(
        lowX, highX, area.width(), [&](const QString &text) { return boxOf(text).width(); });
    double first = 0;
    double last = 0;
    if (stepX > 0 && multiplesBetween(lowX, highX, stepX, first, last)) {
        for (double k = first; k <= last; ++k) {
            if (k == 0)
                continue;
            const QString text = TextbookNumber(k * stepX);
            QRectF box = boxOf(text);
            box.moveCenter(QPointF(column(k * stepX), axisRow + 2 + box.height() / 2));
            box = clampedInto(box, area);
            if (isFree(box, area))
                m_labels.push_back({ box, text, m_numberColor, true });
        }
    }

    // Along the y axis, left of it, level with the grid lines.
    const double lowY = std::min(top, bottom);
    const double highY = std::max(top, bottom);
    const double stepY = numberStep(
        lowY, highY, area.height(), [&](const QString &text) { return boxOf(text).height(); });
    if (stepY > 0 && multiplesBetween(lowY, highY, stepY, first, last)) {
        for (double k = first; k <= last; ++k) {
            if (k == 0)
                continue;
            const QString text = TextbookNumber(k * stepY);
            QRectF box = boxOf(text);
            box.moveTopRight(QPointF(axisColumn - 3, row(k * stepY) - box.height() / 2));
            box = clampedInto(box, area);
            if (isFree(box, area))
                m_labels.push_back({ box, text, m_numberColor, true });
        }
    }

    // The origin, below and left of the crossing, where it is in view.
    if (axisRow != row(0) || axisColumn != column(0))
        return;
    QRectF zero = boxOf(QStringLiteral("0"));
    zero.moveTopRight(QPointF(axisColumn - 3, axisRow + 2));
    zero = clampedInto(zero, area);
    if (isFree(zero, area))
        m_labels.push_back({ zero, QStringLiteral("0"), m_numberColor, true });
}

bool DrawingMarks::isFree(const QRectF &box, const QRectF &area) const
{
    if (!area.contains(box))
        return false;
    for (const Label &label : m_labels) {
        if (label.box.intersects(box))
            return false;
    }
    // A text pushed back inside the area must not cover its own dot either.
    for (const Dot &dot : m_dots) {
        if (dotBox(dot.centre).intersects(box))
            return false;
    }
    return true;
}

bool DrawingMarks::coversCurve(const QRectF &box) const
{
    if (m_curves.isNull())
        return false;
    const QRect pixels = box.toAlignedRect().intersected(m_curves.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const uchar *line = m_curves.constScanLine(y);
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (line[x] != 0)
                return true;
        }
    }
    return false;
}

void DrawingMarks::paint(QPainter &painter) const
{
    if (isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Dot &dot : m_dots) {
        painter.setPen(QPen(m_background, 1));
        painter.setBrush(dot.color);
        painter.drawEllipse(dot.centre, dotRadius, dotRadius);
    }
    painter.setFont(font());
    for (const Label &label : m_labels)
        paintOutlined(painter, label.box, label.text, label.color, m_background);
    painter.restore();
}

std::vector<DrawingMarks::PlacedText> DrawingMarks::placedTexts() const
{
    std::vector<PlacedText> texts;
    for (const Label &label : m_labels)
        texts.push_back({ label.box, label.text });
    return texts;
}

std::vector<QPointF> DrawingMarks::dots() const
{
    std::vector<QPointF> centres;
    for (const Dot &dot : m_dots)
        centres.push_back(dot.centre);
    return centres;
}
