#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <array>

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
// a number and a picture that is not there keep what base holds, as the
// windows keep their look. Gives an empty text, or the reason the file is
// refused (too large to be read, or no skin name, as the skin manager
// refuses it); a refused file leaves draft alone.
QString ReadSkinDraft(const QString &path, const SkinDraft &base, SkinDraft &draft);

// The file text of the skin: "Main" and "Pictures", the pictures named by
// pictureFiles (relative to the skin file).
QByteArray SkinFileText(
    const SkinDraft &draft, const std::array<QString, skinPictureCount> &pictureFiles);

// How a skin is written: a saved skin survives a crash of the machine; a
// skin written only to be shown again and again is written fast.
enum class SkinWriting { Durable, Scratch };

// Writes the skin file and every picture into the skin file's folder, the
// pictures named after their keys. A durable skin has each file written
// under a temporary name, flushed to the disk and then renamed, so a failure
// leaves the skin that was there whole. Gives an empty text, or what failed.
QString WriteSkinDraft(
    const SkinDraft &draft, const QString &path, SkinWriting writing = SkinWriting::Durable);

// A folder name made of the skin name: the characters that a file name
// cannot hold become "_".
QString SkinFolderName(const QString &skinName);
