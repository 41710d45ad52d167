#include "skins/ui/mdlskin.h"

#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "core/skinstate.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

namespace {

// A skin picture is at most a window's background; anything larger is no
// picture of a skin and is not decoded at all.
constexpr int largestPictureSide = 4096;
constexpr int pictureAllocationLimitMb = 128;

// The format of a skin picture, told by its first bytes: one of the formats
// a skin may use, or nothing. Told so, the reader goes straight to that
// format's reader, where finding it out itself loads the readers of every
// picture format the system offers.
QByteArray pictureFormat(QIODevice &device)
{
    const QByteArray start = device.peek(8);
    if (start.startsWith("BM"))
        return "bmp";
    if (start.startsWith("GIF87a") || start.startsWith("GIF89a"))
        return "gif";
    if (start == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return "png";
    if (start.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return QByteArray();
}

// The plain kind of bitmap that skins are drawn in (24 bits a pixel, not
// compressed), read at once into the picture: the general reader goes
// through the system's picture plugins and converts pixel by pixel, which
// is most of what a skin costs the program's start. Any other bitmap, or
// one whose header does not add up, is left to the general reader.
bool readPlainBitmap(QIODevice &device, QImage &image)
{
    const QByteArray header = device.peek(54);
    if (header.size() < 54)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    const auto u16 = [bytes](int at) { return quint32(bytes[at]) | quint32(bytes[at + 1]) << 8; };
    const auto u32 = [&u16](int at) { return u16(at) | u16(at + 2) << 16; };
    const quint32 offset = u32(10);
    const quint32 infoSize = u32(14);
    const qint32 width = qint32(u32(18));
    const qint32 signedHeight = qint32(u32(22));
    if (infoSize < 40 || infoSize > 124 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0)
        return false;
    if (width <= 0 || width > largestPictureSide || signedHeight == 0
        || signedHeight < -largestPictureSide || signedHeight > largestPictureSide)
        return false;
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (offset < 14 + infoSize || device.size() < qint64(offset) + stride * height)
        return false;
    if (!device.seek(offset))
        return false;
    QImage rows(width, height, QImage::Format_RGB32);
    if (rows.isNull())
        return false;
    // Stored from the bottom row up, unless the height is negative; each row
    // padded to four bytes; a pixel's bytes blue, green, red, as the screen's
    // form has them but for its fourth byte. Widened here in one pass: four
    // bytes read at each pixel (one spare at the row's end), the fourth set.
    QByteArray stored(stride + 1, '\0');
    char *const buffer = stored.data();
    for (int y = 0; y < height; ++y) {
        if (device.read(buffer, stride) != stride)
            return false;
        auto *target
            = reinterpret_cast<QRgb *>(rows.scanLine(signedHeight > 0 ? height - 1 - y : y));
        for (int x = 0; x < width; ++x) {
            quint32 pixel;
            std::memcpy(&pixel, buffer + 3 * qsizetype(x), sizeof pixel);
            target[x] = qFromLittleEndian(pixel) | 0xFF000000U;
        }
    }
    image = std::move(rows);
    return true;
}

// Decodes a skin picture of a known format and a sensible size; the size is
// looked at before anything is decoded.
bool readSkinPicture(QIODevice &device, QImage &image)
{
    // Set once: a background may be read on a second thread meanwhile.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(pictureAllocationLimitMb);
        return true;
    }();
    Q_UNUSED(limited);
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return false;
    const QByteArray format = pictureFormat(device);
    if (format.isEmpty())
        return false;
    if (format == "bmp") {
        const qint64 start = device.pos();
        if (readPlainBitmap(device, image))
            return true;
        device.seek(start);
    }
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > largestPictureSide || size.height() > largestPictureSide)
        return false;
    return reader.read(&image) && !image.isNull();
}

// The pictures and colours of one skin application; each picture file is
// read once however many windows show it, also windows made later.
class SkinLook
{
public:
    explicit SkinLook(const SkinState &state)
        : state(state)
    {
    }

    const SkinState state;

    void put(Form *window)
    {
        this->window(window);
        const SkinRows rows = window->skinRows();
        for (const SkinRow &row : rows.rows())
            this->row(row);
    }

    // The window's background colour, background picture and title picture.
    void window(Form *form)
    {
        form->setBackColor(colorFromBgr(quint32(state.BackColor)));
        QImage background;
        if (loadImage(state.imgFon, background))
            form->setBackgroundPicture(background);
        if (form->titlePicture())
            picture(form->titlePicture(), state.imgMain);
    }

    // A picture that does not load leaves the control's picture alone.
    void picture(QLabel *control, const QString &path)
    {
        QPixmap loaded;
        if (control && load(path, loaded))
            control->setPixmap(loaded);
    }

    void row(const SkinRow &row)
    {
        switch (row.role) {
        case SkinRow::Role::TextColor:
            mdlSkin::setTextColor(row.control, state.ForeColor);
            break;
        case SkinRow::Role::BackColor:
            mdlSkin::setBackColor(row.control, state.BackColor);
            break;
        case SkinRow::Role::Picture:
            picture(row.label, state.*row.picture);
            break;
        case SkinRow::Role::SamePicture:
            row.label->setPixmap(row.source->pixmap());
            break;
        }
    }

    // A picture read ahead, kept as if it had been read here.
    void keepImage(const QString &path, bool loaded, const QImage &image)
    {
        m_images.insert(path, loaded ? std::optional<QImage>(image) : std::nullopt);
    }

private:
    bool load(const QString &path, QPixmap &picture)
    {
        auto known = m_pictures.find(path);
        if (known == m_pictures.end()) {
            QPixmap loaded;
            const bool ok = mdlSkin::LoadSkinPicture(path, loaded);
            known = m_pictures.insert(path, ok ? std::optional<QPixmap>(loaded) : std::nullopt);
        }
        if (!known.value())
            return false;
        picture = *known.value();
        return true;
    }

