/*
 * Finds the texts of a window that are hard to read against what is drawn behind them.
 * PoorContrastTexts gathers the visible, enabled controls that show text, with their rectangles in
 * window coordinates. It then grows the window to hold every control, renders only the area under
 * those texts into an image, and restores the window's size and limits. Each text's foreground
 * colour is compared with the median luminance of the pixels under it. ContrastRatio applies the
 * same luminance ratio to two plain colours.
 */
#include "skins/ui/skincontrast.h"

#include "core/luminance.h"

#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

double luminance(QRgb rgb)
{
    return RelativeLuminance(rgb);
}

double ratio(double a, double b)
{
    return LuminanceRatio(a, b);
}

// The rectangle is first clipped to the image, and one that lies wholly outside gives 0.
// nth_element puts only the middle value in place, without sorting every pixel. For an even count
// it takes the upper of the two middle values: with 4 values it takes index 2.
double backgroundLuminance(const QImage &image, const QRect &rect)
{
    const QRect inside = rect.intersected(image.rect());
    std::vector<double> values;
    values.reserve(size_t(inside.width()) * size_t(inside.height()));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            values.push_back(luminance(line[x]));
    }
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// QLabel is tried first. Check boxes, radio buttons and tool buttons count as buttons, but a
// QPushButton is left out.
QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && !qobject_cast<const QPushButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return QString();
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    return ratio(luminance(a.rgb()), luminance(b.rgb()));
}

QList<TextContrast> PoorContrastTexts(QWidget *window, double least)
{
    struct Text {
        QWidget *control;
        QString text;
        QRect rect;
    };
    QList<Text> texts;
    QRegion behindTexts;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString text = textOf(control);
        if (text.trimmed().isEmpty() || !control->isVisibleTo(window)
            || !control->isEnabledTo(window))
            continue;
        // mapTo turns the control's origin into window coordinates, so a control inside a group
        // box gets a rectangle that matches the rendered image.
        const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
        texts.append({ control, text, rect });
        behindTexts += rect;
    }
    if (texts.isEmpty())
        return {};

    const QSize designed = window->size();
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    const QRect used = window->childrenRect();
    // setFixedSize sets the minimum and maximum too, so the resize happens even past a smaller
    // maximum. For example, with a 500 × 300 design and a child reaching x = 619, the width
    // becomes 620.
    window->setFixedSize(designed.expandedTo(QSize(used.right() + 1, used.bottom() + 1)));
    // Only what lies under the texts is drawn: the rest of the window (a
    // drawing, a list, the input boxes) does not count.
    QImage image(window->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // The region is drawn with its top-left corner at the offset given.
    window->render(&image, behindTexts.boundingRect().topLeft(), behindTexts,
        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // The limits are restored before the resize, so going back to the designed size is not held by
    // the fixed size.
    window->setMinimumSize(minimum);
    window->setMaximumSize(maximum);
    window->resize(designed);

    QList<TextContrast> poor;
    for (const Text &text : std::as_const(texts)) {
        // The palette colour of the control's foreground role is the colour its text is drawn in.
        const QColor color = text.control->palette().color(text.control->foregroundRole());
        const double found = ratio(luminance(color.rgb()), backgroundLuminance(image, text.rect));
        // The test is strictly below: a ratio equal to least is not reported.
        if (found < least)
            poor.append({ window->objectName(), text.control->objectName(), text.text, found });
    }
    return poor;
}
