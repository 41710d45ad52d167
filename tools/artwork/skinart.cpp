// Draws the skins that come with the program and writes their skin files:
//   light     - a light skin, dark text on pale blue;
//   contrast  - high contrast for pupils who see poorly: yellow on black,
//               large clear symbols;
//   autumn    - warm colours; its skin file is Windows-1251 text with "\"
//               before subfolders, as skins made on Windows are.
//
// Build and run from the repository root:
//   g++ -std=c++17 -fPIC tools/artwork/skinart.cpp -o /tmp/skinart \
//       $(pkg-config --cflags --libs Qt6Gui) && QT_QPA_PLATFORM=offscreen /tmp/skinart skins
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

namespace {

struct Palette {
    QColor back;    // the windows' background colour
    QColor fore;    // the labels' text colour
    QColor accent;  // title strip and buttons
    QColor accent2; // second colour of gradients
    QColor symbol;  // symbols on the buttons
    double pen;     // stroke width of the button symbols
    // The title strip: the windows' titles are written on it in the text
    // colour, so it keeps them readable (a contrast of 4.5:1 at least).
    QColor title;
    QColor title2;
    QColor titleLine; // the line along its bottom edge
    // Behind "y =" of the graph window, whose text stays white in every
    // skin; invalid where the background is dark enough already.
    QColor formulaBadge;
};

QImage canvas(int width, int height, const QColor &fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Bitmaps have no transparency: their pictures lie on the matte colour.
void save(const QImage &image, const QString &path, const QColor &matte)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage out = image;
    if (path.endsWith(QStringLiteral(".bmp"))) {
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(matte);
        QPainter painter(&out);
        painter.drawImage(0, 0, image);
    }
    if (!out.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

// The title strip of every window (500 x 15, stretched to the window's width).
QImage title(const Palette &colors)
{
    QImage image = canvas(500, 15);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 500, 0);
    gradient.setColorAt(0, colors.title);
    gradient.setColorAt(1, colors.title2);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(colors.titleLine, 1));
    painter.drawLine(0, 14, 500, 14);
    return image;
}

// The main window's picture at the top right (100 x 40): the band that the
// three title buttons (at 16..84 x 8..28 of it) sit on, with a rounded
// lower-left end and a line along its bottom edge.
QImage subMain(const Palette &colors)
{
    QImage image = canvas(100, 40, colors.back);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 100, 0);
    gradient.setColorAt(0, colors.accent);
    gradient.setColorAt(1, colors.accent2);
    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(100, 0);
    band.lineTo(100, 35);
    band.lineTo(12, 35);
    band.quadTo(4, 35, 3, 27);
    band.lineTo(0, 0);
    painter.setPen(Qt::NoPen);
    painter.fillPath(band, gradient);
    painter.setPen(QPen(colors.fore, 1));
    painter.drawLine(QPointF(12, 35.5), QPointF(100, 35.5));
    return image;
}

// The background of every window, drawn from its top-left corner: faint
// squared paper that fades into the background colour, so windows of any
// size end in the plain colour.
QImage background(const Palette &colors, int strength)
{
    QImage image = canvas(720, 540, colors.back);
    QPainter painter(&image);
    for (int line = 0; line < 720; line += 12) {
        QColor ink = colors.fore;
        ink.setAlpha(std::max(0, strength - line * strength / 720));
        painter.setPen(QPen(ink, 1));
        painter.drawLine(line, 0, line, 540);
        if (line < 540)
            painter.drawLine(0, line, 720, line);
    }
    if (colors.formulaBadge.isValid()) {
        // Where the graph window writes "y =" before its formula box; the
        // other windows are narrower or cover this place.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.formulaBadge);
        painter.drawRoundedRect(QRectF(502, 90, 34, 24), 5, 5);
    }
    return image;
}

enum class Symbol { Minimize, Help, Exit };
enum class State { Normal, Hover, Pressed };

