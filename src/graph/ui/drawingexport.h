#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class Drawing;
class QPagedPaintDevice;
class QPainter;
struct SavedFileKind;

// What a printed or saved drawing says it shows: each graph's formula in
// its colour ("y = x² − 4") and, on paper, the key points as the panel lists
// them. Empty: the drawing alone.
struct DrawingLegend {
    struct Graph {
        QString text;
        QColor color;
    };
    std::vector<Graph> graphs;
    QStringList points;

    bool isEmpty() const { return graphs.empty() && points.isEmpty(); }
};

// The graph window's drawing as a file, on the printer and on the clipboard.
namespace DrawingExport {

// The file types of the save dialog, in the order it offers them.
enum class PictureType { Bmp, Png, Svg };

// Paper keeps at least this much white round what is printed.
constexpr double leastMarginMillimetres = 15;

// The graph's pictures for the save dialog: the bitmap first, then PNG and
// SVG; the dialog opens in the user's pictures folder. A type's index in the
// dialog is its PictureType.
const SavedFileKind &savedFileKind();

// Where the legend of the formulas goes on the drawing's picture: the corner
// where it covers least of what is drawn; empty without formulas.
QRectF legendPlace(const Drawing &drawing, const DrawingLegend &legend);
// The drawing as a picture with the legend of the formulas in its corner.
QImage picture(const Drawing &drawing, const DrawingLegend &legend);
// The drawing as the whole file of the type, the legend of the formulas in
// its corner; empty when it could not be made.
QByteArray fileBytes(const Drawing &drawing, PictureType type, const DrawingLegend &legend = {});
// Lays the page out in area (device units of painter): the drawing as large
// as it fits with its proportions, the legend of the formulas under it on
// the drawing's background, then the key points in black.
void paintPage(
    const Drawing &drawing, const DrawingLegend &legend, QPainter &painter, const QRectF &area);
// Prints the page on the device (a printer, a PDF) with margins of at least
// leastMarginMillimetres; false when the device could not be painted on.
bool print(const Drawing &drawing, QPagedPaintDevice &page, const DrawingLegend &legend = {});
// Puts the drawing on the clipboard as a picture, as it is saved.
void copy(const Drawing &drawing, const DrawingLegend &legend = {});

} // namespace DrawingExport
