#pragma once

class QLabel;
class QString;

// Widens a caption whose text does not fit its designed width in the fonts
// installed here, so that no letter is cut off.
void widenToText(QLabel *caption);

// Puts a raised exponent right after the first occurrence of base in the
// text of line, where the installed font draws it, at its designed height.
void placeExponent(QLabel *exponent, const QLabel *line, const QString &base);
