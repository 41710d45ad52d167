#pragma once

#include <QString>

class Drawing;
class QPaintDevice;

// The graph window's drawing as a file, on the printer and on the clipboard.
namespace DrawingExport {

// The file types of the save dialog, in the order it offers them.
enum class PictureType { Bmp, Png, Svg };

// The save dialog's filter: the bitmap first, then PNG and SVG.
QString saveFilter();
// The type of the dialog's filter index (1 is the first); the bitmap when
// the index is out of range.
PictureType typeOfFilterIndex(int filterIndex);
// The name trimmed of blanks and ended by the type's extension: a name that
// already ends so is kept, another picture extension is replaced, and any
// other name gets the extension added.
QString fileNameFor(const QString &name, PictureType type);

// Writes the whole file or nothing; false when it could not be written.
bool save(const Drawing &drawing, const QString &path, PictureType type);
// Paints the drawing on the page (a printer, a PDF) as large as it fits,
// its proportions kept; false when the device could not be painted on.
bool print(const Drawing &drawing, QPaintDevice &page);
// Puts the drawing on the clipboard as a picture.
void copy(const Drawing &drawing);

} // namespace DrawingExport
