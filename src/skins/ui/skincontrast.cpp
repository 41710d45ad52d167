#include "skins/ui/skincontrast.h"

#include "core/luminance.h"

#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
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

double backgroundLuminance(const QImage &image, const QRect &rect)
{
    const QRect inside = rect.intersected(image.rect());
    std::vector<double> values;
    values.reserve(size_t(inside.width()) * size_t(inside.height()));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            values.push_back(luminance(image.pixel(x, y)));
    }
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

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
    const QSize designed = window->size();
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    const QRect used = window->childrenRect();
    window->setFixedSize(designed.expandedTo(QSize(used.right() + 1, used.bottom() + 1)));
    const QImage image = window->grab().toImage();
    window->setMinimumSize(minimum);
    window->setMaximumSize(maximum);
    window->resize(designed);

    QList<TextContrast> poor;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString text = textOf(control);
        if (text.trimmed().isEmpty() || !control->isVisibleTo(window)
            || !control->isEnabledTo(window))
            continue;
        const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
        const QColor color = control->palette().color(control->foregroundRole());
        const double found = ratio(luminance(color.rgb()), backgroundLuminance(image, rect));
        if (found < least)
            poor.append({ window->objectName(), control->objectName(), text, found });
    }
    return poor;
}
