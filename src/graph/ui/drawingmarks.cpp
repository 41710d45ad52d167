#include "graph/ui/drawingmarks.h"

#include "core/numbertext.h"
#include "core/runtimeerror.h"
#include "graph/ui/drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double dotRadius = 3;
constexpr double gap = 4;
// Lines of the grid that carry a number: every one, or every second, fifth
// or tenth when the numbers do not fit side by side.
constexpr int everyOptions[] = { 1, 2, 5, 10 };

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

} // namespace

QFont DrawingMarks::font()
{
    QFont font(QStringLiteral("Arial"));
    // Pixels rather than points: the texts keep their size against the
    // drawing on every device it is painted on.
    font.setPixelSize(11);
    return font;
}

void DrawingMarks::setAxisNumbers(double mx, double my, const QColor &color)
{
    m_mx = mx;
    m_my = my;
    m_numberColor = color;
}

void DrawingMarks::setMarks(const std::vector<Mark> &marks)
{
    m_marks = marks;
}

void DrawingMarks::clear()
{
    m_numberColor = QColor();
    m_marks.clear();
    m_labels.clear();
    m_dots.clear();
}

void DrawingMarks::layOut(const Drawing &drawing, QSize size, const QColor &background)
{
    m_background = background;
    m_labels.clear();
    m_dots.clear();
    const QRectF area(QPointF(0, 0), QSizeF(size));
    for (const Mark &mark : m_marks) {
        if (!std::isfinite(mark.x) || !std::isfinite(mark.y))
            continue;
        const auto centre = pixelOf(drawing, mark.x, mark.y);
        if (centre && area.contains(*centre))
            m_dots.push_back({ *centre, mark.color });
    }
    // The numbers on the axes give way to the dots, the texts of the dots
    // to the numbers.
    if (m_numberColor.isValid())
        layOutAxisNumbers(drawing, area);
    const QFontMetricsF metrics(font());
    std::size_t dot = 0;
    for (const Mark &mark : m_marks) {
        if (!std::isfinite(mark.x) || !std::isfinite(mark.y))
            continue;
        const auto centre = pixelOf(drawing, mark.x, mark.y);
        if (!centre || !area.contains(*centre))
            continue;
        const QPointF own = m_dots[dot++].centre;
        if (mark.text.isEmpty())
            continue;
        const QSizeF text = metrics.size(Qt::TextSingleLine, mark.text) + QSizeF(4, 2);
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
        for (const QPointF &offset : offsets) {
            const QRectF box = clampedInto(QRectF(own + offset, text), area);
            if (isFree(box, area)) {
                m_labels.push_back({ box, mark.text, mark.color });
                break;
            }
        }
    }
}

void DrawingMarks::layOutAxisNumbers(const Drawing &drawing, const QRectF &area)
{
    const auto origin = pixelOf(drawing, 0, 0);
    if (!origin || m_mx == 0 || m_my == 0)
        return;
    const QFontMetricsF metrics(font());
    const double stepX = m_mx / 10;
    const double stepY = m_my / 10;
    const auto boxOf = [&](const QString &text) {
        return QRectF(QPointF(0, 0), metrics.size(Qt::TextSingleLine, text) + QSizeF(4, 2));
    };

    // Along the x axis, under it, centred on the grid lines.
    double widest = 0;
    for (int i = -10; i <= 10; ++i)
        widest = std::max(widest, boxOf(TextbookNumber(stepX * i)).width());
    const double cellX = std::fabs(area.width() / 20);
    int every = 10;
    for (const int option : everyOptions) {
        if (widest + gap <= option * cellX) {
            every = option;
            break;
        }
    }
    for (int i = -10; i <= 10; i += every) {
        if (i == 0)
            continue;
        const auto at = pixelOf(drawing, stepX * i, 0);
        if (!at)
            continue;
        const QString text = TextbookNumber(stepX * i);
        QRectF box = boxOf(text);
        box.moveCenter(QPointF(at->x(), at->y() + 2 + box.height() / 2));
        box = clampedInto(box, area);
        if (isFree(box, area))
            m_labels.push_back({ box, text, m_numberColor });
    }

    // Along the y axis, left of it, level with the grid lines.
    const double tallest = boxOf(QStringLiteral("0")).height();
    const double cellY = std::fabs(area.height() / 20);
    every = 10;
    for (const int option : everyOptions) {
        if (tallest + 2 <= option * cellY) {
            every = option;
            break;
        }
    }
    for (int i = -10; i <= 10; i += every) {
        if (i == 0)
            continue;
        const auto at = pixelOf(drawing, 0, stepY * i);
        if (!at)
            continue;
        const QString text = TextbookNumber(stepY * i);
        QRectF box = boxOf(text);
        box.moveTopRight(QPointF(at->x() - 3, at->y() - box.height() / 2));
        box = clampedInto(box, area);
        if (isFree(box, area))
            m_labels.push_back({ box, text, m_numberColor });
    }

    // The origin, below and left of the crossing.
    QRectF zero = boxOf(QStringLiteral("0"));
    zero.moveTopRight(QPointF(origin->x() - 3, origin->y() + 2));
    zero = clampedInto(zero, area);
    if (isFree(zero, area))
        m_labels.push_back({ zero, QStringLiteral("0"), m_numberColor });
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

void DrawingMarks::paint(QPainter &painter) const
{
    if (isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor patch = m_background;
    patch.setAlpha(200);
    for (const Dot &dot : m_dots) {
        painter.setPen(QPen(m_background, 1));
        painter.setBrush(dot.color);
        painter.drawEllipse(dot.centre, dotRadius, dotRadius);
    }
    painter.setFont(font());
    for (const Label &label : m_labels) {
        painter.fillRect(label.box, patch);
        painter.setPen(label.color);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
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
