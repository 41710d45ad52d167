#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// A picture drawn from two colours, for a skin that needs no picture files.
struct ColorPicture {
    enum class Fill { Flat, Gradient };
    enum class Bevel { None, Raised, Sunken };

    QColor top;
    QColor bottom; // the lower colour of a gradient
    Fill fill = Fill::Flat;
    // A button's edge: light above and left when raised, dark when sunken.
    Bevel bevel = Bevel::None;
};

QImage drawColorPicture(const QSize &size, const ColorPicture &recipe);
