// Draws the pictures of the standard look: the title strip, the picture at
// the top right of the main window, the three title-area buttons in their
// three states, the seven button icons, the program icon and the about
// window's logo.
//
// Build and run from the repository root:
//   g++ -std=c++17 -fPIC tools/artwork/drawart.cpp -o /tmp/drawart \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/drawart resources
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "rawpicture.h"

#include <cmath>

namespace {

// Light colour for the symbols and letters on buttons and icons; accent is used only for the
// logo's underline, and warm for the root sign and the motto.
const QColor ink(0xF4, 0xF7, 0xFB);
const QColor accent(0x4F, 0xA3, 0xE0);
const QColor warm(0xF2, 0xB1, 0x3C);

// Premultiplied ARGB filled with transparency, so anything left unpainted stays see-through in the
// written PNG.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Each picture is written twice: as PNG, and as raw bytes for start-up.
void save(const QImage &image, const QString &path)
{
    image.save(path, "PNG");
    // The raw copy's path is the PNG path with ".png" replaced by ".rgba".
    writeRawPicture(image, QString(path).replace(QStringLiteral(".png"), QStringLiteral(".rgba")));
}

void titleStrip(const QString &dir)
{
    // A horizontal gradient from deep blue to grey, with a vertical overlay on top that lightens
    // the upper rows and darkens the lower ones.
    QImage image = canvas(500, 15);
    QPainter p(&image);
    QLinearGradient g(0, 0, 500, 0);
    // Deep enough that the windows' white titles on it stay legible.
    g.setColorAt(0.0, QColor(0x1A, 0x42, 0x68));
    g.setColorAt(0.55, QColor(0x1F, 0x58, 0x8E));
    g.setColorAt(1.0, QColor(0x35, 0x35, 0x35));
    p.fillRect(image.rect(), g);
    QLinearGradient shine(0, 0, 0, 15);
    shine.setColorAt(0.0, QColor(255, 255, 255, 45));
    shine.setColorAt(0.5, QColor(255, 255, 255, 8));
    shine.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(image.rect(), shine);
    p.setPen(QColor(255, 255, 255, 90));
    // A translucent white line on the last row (y 14) of the 15-pixel strip.
    p.drawLine(0, 14, 500, 14);
    save(image, dir + "/pictures/title.png");
}

void subMain(const QString &dir)
{
    // The band is 36 rows high, so the bottom 4 rows of the 100 x 40 picture stay transparent.
    QImage image = canvas(100, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.moveTo(100, 0);
    shape.lineTo(4, 0);
    // The left edge curves from the top at x 4 down to x 24 at the bottom, giving the band its
    // rounded lower-left end.
    shape.cubicTo(10, 0, 8, 36, 24, 36);
    shape.lineTo(100, 36);
    shape.closeSubpath();
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0.0, QColor(0x2E, 0x75, 0xB6));
    g.setColorAt(1.0, QColor(0x1B, 0x3F, 0x63));
    p.fillPath(shape, g);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    p.drawPath(shape);
    save(image, dir + "/pictures/submain.png");
}

enum class State { Normal, Hover, Pressed };

// number 1 draws a dash, 2 a question mark and any other number a cross; hover and pressed faces
// are red for 3 and blue otherwise, while normal faces are grey for all three.
void titleButton(const QString &dir, int number, State state)
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor top, bottom;
    switch (state) {
    case State::Normal:
        top = QColor(0x5A, 0x6B, 0x7D);
        bottom = QColor(0x3A, 0x47, 0x55);
        break;
    case State::Hover:
        top = number == 3 ? QColor(0xE8, 0x6A, 0x5C) : QColor(0x6F, 0xB4, 0xEA);
        bottom = number == 3 ? QColor(0xB8, 0x3B, 0x2E) : QColor(0x2E, 0x75, 0xB6);
        break;
    case State::Pressed:
        top = number == 3 ? QColor(0x8E, 0x2A, 0x20) : QColor(0x1B, 0x4A, 0x78);
        bottom = number == 3 ? QColor(0xB8, 0x3B, 0x2E) : QColor(0x2E, 0x75, 0xB6);
        break;
    }
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // Half-pixel offsets put the 1-pixel outline on pixel centres, so the 19-wide box spans 0.5 to
    // 19.5 and its edges stay sharp.
    QRectF box(0.5, 0.5, 19, 19);
    p.setPen(QPen(QColor(0x14, 0x1A, 0x20), 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 4, 4);
    // Pressed buttons draw their symbol one pixel lower and to the right, so they look pushed in.
    const qreal shift = state == State::Pressed ? 1 : 0;
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    if (number == 1) {
        p.drawLine(QPointF(6 + shift, 13.5 + shift), QPointF(14 + shift, 13.5 + shift));
    } else if (number == 2) {
        QFont f("Liberation Sans");
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        // Replaces the 2-pixel round pen with a plain one for the text.
        p.setPen(ink);
        p.drawText(QRectF(shift, shift, 20, 20), Qt::AlignCenter, "?");
    } else {
        p.drawLine(QPointF(6.5 + shift, 6.5 + shift), QPointF(13.5 + shift, 13.5 + shift));
        p.drawLine(QPointF(13.5 + shift, 6.5 + shift), QPointF(6.5 + shift, 13.5 + shift));
    }
    // Files are named by state letter and number, e.g. the hover state of button 3 is written as
    // i3.png.
    const char *prefix = state == State::Normal ? "a" : state == State::Hover ? "i" : "s";
    save(image, QString("%1/pictures/%2%3.png").arg(dir).arg(prefix).arg(number));
}

// A round tile with a soft gradient, the background of every button icon.
void tile(QPainter &p, const QColor &color)
{
    // A radial gradient centred up and to the left, lighter near its centre; the tile spans 1.5 to
    // 30.5 of the 32-pixel icon.
    QRadialGradient g(12, 9, 30);
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color.darker(120));
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 7, 7);
}

