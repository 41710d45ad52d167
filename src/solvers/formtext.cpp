/*
 * Adjusts laid-out form widgets after setup. It gives controls their exact fractional font sizes
 * from a property, widens captions that the installed fonts draw wider than designed, and moves an
 * exponent label to just after the text it raises.
 */
#include "solvers/formtext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>
#include <QtMath>

void applyDesignPointSizes(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // The root goes in front because findChildren returns only descendants, so the window's own
    // designed size is applied too, and applied first.
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        const QVariant size = widget->property("designPointSize");
        if (!size.isValid())
            continue;
        QFont font = widget->font();
        font.setPointSizeF(size.toDouble());
        widget->setFont(font);
    }
}

void widenToText(QLabel *caption)
{
    const int needed = caption->sizeHint().width();
    if (needed > caption->width())
        caption->resize(needed, caption->height());
}

void placeExponent(QLabel *exponent, const QLabel *line, const QString &base)
{
    const QString text = line->text();
    const int end = text.indexOf(base);
    if (end < 0)
        return;
    const QFontMetricsF metrics(line->font());
    const qreal left = line->x() + line->contentsRect().left()
        + metrics.horizontalAdvance(text.left(end + base.size()));
    exponent->move(qCeil(left), exponent->y());
}
