#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class WholeFileWriter;

// One picture of a skin: its key in the skin file, what it is for, and the
// size the windows show it at.
struct SkinPictureSlot {
    const char *key;
    QString title;
    QSize size;
    // What the size means where the windows differ; empty where they do not.
    QString note;
    // The normal, pointer-over or pressed picture of an image button.
    bool button;
    bool pressed;
};

inline constexpr int skinPictureCount = 12;

// The twelve pictures in the order of the skin file.
const std::array<SkinPictureSlot, skinPictureCount> &skinPictureSlots();

// A skin as the editor holds it: the texts of "Main", the two colours
// (&H00BBGGRR) and, for each picture, the file it is taken from (empty: the
// windows keep no picture).
struct SkinDraft {
    QString SkinName;
    QString Author;
    QString HomePage;
    QString Mail;
    qint32 BackColor = 0;
    qint32 ForeColor = 0xFFFFFF;
    std::array<QString, skinPictureCount> pictures;

    bool operator==(const SkinDraft &other) const;
    bool operator!=(const SkinDraft &other) const { return !(*this == other); }
};

// Reads a skin file the way the skin is applied: relative pictures with "\"
// or "/", Windows-1251 or UTF-8. A key the file lacks, a colour that is not
// a number, a picture that is not there and a picture outside the skin's
// folder keep what base holds, as the windows keep their look; each picture
// outside the folder adds a line to notes («Картинка вне папки скина: …»).
// The pictures taken are not looked into: whether they are pictures at all
// is for the caller to check. Gives an empty text, or the reason the file is
// refused (too large to be read, or no skin name, as the skin manager
// refuses it); a refused file leaves draft alone.
QString ReadSkinDraft(
    const QString &path, const SkinDraft &base, SkinDraft &draft, QStringList *notes = nullptr);

// The file text of the skin: "Main" and "Pictures", the pictures named by
// pictureFiles (relative to the skin file); a picture without a value is
// left out of the file, so the windows keep their own.
QByteArray SkinFileText(const SkinDraft &draft,
    const std::array<std::optional<QString>, skinPictureCount> &pictureFiles);

// How a skin is written: a saved skin survives a crash of the machine; a
// skin written only to be shown again and again is written fast.
enum class SkinWriting { Durable, Scratch };

// How a skin is saved, and what saving it had to leave out.
struct SkinSaving {
    SkinWriting writing = SkinWriting::Durable;
    // Why the bytes read from a picture file are no picture for a skin (a
    // line for the user), empty when they are one. Without it every
    // ordinary file is taken as it is.
    std::function<QString(const QString &source, const QByteArray &bytes)> pictureProblem;
    // Writes each file of a durable skin; the program's own when not given.
    WholeFileWriter *writer = nullptr;
    // Filled by the saving: a line for each picture left out, and why.
    QStringList leftOut;
};

// Writes the skin file and every picture into the skin file's folder, the
// pictures named after their keys. Only ordinary files are read, never a
// pipe or a device; a picture that cannot be read or is no picture is left
// out (the skin file then names no picture for it, and the windows keep
// their own) and the rest is saved. A durable skin has each file written
// whole or not at all, so a failure leaves the skin that was there as it
// was. Gives an empty text, or why the skin could not be written.
QString WriteSkinDraft(const SkinDraft &draft, const QString &path, SkinSaving &saving);
// The same; a picture left out is reported as the failure.
QString WriteSkinDraft(
    const SkinDraft &draft, const QString &path, SkinWriting writing = SkinWriting::Durable);

// A folder name made of the skin name: the characters that a file name
// cannot hold become "_".
QString SkinFolderName(const QString &skinName);
