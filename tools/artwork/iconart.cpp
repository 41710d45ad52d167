// Draws the program icons for the desktop: a scalable SVG of the program's mark
// (the rounded blue tile with a root sign over an x, as in the icon that the
// main window carries), the skin editor's mark (a window in new colours and a
// brush on a warm tile), and the PNG sizes of the hicolor icon theme, rendered
// from each SVG so that every size shows the same drawing.
//
// Build and run from the repository root:
//   g++ -std=c++17 -fPIC tools/artwork/iconart.cpp -o /tmp/iconart \
//       $(pkg-config --cflags --libs Qt6Gui Qt6Svg) && QT_QPA_PLATFORM=offscreen /tmp/iconart
//       resources/icons/hicolor
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include "rawpicture.h"

namespace {

const int pngSizes[] = { 16, 24, 32, 48, 64, 128, 256 };

QString number(qreal value)
{
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The italic x as an outline, so that the icon needs no font where it is shown.
QString letterPath()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(30);
    font.setItalic(true);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const QString letter = QStringLiteral("x");
    // Centred in the box 32, 18, 24 × 32, as the main window's icon has it.
    const QPointF baseline(32 + (24 - metrics.horizontalAdvance(letter)) / 2,
        18 + (32 - metrics.height()) / 2 + metrics.ascent());
    QPainterPath path;
    path.addText(baseline, font, letter);

    QString data;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo()) {
            data += QStringLiteral("M%1 %2").arg(number(element.x), number(element.y));
        } else if (element.isLineTo()) {
            data += QStringLiteral("L%1 %2").arg(number(element.x), number(element.y));
        } else if (element.isCurveTo()) {
            const QPainterPath::Element second = path.elementAt(index + 1);
            const QPainterPath::Element end = path.elementAt(index + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(number(element.x), number(element.y), number(second.x),
                            number(second.y), number(end.x), number(end.y));
            index += 2;
        }
    }
    return data + QStringLiteral("Z");
}

QByteArray svg()
{
    QString text;
    QTextStream out(&text);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
           "viewBox=\"0 0 64 64\">\n"
           "  <title>Solvika</title>\n"
           "  <defs>\n"
           "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" "
           "x1=\"0\" y1=\"0\" x2=\"0\" y2=\"64\">\n"
           "      <stop offset=\"0\" stop-color=\"#3d8bd0\"/>\n"
           "      <stop offset=\"1\" stop-color=\"#1b3f63\"/>\n"
           "    </linearGradient>\n"
           "  </defs>\n"
           "  <rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"14\" fill=\"url(#tile)\" "
           "stroke=\"#10263c\" stroke-width=\"2\"/>\n"
           "  <path d=\"M10 36L17 32L25 50L35 14L55 14\" fill=\"none\" stroke=\"#f2b13c\" "
           "stroke-width=\"4\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
           "  <path d=\""
        << letterPath()
        << "\" fill=\"#f4f7fb\"/>\n"
           "</svg>\n";
    return text.toUtf8();
}

QByteArray editorSvg()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
        "viewBox=\"0 0 64 64\">\n"
        "  <title>SkinWright</title>\n"
        "  <defs>\n"
        "    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" "
        "x1=\"0\" y1=\"0\" x2=\"0\" y2=\"64\">\n"
        "      <stop offset=\"0\" stop-color=\"#e58a45\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#8c3418\"/>\n"
        "    </linearGradient>\n"
        "  </defs>\n"
        "  <rect x=\"2\" y=\"2\" width=\"60\" height=\"60\" rx=\"14\" fill=\"url(#tile)\" "
        "stroke=\"#4a1a0b\" stroke-width=\"2\"/>\n"
        "  <rect x=\"10\" y=\"12\" width=\"38\" height=\"30\" rx=\"3\" fill=\"#f4f7fb\" "
        "stroke=\"#10263c\" stroke-width=\"2\"/>\n"
        "  <path d=\"M11 20V15a2 2 0 0 1 2-2h32a2 2 0 0 1 2 2v5Z\" fill=\"#3d8bd0\"/>\n"
        "  <circle cx=\"19\" cy=\"31\" r=\"4.5\" fill=\"#f2b13c\"/>\n"
        "  <circle cx=\"29\" cy=\"31\" r=\"4.5\" fill=\"#3d8bd0\"/>\n"
        "  <circle cx=\"39\" cy=\"31\" r=\"4.5\" fill=\"#43a047\"/>\n"
        "  <path d=\"M56 30L40 48\" stroke=\"#5b3a1e\" stroke-width=\"5\" "
        "stroke-linecap=\"round\"/>\n"
        "  <path d=\"M37 46c-5 0-8 4-8 8 0 2-1 3-3 4 6 1 13-1 14-7Z\" fill=\"#f2b13c\" "
        "stroke=\"#10263c\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n"
        "</svg>\n");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/icons/hicolor");
    const QPair<QString, QByteArray> icons[] = {
        { QStringLiteral("solvika"), svg() },
        { QStringLiteral("skinwright"), editorSvg() },
    };
    for (const auto &icon : icons) {
        const QByteArray &drawing = icon.second;
        if (!write(QStringLiteral("%1/scalable/apps/%2.svg").arg(dir, icon.first), drawing))
            return 1;
        QSvgRenderer renderer(drawing);
        for (const int size : pngSizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            painter.end();
            const QString path
                = QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir).arg(size).arg(icon.first);
            QDir().mkpath(QFileInfo(path).path());
            if (!image.save(path, "PNG"))
                return 1;
            // The skin editor puts its 64-pixel icon on its window at start.
            if (icon.first == QLatin1String("skinwright") && size == 64
                && !writeRawPicture(
                    image, QString(path).replace(QStringLiteral(".png"), QStringLiteral(".rgba"))))
                return 1;
        }
    }
    return 0;
}
