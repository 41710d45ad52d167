/*
 * Adjusts labels once their fonts are known: one grows a label to its preferred width and never
 * shrinks it, the other moves an exponent label along another label's text.
 */
#include "windows/formtext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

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
    // The left edge is the label's x, plus its contents margin, plus the drawn width of the text
    // up to and including base.
    const qreal left = line->x() + line->contentsRect().left()
        + metrics.horizontalAdvance(text.left(end + base.size()));
    exponent->move(qCeil(left), exponent->y());
}
