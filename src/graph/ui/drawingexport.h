#pragma once

#include <QByteArray>

class Drawing;
class QPaintDevice;
struct SavedFileKind;

// The graph window's drawing as a file, on the printer and on the clipboard.
namespace DrawingExport {

// The file types of the save dialog, in the order it offers them.
enum class PictureType { Bmp, Png, Svg };

// The graph's pictures for the save dialog: the bitmap first, then PNG and
// SVG; the dialog opens in the user's pictures folder. A type's index in the
// dialog is its PictureType.
const SavedFileKind &savedFileKind();

// The drawing as the whole file of the type; empty when it could not be
// made.
QByteArray fileBytes(const Drawing &drawing, PictureType type);
// Paints the drawing on the page (a printer, a PDF) as large as it fits,
// its proportions kept; false when the device could not be painted on.
bool print(const Drawing &drawing, QPaintDevice &page);
// Puts the drawing on the clipboard as a picture.
void copy(const Drawing &drawing);

} // namespace DrawingExport
