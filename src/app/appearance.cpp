/*
 * Converts colours between integers packed as BGR and QColor, and converts lengths between twips
 * and pixels at 15 twips to a pixel; applyAppearance sets the application-wide style, font
 * substitutes and palette that every window then inherits.
 */
#include "app/appearance.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

#include <cmath>

QColor colorFromBgr(quint32 bgr)
{
    // The low byte is red, the next green and the third blue, and bits above 23 are ignored:
    // 0x0000FF is pure red and 0x404040 a grey of 64s.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor &color)
{
    // This is the inverse of colorFromBgr; alpha is dropped, so only the opaque colour survives a
    // round trip.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

int pixelsFromTwips(double twips)
{
    // Fifteen twips make a pixel, rounded to the nearest with halves away from zero: 22.5 twips
    // gives 2 pixels and 1815 gives 121.
    return int(std::lround(twips / 15.0));
}

double twipsFromPixels(int pixels)
{
    return pixels * 15.0;
}

void applyAppearance(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The windows are designed with classic Windows fonts; these are their
    // metric-compatible twins on a Linux desktop.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               { QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               { QStringLiteral("Liberation Serif") });
    QFont::insertSubstitutions(QStringLiteral("Arial"), { QStringLiteral("Liberation Sans") });

    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, colorFromBgr(formBackColor));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(0xE4, 0xE4, 0xE4));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x33, 0x66, 0xCC));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8A, 0x8A, 0x8A));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8A, 0x8A, 0x8A));
    app.setPalette(palette);
}