    // The background as read: each window makes a picture of the part it
    // shows, so that the first window does not wait for the whole of a
    // large background to be made ready for the screen.
    bool loadImage(const QString &path, QImage &image)
    {
        auto known = m_images.find(path);
        if (known == m_images.end()) {
            QImage loaded;
            const bool ok = mdlSkin::LoadSkinImage(path, loaded);
            known = m_images.insert(path, ok ? std::optional<QImage>(loaded) : std::nullopt);
        }
        if (!known.value())
            return false;
        image = *known.value();
        return true;
    }

    QHash<QString, std::optional<QPixmap>> m_pictures;
    QHash<QString, std::optional<QImage>> m_images;
};

} // namespace

namespace mdlSkin {

void setTextColor(QWidget *control, qint32 color)
{
    setControlTextColor(control, quint32(color));
}

void setBackColor(QWidget *control, qint32 color)
{
    setControlBackColor(control, quint32(color));
}

bool LoadSkinPicture(const QString &path, QPixmap &picture)
{
    QImage image;
    if (!LoadSkinImage(path, image))
        return false;
    picture = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    return path.isEmpty() || !picture.isNull();
}

bool LoadSkinImage(const QString &path, QImage &image)
{
    if (path.isEmpty()) {
        image = QImage();
        return true;
    }
    // The path of a key the skin lacks ends in the missing-value text.
    if (path.contains(QChar(u'\0')))
        return false;
    const QString local = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A folder, a device or a pipe is never read.
    if (!QFileInfo(local).isFile())
        return false;
    QFile file(local);
    return readSkinPicture(file, image) && !image.isNull();
}

bool IsSkinPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImage image;
    return readSkinPicture(buffer, image);
}

bool ApplySkinLook(FormRegistry &forms, const QString &path, BackgroundAhead *ahead)
{
    SkinState &state = forms.skinState();
    // A skin file that cannot be read whole is no skin: the look stays.
    if (!ReadSkinFile(path, state))
        return false;
    auto look = std::make_shared<SkinLook>(state);
    QString picturePath;
    bool loaded = false;
    QImage picture;
    // Kept under its file's name: a skin that names another picture since
    // it was read ahead reads its own.
    if (ahead && ahead->take(path, picturePath, loaded, picture))
        look->keepImage(picturePath, loaded, picture);
    forms.putLook([look](Form *window) { look->put(window); });
    return true;
}

BackgroundAhead::BackgroundAhead(const QString &skinPath)
    : m_skinPath(skinPath)
{
    if (skinPath.isEmpty())
        return;
    try {
        m_reader = std::thread([this] {
            SkinState state;
            if (!ReadSkinFile(m_skinPath, state))
                return;
            m_picturePath = state.imgFon;
            m_loaded = LoadSkinImage(m_picturePath, m_picture);
            m_read = true;
        });
    } catch (const std::system_error &) {
        // No second thread: the skin's look reads the picture itself.
    }
}

BackgroundAhead::~BackgroundAhead()
{
    wait();
}

void BackgroundAhead::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

bool BackgroundAhead::take(
    const QString &skinPath, QString &picturePath, bool &loaded, QImage &picture)
{
    wait();
    if (!m_read || skinPath != m_skinPath)
        return false;
    m_read = false;
    picturePath = m_picturePath;
    loaded = m_loaded;
    picture = std::move(m_picture);
    return true;
}

void ApplySkin(FormRegistry &forms, const QString &path)
{
    // Every listed window takes the skin now: one not made yet is made,
    // hidden, and takes it as it is made.
    if (ApplySkinLook(forms, path) && forms.skinMakesEveryWindow())
        MakeEveryWindow(forms);
}

void MakeEveryWindow(FormRegistry &forms)
{
    const QList<FormEntry> windows = forms.inSkinOrder();
    for (const FormEntry &entry : windows)
        entry.form(forms);
}

void appendSkinName(QListWidget *lstSkins, const QString &name)
{
    appendSkinNames(lstSkins, { name });
}

namespace {

// What an item shows of a skin name: the name up to a character of code 0.
QString shownSkinName(const QString &name)
{
    const qsizetype end = name.indexOf(QChar(u'\0'));
    return end < 0 ? name : name.left(end);
}

} // namespace

void appendSkinNames(QListWidget *lstSkins, const QStringList &names)
{
    // Added in one go: a long list is laid out once, not once per name.
    QStringList shown;
    shown.reserve(names.size());
    for (const QString &name : names)
        shown.append(shownSkinName(name));
    const int first = lstSkins->count();
    lstSkins->addItems(shown);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (shown[i].size() != names[i].size())
            lstSkins->item(first + int(i))->setData(Qt::UserRole, names[i]);
    }
}

void setSkinName(QListWidgetItem *item, const QString &name)
{
    const QString shown = shownSkinName(name);
    item->setText(shown);
    item->setData(Qt::UserRole, shown.size() != name.size() ? QVariant(name) : QVariant());
}

QString skinName(const QListWidgetItem *item)
{
    if (!item)
        return QString();
    const QVariant whole = item->data(Qt::UserRole);
    return whole.isValid() ? whole.toString() : item->text();
}

QString RegisterSkin(SkinRegistry &skins, const QString &path)
{
    const QString name = SkinNameInFile(path);
    skins.add(name, path);
    return name;
}

void LoadSkinList(SkinRegistry &skins, QListWidget *lstSkins)
{
    appendSkinNames(lstSkins, skins.namesInFiles(SkinNameInFile));
}

} // namespace mdlSkin
