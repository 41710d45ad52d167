#pragma once

class QLabel;
class QString;
class QWidget;

// Forms hold whole point sizes only; a control designed with a size such as
// 8.25 pt carries it in the property designPointSize, and this gives every
// such control of the window that exact size.
void applyDesignPointSizes(QWidget *root);

// Widens a caption whose text does not fit its designed width in the fonts
// installed here, so that no letter is cut off.
void widenToText(QLabel *caption);

// Puts a raised exponent right after the first occurrence of base in the
// text of line, where the installed font draws it, at its designed height.
void placeExponent(QLabel *exponent, const QLabel *line, const QString &base);
