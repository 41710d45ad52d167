#pragma once

#include <QtGlobal>

// How far apart two colours are for the eye: the ratio of their relative
// luminances, from 1 (the same colour) to 21 (black against white). Colours
// are 0xRRGGBB here, as a QRgb holds them (the alpha byte is not read).
double RelativeLuminance(quint32 rgb);
double LuminanceRatio(double a, double b);
