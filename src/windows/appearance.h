#pragma once

#include <QColor>
#include <QtGlobal>

class QApplication;
class QString;
class QWidget;

// Colours of the program are written &H00BBGGRR: red in the low byte.
QColor colorFromBgr(quint32 bgr);
quint32 bgrFromColor(const QColor &color);

// Positions of the program's windows are laid out in twips; 15 twips make
// one pixel at 96 dots per inch, and Qt's scaling does the rest.
int pixelsFromTwips(double twips);
double twipsFromPixels(int pixels);

// The background of every window unless a skin changes it.
inline constexpr quint32 formBackColor = 0x353535;

// The text colour or the background colour of a control, as the program's
// colours are set: labels, switches and frames take them as their text and
// background, text boxes as the colours of their text and field. Nothing
// happens without a control.
void setControlTextColor(QWidget *control, quint32 bgr);
void setControlBackColor(QWidget *control, quint32 bgr);

// Style, palette, fonts and the focus mark shared by the program and its tests.
void applyAppearance(QApplication &app);
// The same on the style the application has, which draws as the program's
// (the skin editor's, which is the program's but for its own group frames):
// changing the style would lay out and draw again every window already made.
void applyAppearanceOnStyle(QApplication &app);

// The windows are designed with classic Windows fonts; where one is not
// installed, its metric-compatible twin is named instead (Arial: Liberation
// Sans), so text is laid out without a font search at every window.
QString installedFamily(const QString &family);

// Gives every control of a window its designed font: the installed twin of
// its family, and the exact point size that a form can only carry in the
// property designPointSize (forms hold whole sizes; the design has 8.25 pt).
// A text box may name its family in the property designFamily instead of
// carrying a font in its form: a box lays its text out again at each change
// of font, so it then gets its designed font in one step.
void applyDesignFonts(QWidget *root);