// One of the three title-area buttons (20 x 20).
QImage button(const Palette &colors, Symbol symbol, State state)
{
    QImage image = canvas(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = state == State::Normal ? colors.accent
        : state == State::Hover          ? colors.accent.lighter(130)
                                         : colors.accent.darker(140);
    QRadialGradient gradient(QPointF(8, 7), 14);
    gradient.setColorAt(0, face.lighter(115));
    gradient.setColorAt(1, face);
    painter.setBrush(gradient);
    painter.setPen(QPen(colors.symbol, 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);

    const QPointF shift = state == State::Pressed ? QPointF(0.5, 0.5) : QPointF();
    painter.translate(shift);
    painter.setPen(QPen(colors.symbol, colors.pen, Qt::SolidLine, Qt::RoundCap));
    switch (symbol) {
    case Symbol::Minimize:
        painter.drawLine(QPointF(5, 14), QPointF(15, 14));
        break;
    case Symbol::Exit:
        painter.drawLine(QPointF(5.5, 5.5), QPointF(14.5, 14.5));
        painter.drawLine(QPointF(14.5, 5.5), QPointF(5.5, 14.5));
        break;
    case Symbol::Help: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(colors.pen > 2.5 ? 17 : 14);
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return image;
}

struct Skin {
    QString folder; // under the skins folder
    QString file;   // the skin file
    QString name;
    Palette colors;
    int paperStrength;
    QString pictures;  // subfolder of the pictures ("" for none)
    QString buttons;   // subfolder of the button pictures
    QString extension; // of the picture files
    bool windows1251;  // the skin file as Windows writes it
};

quint32 bgr(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

void writeSkin(const QString &root, const Skin &skin)
{
    const QString base = root + QLatin1Char('/') + skin.folder + QLatin1Char('/');
    const QString separator = skin.windows1251 ? QStringLiteral("\\") : QStringLiteral("/");
    const auto place = [&](const QString &sub, const QString &name) {
        return sub.isEmpty() ? name + skin.extension : sub + separator + name + skin.extension;
    };
    const auto file = [&](const QString &sub, const QString &name) {
        const QString folder = QString(sub).replace(QLatin1Char('\\'), QLatin1Char('/'));
        return base + (sub.isEmpty() ? QString() : folder + QLatin1Char('/')) + name
            + skin.extension;
    };

    save(title(skin.colors), file(skin.pictures, QStringLiteral("title")), skin.colors.back);
    save(subMain(skin.colors), file(skin.pictures, QStringLiteral("submain")), skin.colors.back);
    save(background(skin.colors, skin.paperStrength), file(skin.pictures, QStringLiteral("fon")),
        skin.colors.back);
    const Symbol symbols[] = { Symbol::Minimize, Symbol::Help, Symbol::Exit };
    const struct {
        const char *prefix;
        State state;
    } states[] = { { "a", State::Normal }, { "i", State::Hover }, { "s", State::Pressed } };
    for (int index = 0; index < 3; ++index) {
        for (const auto &state : states) {
            const QString name = QLatin1String(state.prefix) + QString::number(index + 1);
            save(button(skin.colors, symbols[index], state.state), file(skin.buttons, name),
                skin.colors.back);
        }
    }

    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("; ") + skin.name + QStringLiteral(" - скин программы Solvika")
        + crlf + QStringLiteral("[Main]") + crlf + QStringLiteral("SkinName=") + skin.name + crlf
        + QStringLiteral("Author=Команда Solvika") + crlf
        + QStringLiteral("HomePage=http://www.solvika.ru") + crlf
        + QStringLiteral("Mail=tarnavin@solvika.ru") + crlf + crlf + QStringLiteral("[Pictures]")
        + crlf + QStringLiteral("imgMain=") + place(skin.pictures, QStringLiteral("title")) + crlf
        + QStringLiteral("imgSubMain=") + place(skin.pictures, QStringLiteral("submain")) + crlf
        + QStringLiteral("imgFon=") + place(skin.pictures, QStringLiteral("fon")) + crlf;
    for (int index = 1; index <= 3; ++index) {
        for (const char *prefix : { "a", "i", "s" }) {
            const QString name = QLatin1String(prefix) + QString::number(index);
            text += name + QLatin1Char('=') + place(skin.buttons, name) + crlf;
        }
    }
    text += QStringLiteral("; colours are &H00BBGGRR") + crlf;
    text += QStringLiteral("ForeColor=&H")
        + QString::number(bgr(skin.colors.fore), 16).toUpper().rightJustified(8, QLatin1Char('0'))
        + QStringLiteral("&") + crlf;
    text += QStringLiteral("BackColor=%1").arg(bgr(skin.colors.back)) + crlf;

    QFile out(base + skin.file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(out.fileName()));
    if (skin.windows1251) {
        QStringEncoder encoder("windows-1251");
        if (!encoder.isValid())
            qFatal("no Windows-1251 encoder");
        out.write(encoder.encode(text));
    } else {
        out.write(text.toUtf8());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("skins");

    const Skin skins[] = {
        { QStringLiteral("light"), QStringLiteral("light.vkn"), QStringLiteral("Светлый"),
            { QColor(0xEA, 0xF2, 0xFA), QColor(0x14, 0x2A, 0x4A), QColor(0x5B, 0x9B, 0xD5),
                QColor(0xB8, 0xD8, 0xF2), QColor(0xFF, 0xFF, 0xFF), 2.0, QColor(0x5B, 0x9B, 0xD5),
                QColor(0xB8, 0xD8, 0xF2), QColor(0xFF, 0xFF, 0xFF), QColor(0x1F, 0x4E, 0x79) },
            40, QString(), QStringLiteral("buttons"), QStringLiteral(".png"), false },
        { QStringLiteral("contrast"), QStringLiteral("contrast.vkn"),
            QStringLiteral("Высокий контраст"),
            { QColor(0, 0, 0), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00),
                QColor(0xFF, 0xFF, 0x00), QColor(0, 0, 0), 3.2, QColor(0, 0, 0), QColor(0, 0, 0),
                QColor(0xFF, 0xFF, 0x00), QColor() },
            0, QString(), QString(), QStringLiteral(".png"), false },
        { QStringLiteral("autumn"), QStringLiteral("autumn.vkn"), QStringLiteral("Осень"),
            { QColor(0x4A, 0x2A, 0x1A), QColor(0xF8, 0xD8, 0x80), QColor(0xC8, 0x5A, 0x1E),
                QColor(0xE8, 0xA8, 0x3C), QColor(0xFF, 0xF4, 0xD8), 2.0, QColor(0x6E, 0x30, 0x12),
                QColor(0x8A, 0x44, 0x18), QColor(0xE8, 0xA8, 0x3C), QColor() },
            34, QStringLiteral("pictures"), QStringLiteral("pictures\\buttons"),
            QStringLiteral(".bmp"), true },
    };
    for (const Skin &skin : skins)
        writeSkin(root, skin);
    return 0;
}
