/*
 * Reads a skin file into an editable draft, and writes a draft back as a skin folder. The folder
 * holds each picture copied under its slot's key plus the skin's ini text. The slot table,
 * pictureField and every pictures array share one index order. ReadSkinDraft takes the texts
 * through clsINI and the colours and pictures through ReadSkinFile. WriteSkinDraft reads every
 * picture first, then writes all files with the skin file last. It writes either durably (staged,
 * then renamed) or as scratch (files that are unchanged are skipped).
 */
#include "skinwright/skindraft.h"

#include "core/skinstate.h"
#include "core/wholefilewriter.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString mainSection = QStringLiteral("Main");
const QString picturesSection = QStringLiteral("Pictures");

// The largest picture file that is copied into a skin: far more than the
// largest picture the skin rules show.
constexpr qint64 largestPictureFile = 64 * 1024 * 1024;

// The index follows the slot table's order, so index 2 is imgFon.
QString *pictureField(SkinState &state, int index)
{
    QString *const fields[] = { &state.imgMain, &state.imgSubMain, &state.imgFon, &state.a1,
        &state.i1, &state.s1, &state.a2, &state.i2, &state.s2, &state.a3, &state.i3, &state.s3 };
    return fields[index];
}

// A value that is not there reads as the missing-value text.
QString mainValue(const clsINI &ini, const QString &key)
{
    const QString value = ini.Value(mainSection, key);
    // A missing key and an empty value both read as empty.
    return value == clsINI::missingValue() ? QString() : value;
}

