// Draws the program icon for the desktop: a scalable SVG of the program's mark
// (the rounded blue tile with a root sign over an x, as in the icon that the
// main window carries) and the PNG sizes of the hicolor icon theme, rendered
// from that SVG so that every size shows the same drawing.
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
    const QByteArray drawing = svg();
    if (!write(dir + QStringLiteral("/scalable/apps/solvika.svg"), drawing))
        return 1;
    QSvgRenderer renderer(drawing);
    for (const int size : pngSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = QStringLiteral("%1/%2x%2/apps/solvika.png").arg(dir).arg(size);
        QDir().mkpath(QFileInfo(path).path());
        if (!image.save(path, "PNG"))
            return 1;
    }
    return 0;
}