QImage icon()
{
    // Every button icon is 32 x 32.
    return canvas(32, 32);
}

void iconFunctions(const QString &dir)
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QColor(0x2E, 0x75, 0xB6));
    QFont f("Liberation Serif");
    f.setPixelSize(17);
    f.setItalic(true);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    // A box one pixel shorter than the icon moves the text's centre up half a pixel.
    p.drawText(QRectF(0, 0, 32, 31), Qt::AlignCenter, "f(x)");
    save(image, dir + "/icons/functions.png");
}

void iconSkins(const QString &dir)
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QColor(0x7B, 0x4F, 0xB0));
    QPainterPath palette;
    palette.addEllipse(QRectF(6, 7, 20, 17));
    QPainterPath hole;
    hole.addEllipse(QRectF(18, 17, 5, 4));
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
    p.setBrush(QColor(0xF1, 0xE3, 0xC8));
    // Subtracting the hole from the ellipse leaves it transparent, so the tile shows through the
    // palette's thumb hole.
    p.drawPath(palette.subtracted(hole));
    const QColor dots[] = { QColor(0xE0, 0x44, 0x3C), QColor(0x3C, 0xA0, 0x4C),
        QColor(0x2F, 0x6F, 0xD0), QColor(0xF2, 0xB1, 0x3C) };
    // Centres of the four paint dots, each drawn with a radius of 2.3.
    const QPointF at[] = { { 11, 12 }, { 16, 10.5 }, { 21, 12 }, { 10.5, 18 } };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 2.3, 2.3);
    }
    save(image, dir + "/icons/skins.png");
}

// Shared by the help and about icons: one bold 21-pixel character centred on a tile of the given
// colour.
void iconLetter(const QString &dir, const QString &name, const QColor &color, const QString &letter,
    const char *family, bool italic)
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, color);
    QFont f(family);
    f.setPixelSize(21);
    f.setBold(true);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, letter);
    save(image, dir + "/icons/" + name + ".png");
}

void iconWeb(const QString &dir)
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QColor(0x1F, 0x8A, 0x70));
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    // The globe is 18 pixels across; an 8-pixel-wide ellipse draws the meridian, and two lines
    // through the centre (16, 16) draw the equator and the axis.
    const QRectF globe(7, 7, 18, 18);
    p.drawEllipse(globe);
    p.drawEllipse(QRectF(12, 7, 8, 18));
    p.drawLine(QPointF(7, 16), QPointF(25, 16));
    p.drawLine(QPointF(16, 7), QPointF(16, 25));
    save(image, dir + "/icons/web.png");
}

void iconMail(const QString &dir)
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QColor(0xC0, 0x7A, 0x1E));
    const QRectF envelope(6.5, 9.5, 19, 13);
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x10), 1));
    p.setBrush(ink);
    p.drawRect(envelope);
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x10), 1.4));
    // The flap's two lines run from the envelope's top corners to meet at (16, 17).
    p.drawLine(QPointF(6.5, 9.5), QPointF(16, 17));
    p.drawLine(QPointF(25.5, 9.5), QPointF(16, 17));
    save(image, dir + "/icons/mail.png");
}

