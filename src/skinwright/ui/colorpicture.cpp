/*
 * Draws a picture of the given size from a ColorPicture. It fills the image with the top colour,
 * paints a vertical gradient over it when asked, then draws a bevel of light and dark lines around
 * the edge. The image is RGB32, so it has no transparency.
 */
#include "skinwright/ui/colorpicture.h"

#include <QLinearGradient>
#include <QPainter>

QImage drawColorPicture(const QSize &size, const ColorPicture &recipe)
{
    QImage image(size, QImage::Format_RGB32);
    // This is the flat fill. A gradient then paints over all of it.
    image.fill(recipe.top);
    QPainter painter(&image);
    if (recipe.fill == ColorPicture::Fill::Gradient) {
        // From the middle of the first row to that of the last, so both show
        // their colour exactly.
        QLinearGradient gradient(0, 0.5, 0, size.height() - 0.5);
        gradient.setColorAt(0, recipe.top);
        gradient.setColorAt(1, recipe.bottom);
        painter.fillRect(image.rect(), gradient);
    }
    if (recipe.bevel != ColorPicture::Bevel::None) {
        // For a gradient, the bevel's shades come from the mean of both colours, channel by
        // channel: a top red of 200 and a bottom red of 100 give 150.
        const QColor middle = recipe.fill == ColorPicture::Fill::Gradient
            ? QColor((recipe.top.red() + recipe.bottom.red()) / 2,
                (recipe.top.green() + recipe.bottom.green()) / 2,
                (recipe.top.blue() + recipe.bottom.blue()) / 2)
            : recipe.top;
        // Both edges must show on a white or a black face alike.
        const QColor light = middle.lightness() > 200 ? QColor(Qt::white) : middle.lighter(170);
        const QColor dark = middle.lightness() < 40 ? QColor(110, 110, 110) : middle.darker(250);
        const bool raised = recipe.bevel == ColorPicture::Bevel::Raised;
        // The edge is a tenth of the shorter side and at least one pixel. A 120 × 30 picture gets
        // a 3-pixel edge; a 9 × 9 one gets a 1-pixel edge.
        const int width = qMax(1, qMin(size.width(), size.height()) / 10);
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        // Each pass draws one ring, one pixel further in. Top and left take the first pen and
        // bottom and right the second, so swapping the pens turns raised into sunken.
        for (int line = 0; line < width; ++line) {
            painter.setPen(raised ? light : dark);
            painter.drawLine(line, line, right - line, line);
            painter.drawLine(line, line, line, bottom - line);
            painter.setPen(raised ? dark : light);
            painter.drawLine(line, bottom - line, right - line, bottom - line);
            painter.drawLine(right - line, line, right - line, bottom - line);
        }
    }
    painter.end();
    return image;
}
