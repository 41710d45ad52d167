#pragma once

#include <QtGlobal>

// Colours of the program are written &H00BBGGRR: red in the low byte, where
// an RGB value (0xRRGGBB) keeps blue. Swapping red and blue turns either into
// the other; the high byte is dropped.
constexpr quint32 rgbFromBgr(quint32 bgr)
{
    return ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

constexpr quint32 bgrFromRgb(quint32 rgb)
{
    return rgbFromBgr(rgb);
}
