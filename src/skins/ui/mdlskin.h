#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <thread>

class FormRegistry;
class QListWidget;
class QListWidgetItem;
class QPixmap;
class QWidget;
class SkinRegistry;

// Skins: applying a skin file to every window, registering skin files and
// listing them. The values of the skin applied last stay in the registry's
// SkinState for the run.
namespace mdlSkin {

// Reads the skin file into SkinState and gives each window of the program
// (created hidden where it is not loaded yet, unless the registry makes its
// windows on first use only) the skin's colours and pictures. Every step that fails is skipped: a
// missing file still colours the windows with what SkinState holds; a file too large to be read
// whole changes nothing. Shows nothing and reports nothing.
void ApplySkin(FormRegistry &forms, const QString &path);

class BackgroundAhead;

// The same without making the windows not made yet: each takes the skin as
// it is made. False when the file cannot be read whole (the look stays).
// The background picture read ahead is taken instead of reading its file
// again when the skin names that file.
bool ApplySkinLook(FormRegistry &forms, const QString &path, BackgroundAhead *ahead = nullptr);

// A skin's background picture (the largest of its files by far) read on a
// second thread while the first window that shows it is being made; the
// window's skin look then takes it from here. Reading ahead changes nothing
// that is shown: a picture that does not load is left out as it would be.
class BackgroundAhead
{
public:
    // Starts reading the background of the skin file at path; nothing is
    // started for an empty path or where no second thread can be had.
    explicit BackgroundAhead(const QString &skinPath);
    ~BackgroundAhead();
    BackgroundAhead(const BackgroundAhead &) = delete;
    BackgroundAhead &operator=(const BackgroundAhead &) = delete;

    // Waits until the reading has ended.
    void wait();
    // Waits for the reading; true, with the picture file and what was read
    // from it (loaded is false for a file that is no picture), when the skin
    // file at skinPath was read. Once only: the picture is handed over.
    bool take(const QString &skinPath, QString &picturePath, bool &loaded, QImage &picture);

private:
    QString m_skinPath;
    QString m_picturePath;
    bool m_read = false;
    bool m_loaded = false;
    QImage m_picture;
    std::thread m_reader;
};

// Makes every listed window not made yet, hidden; each takes the skin
// applied last as it is made.
void MakeEveryWindow(FormRegistry &forms);

// Registers the skin file under the name its file gives and returns that
// name (the missing-value text for a file without one).
QString RegisterSkin(SkinRegistry &skins, const QString &path);

// Appends the name of every registered skin file to the list, as each file
// states it; a file that is gone gives an item without text. A file is read
// only when it changed since the list last read it.
void LoadSkinList(SkinRegistry &skins, QListWidget *lstSkins);

// Appends a skin name to the list. The item shows the name up to a
// character of code 0 (a file without a name shows an item without text)
// and keeps the whole name for looking up its skin file.
void appendSkinName(QListWidget *lstSkins, const QString &name);
void appendSkinNames(QListWidget *lstSkins, const QStringList &names);
// Shows another skin name in an item of the list, the same way.
void setSkinName(QListWidgetItem *item, const QString &name);

// The whole skin name of an item of the list; empty without an item.
QString skinName(const QListWidgetItem *item);

// Loads a skin picture: an empty path gives no picture (true, picture
// null); a path that does not name a readable picture of a sensible size
// gives false and leaves the picture alone. "\" and "/" both separate folders.
bool LoadSkinPicture(const QString &path, QPixmap &picture);
// The same, read but not yet made ready for the screen.
bool LoadSkinImage(const QString &path, QImage &image);
// Whether the bytes of a file are a picture LoadSkinPicture would load.
bool IsSkinPicture(const QByteArray &bytes);

// The text colour or the background colour (&H00BBGGRR) of a control, the
// way a skin sets it (setControlTextColor, setControlBackColor).
void setTextColor(QWidget *control, qint32 color);
void setBackColor(QWidget *control, qint32 color);

} // namespace mdlSkin
