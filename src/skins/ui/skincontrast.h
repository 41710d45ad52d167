#pragma once

#include <QList>
#include <QString>

class QColor;
class QWidget;

// How readable the texts of a window are: each text's colour against what
// lies behind it (the median of the pixels under the control, so that the
// strokes of the letters do not count), as the ratio of their relative
// luminances (1 to 21).
struct TextContrast {
    QString window;  // the window's name, "frmKvadro"
    QString control; // the control's name, "lblInfo_0"
    QString text;
    double ratio = 0;
};

double ContrastRatio(const QColor &a, const QColor &b);

// The texts of the window (labels, switches, frame titles; not push buttons,
// which draw their own face, nor disabled controls, which are dimmed on
// purpose) whose contrast is below least. The window is drawn as it would
// show, grown to hold all its controls (the lines that show once a window
// grows are looked at too); it may be hidden.
QList<TextContrast> PoorContrastTexts(QWidget *window, double least);