// A skin file holds one line per value.
QString oneLine(const QString &text)
{
    QString line = text;
    // CR and LF each become one space before trimming, so "A\r\nB" gives "A  B".
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

QString colorText(qint32 color)
{
    // Only the low 24 bits are kept, padded to eight hex digits: -1 gives "&H00FFFFFF&".
    return QStringLiteral("&H%1&")
        .arg(quint32(color) & 0xFFFFFFu, 8, 16, QLatin1Char('0'))
        .toUpper();
}

QString notWritten(const QString &path, const QString &reason)
{
    // The reason is lowercased to sit inside the parentheses.
    return QStringLiteral("не записан файл %1 (%2)")
        .arg(QDir::toNativeSeparators(path), reason.toLower());
}

// A skin shown again and again: only what changed is written.
QString writeScratch(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Sizes are compared first, so a file of a different length is never read. A file that does
    // not exist fails the open and is written.
    if (file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return QString();
    // Closed so that the file can be opened again for writing after a read that found different
    // bytes.
    file.close();
    // The flush is checked so that an error still held in the buffer is reported here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush())
        return notWritten(path, QStringLiteral("Ошибка записи"));
    return QString();
}

// A saved skin: every file is first written whole beside its place, and
// only once all of them are written do they take their places, so a full
// disk leaves the skin that was there as it was.
QString writeDurable(const QList<QPair<QString, QByteArray>> &files, WholeFileWriter &writer)
{
    QStringList staged;
    // The staged file is hidden beside its target, in the same folder, so the rename stays inside
    // one folder: "/s/skin.ini" is staged as "/s/.skin.ini.saving".
    const auto stagedName = [](const QString &path) {
        const QFileInfo info(path);
        return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".saving");
    };
    for (const auto &[path, bytes] : files) {
        const QString reason = writer.write(stagedName(path), bytes);
        // At the first failed write, the files staged so far are removed and no target has been
        // touched.
        if (!reason.isEmpty()) {
            for (const QString &written : std::as_const(staged))
                QFile::remove(written);
            return notWritten(path, reason);
        }
        staged.append(stagedName(path));
    }
    // The second pass runs only once every file is staged. A failed rename reports errno's text.
    for (const auto &[path, bytes] : files) {
        if (std::rename(QFile::encodeName(stagedName(path)).constData(),
                QFile::encodeName(path).constData())
            != 0)
            return notWritten(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QString();
}

// The bytes of a picture file, or why they are not taken. Only an ordinary
// file is opened: a pipe would wait for ever, a device never end.
QString readPicture(const QString &source, QByteArray &bytes)
{
    const QString shown = QDir::toNativeSeparators(source);
    const QFileInfo info(source);
    // The checks run cheapest first: whether the file exists, whether it is an ordinary file, then
    // its size from its metadata, all before opening it.
    if (!info.exists())
        return QStringLiteral("Картинки «%1» нет.").arg(shown);
    if (!info.isFile())
        return QStringLiteral("Картинка «%1» не подходит: это не файл.").arg(shown);
    if (info.size() > largestPictureFile)
        return QStringLiteral("Картинка «%1» не подходит: файл больше %2 МБ.")
            .arg(shown)
            .arg(largestPictureFile / (1024 * 1024));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Картинка «%1» не прочитана: нет доступа к файлу.").arg(shown);
    // One byte more than the limit is read, so a file that grew after the size check is still
    // caught.
    bytes = file.read(largestPictureFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largestPictureFile)
        return QStringLiteral("Картинка «%1» не прочитана.").arg(shown);
    return QString();
}

} // namespace

const std::array<SkinPictureSlot, skinPictureCount> &skinPictureSlots()
{
    // Built once, on the first call. Each key names both the ini key and the base name of the
    // copied file. The first flag is true for the nine button pictures, the second only for s1, s2
    // and s3.
    static const std::array<SkinPictureSlot, skinPictureCount> table = { {
        { "imgMain", QStringLiteral("Заголовок окон"), QSize(760, 15),
            QStringLiteral("по ширине окна графика; главное окно показывает 500 × 15"), false,
            false },
        { "imgSubMain", QStringLiteral("Второй заголовок главного окна"), QSize(100, 40), QString(),
            false, false },
        { "imgFon", QStringLiteral("Фон окон"), QSize(760, 442),
            QStringLiteral("самое большое окно; окна поменьше показывают левый верхний угол"),
            false, false },
        { "a1", QStringLiteral("Кнопка «Свернуть»"), QSize(20, 20), QString(), true, false },
        { "i1", QStringLiteral("«Свернуть» под указателем"), QSize(20, 20), QString(), true,
            false },
        { "s1", QStringLiteral("«Свернуть» нажата"), QSize(20, 20), QString(), true, true },
        { "a2", QStringLiteral("Кнопка «Справка»"), QSize(20, 20), QString(), true, false },
        { "i2", QStringLiteral("«Справка» под указателем"), QSize(20, 20), QString(), true, false },
        { "s2", QStringLiteral("«Справка» нажата"), QSize(20, 20), QString(), true, true },
        { "a3", QStringLiteral("Кнопка «Выход»"), QSize(20, 20), QString(), true, false },
        { "i3", QStringLiteral("«Выход» под указателем"), QSize(20, 20), QString(), true, false },
        { "s3", QStringLiteral("«Выход» нажата"), QSize(20, 20), QString(), true, true },
    } };
    return table;
}

bool SkinDraft::operator==(const SkinDraft &other) const
{
    // Picture paths take part, so a changed path makes two drafts differ.
    return SkinName == other.SkinName && Author == other.Author && HomePage == other.HomePage
        && Mail == other.Mail && BackColor == other.BackColor && ForeColor == other.ForeColor
        && pictures == other.pictures;
}

QString ReadSkinDraft(
    const QString &path, const SkinDraft &base, SkinDraft &draft, QStringList *notes)
{
    clsINI ini;
    ini.FileName(path);
    if (ini.Refused())
        return QStringLiteral("Файл не прочитан: он недоступен или больше %1 КБ.")
            .arg(clsINI::largestFile / 1024);
    const QString name = ini.Value(mainSection, QStringLiteral("SkinName"));
    // A file without the key, or whose name is only spaces after TrimSpaces, is refused.
    if (name == clsINI::missingValue() || TrimSpaces(name).isEmpty())
        return QStringLiteral("Это не файл скина: в нём нет имени скина.");

    SkinState state;
    // Colours that ReadSkinFile does not set stay those of base.
    state.BackColor = base.BackColor;
    state.ForeColor = base.ForeColor;
    QStringList outside;
    if (!ReadSkinFile(path, state, &outside))
        return QStringLiteral("Файл не прочитан.");

    // Starts from base and is copied into draft only after every check has passed, so a refused
    // file leaves draft as it was.
    SkinDraft read = base;
    read.SkinName = name;
    read.Author = mainValue(ini, QStringLiteral("Author"));
    read.HomePage = mainValue(ini, QStringLiteral("HomePage"));
    read.Mail = mainValue(ini, QStringLiteral("Mail"));
    read.BackColor = state.BackColor;
    read.ForeColor = state.ForeColor;
    for (int index = 0; index < skinPictureCount; ++index) {
        const QString value = *pictureField(state, index);
        // An empty value clears the slot, so the windows show no picture there.
        if (value.isEmpty()) {
            read.pictures[index].clear();
            continue;
        }
        // A missing key or a file that is not there: the windows keep the
        // picture they have.
        if (value.contains(QChar(u'\0')))
            continue;
        // Backslashes become slashes. Only an existing path that is not a folder replaces base's
        // path, and it is stored as an absolute path.
        const QFileInfo file(QString(value).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (file.exists() && !file.isDir())
            read.pictures[index] = file.absoluteFilePath();
    }
    draft = read;
    if (notes) {
        for (const QString &value : std::as_const(outside))
            notes->append(QStringLiteral("Картинка вне папки скина: %1").arg(value));
    }
    return QString();
}

QByteArray SkinFileText(const SkinDraft &draft,
    const std::array<std::optional<QString>, skinPictureCount> &pictureFiles)
{
    clsINI ini;
    ini.Value(mainSection, QStringLiteral("SkinName"), oneLine(draft.SkinName));
    ini.Value(mainSection, QStringLiteral("Author"), oneLine(draft.Author));
    ini.Value(mainSection, QStringLiteral("HomePage"), oneLine(draft.HomePage));
    ini.Value(mainSection, QStringLiteral("Mail"), oneLine(draft.Mail));
    for (int index = 0; index < skinPictureCount; ++index) {
        // A slot left out (nullopt) gets no key; an empty name is written as an empty value. The
        // colours follow the pictures in the same section.
        if (pictureFiles[index])
            ini.Value(picturesSection, QLatin1String(skinPictureSlots()[index].key),
                *pictureFiles[index]);
    }
    ini.Value(picturesSection, QStringLiteral("ForeColor"), colorText(draft.ForeColor));
    ini.Value(picturesSection, QStringLiteral("BackColor"), colorText(draft.BackColor));
    return ini.fileText();
}

QString WriteSkinDraft(const SkinDraft &draft, const QString &path, SkinSaving &saving)
{
    // Cleared on each call, so leftOut lists only this save's problems.
    saving.leftOut.clear();
    const QFileInfo skinFile(path);
    const QString folder = skinFile.absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return QStringLiteral("не создана папка %1").arg(QDir::toNativeSeparators(folder));

    // Every picture is read before any is written: a picture of the skin
    // may be the source of another one.
    std::array<std::optional<QString>, skinPictureCount> names;
    std::array<QByteArray, skinPictureCount> contents;
    for (int index = 0; index < skinPictureCount; ++index) {
        const QString &source = draft.pictures[index];
        if (source.isEmpty()) {
            names[index] = QString(); // the windows show no picture there
            continue;
        }
        QString problem = readPicture(source, contents[index]);
        // The caller's check runs only on bytes that readPicture accepted, and may refuse them
        // with its own reason.
        if (problem.isEmpty() && saving.pictureProblem)
            problem = saving.pictureProblem(source, contents[index]);
        // A refused picture is neither copied nor named in the skin text. The rest of the save
        // goes on.
        if (!problem.isEmpty()) {
            saving.leftOut.append(problem);
            continue;
        }
        // The copy is named after the slot's key plus the lowercased suffix: a source "Back.JPG"
        // in slot imgFon becomes "imgFon.jpg".
        const QString suffix = QFileInfo(source).suffix().toLower();
        names[index] = QLatin1String(skinPictureSlots()[index].key)
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    }
    QList<QPair<QString, QByteArray>> files;
    for (int index = 0; index < skinPictureCount; ++index) {
        if (names[index] && !names[index]->isEmpty())
            files.append({ folder + QLatin1Char('/') + *names[index], contents[index] });
    }
    // The skin file comes last, so it takes its place only after the pictures it names.
    files.append({ skinFile.absoluteFilePath(), SkinFileText(draft, names) });

    if (saving.writing == SkinWriting::Durable) {
        WholeFileWriter ownWriter;
        // The caller's writer is used when one is given, a local one otherwise.
        return writeDurable(files, saving.writer ? *saving.writer : ownWriter);
    }
    // Stops at the first error; the files before it stay written.
    for (const auto &[file, bytes] : std::as_const(files)) {
        const QString error = writeScratch(file, bytes);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString WriteSkinDraft(const SkinDraft &draft, const QString &path, SkinWriting writing)
{
    SkinSaving saving;
    saving.writing = writing;
    const QString error = WriteSkinDraft(draft, path, saving);
    // With no write error, only the first picture left out is reported; empty when none was left
    // out.
    return error.isEmpty() ? saving.leftOut.value(0) : error;
}

QString SkinFolderName(const QString &skinName)
{
    QString name;
    for (const QChar character : skinName.trimmed()) {
        // Characters below 32 and those in the list become '_': "A/B: C" gives "A_B_ C".
        const bool forbidden
            = character.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(character);
        name += forbidden ? QLatin1Char('_') : character;
    }
    // A name of dots only would name the folder itself or its parent.
    while (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    return name;
}