void iconExit(const QString &dir)
{
    QImage image = icon();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QColor(0xB8, 0x3B, 0x2E));
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 120° and runs 300°, ending at 60°,
    // which leaves a gap at the top for the vertical stroke at x 16.
    p.drawArc(QRectF(8.5, 9, 15, 15), 120 * 16, 300 * 16);
    p.drawLine(QPointF(16, 6.5), QPointF(16, 15));
    save(image, dir + "/icons/exit.png");
}

void programIcon(const QString &dir)
{
    // A 64 x 64 tile with its gradient running from top to bottom.
    QImage image = canvas(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(0x3D, 0x8B, 0xD0));
    g.setColorAt(1, QColor(0x1B, 0x3F, 0x63));
    p.setPen(QPen(QColor(0x10, 0x26, 0x3C), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    // A root sign over an x: the program's mark.
    p.setPen(QPen(warm, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath root;
    // The root sign: a short tick up, a stroke down to (25, 50), up to (35, 14), then a bar to
    // (55, 14) over the x.
    root.moveTo(10, 36);
    root.lineTo(17, 32);
    root.lineTo(25, 50);
    root.lineTo(35, 14);
    root.lineTo(55, 14);
    p.drawPath(root);
    QFont f("Liberation Serif");
    f.setPixelSize(30);
    f.setItalic(true);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(32, 18, 24, 32), Qt::AlignCenter, "x");
    save(image, dir + "/icons/solvika.png");
}

// The about window's logo, 200 x 70: the program's mark and its name.
void logo(const QString &dir)
{
    // The mark is scaled into a 54-pixel tile at (6, 8); the name and the motto go to its right.
    QImage image = canvas(200, 70);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient g(0, 7, 0, 63);
    g.setColorAt(0, QColor(0x3D, 0x8B, 0xD0));
    g.setColorAt(1, QColor(0x1B, 0x3F, 0x63));
    p.setPen(QPen(QColor(0x10, 0x26, 0x3C), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(6, 8, 54, 54), 12, 12);
    p.setPen(QPen(warm, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath root;
    root.moveTo(13, 39);
    root.lineTo(19, 35);
    root.lineTo(26, 51);
    root.lineTo(35, 19);
    root.lineTo(53, 19);
    p.drawPath(root);
    QFont x("Liberation Serif");
    x.setPixelSize(26);
    x.setItalic(true);
    x.setBold(true);
    p.setFont(x);
    p.setPen(ink);
    p.drawText(QRectF(33, 22, 22, 28), Qt::AlignCenter, "x");

    QFont name("Liberation Sans");
    name.setPixelSize(32);
    name.setBold(true);
    p.setFont(name);
    // A dark translucent copy of the name, drawn 2 pixels right of and below the light copy that
    // follows, acts as its shadow.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRectF(70, 9, 130, 38), Qt::AlignLeft | Qt::AlignVCenter, "Solvika");
    QLinearGradient shade(0, 10, 0, 46);
    shade.setColorAt(0, ink);
    shade.setColorAt(1, QColor(0xB8, 0xD4, 0xEE));
    // The pen carries a gradient brush, so the name's letters shade vertically from ink to pale
    // blue across the rows the text box covers.
    p.setPen(QPen(QBrush(shade), 1));
    p.drawText(QRectF(68, 7, 130, 38), Qt::AlignLeft | Qt::AlignVCenter, "Solvika");

    // An underline beneath the name, with the motto under it in the warm colour.
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 46), QPointF(192, 46));
    QFont motto("Liberation Sans");
    motto.setPixelSize(11);
    p.setFont(motto);
    p.setPen(warm);
    p.drawText(QRectF(70, 49, 126, 16), Qt::AlignLeft | Qt::AlignVCenter,
        QString::fromUtf8("шаг за шагом"));
    save(image, dir + "/pictures/logo.png");
}

} // namespace

int main(int argc, char **argv)
{
    // QPainter needs a gui application object to render fonts.
    QGuiApplication app(argc, argv);
    // Pictures go to dir/pictures and icons to dir/icons; nothing here creates those folders, so
    // they must already exist for the saves to succeed.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    titleStrip(dir);
    subMain(dir);
    // Three states for each of the three buttons give nine title-button pictures.
    for (int number = 1; number <= 3; ++number) {
        titleButton(dir, number, State::Normal);
        titleButton(dir, number, State::Hover);
        titleButton(dir, number, State::Pressed);
    }
    iconFunctions(dir);
    iconSkins(dir);
    iconLetter(dir, "help", QColor(0x2E, 0x8B, 0x57), "?", "Liberation Sans", false);
    iconLetter(dir, "about", QColor(0x4A, 0x5D, 0x8C), "i", "Liberation Serif", true);
    iconWeb(dir);
    iconMail(dir);
    iconExit(dir);
    programIcon(dir);
    logo(dir);
    return 0;
}
