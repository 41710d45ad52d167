#pragma once

#include <QList>
#include <QPair>
#include <QString>

class SkinRegistry;

// The per-user settings of the program, addressed by section and key; a
// section may name subsections with "\" ("Options\Graph"). Sections and keys
// compare without regard to letter case. Values are texts. The registered
// skins, a list that grows without bound, are kept apart by the store's
// skin registry.
class SettingsStore
{
public:
    using Entries = QList<QPair<QString, QString>>;

    virtual ~SettingsStore();

    // The stored value, or defaultValue when the section or key is missing.
    virtual QString GetSetting(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const = 0;
    // Creates the section and key as needed; reaches the disk at once.
    virtual void SaveSetting(const QString &section, const QString &key, const QString &value) = 0;
    // Several keys of one section saved together; a store on disk writes
    // them in one go. Saves them one by one unless a store does better.
    virtual void SaveSettings(const QString &section, const Entries &values);
    // Deleting a key that does not exist raises InvalidArgument.
    virtual void DeleteSetting(const QString &section, const QString &key) = 0;

    // The registered skins: each skin's name with the path of its file.
    virtual SkinRegistry &skins() = 0;
    // The path of the skin file registered under name, as the start of the
    // program looks up the chosen skin: a store may keep it where it reads
    // it at once, not reading a long skin list for it. Asks skins() unless a
    // store does better.
    virtual QString skinPath(const QString &name);
};

// The keys of the program's settings with their defaults.
namespace Settings {
inline const QString options = QStringLiteral("Options");
inline const QString graph = QStringLiteral("Options\\Graph");
inline const QString solution = QStringLiteral("Options\\Solution");
inline const QString valuesTable = QStringLiteral("Options\\Table");

inline const QString skinName = QStringLiteral("SkinName");
inline const QString standardSkin = QStringLiteral("Стандартный");
inline const QString lines = QStringLiteral("Lines");
inline const QString linesDefault = QStringLiteral("&HFFFFFF");
inline const QString backColor = QStringLiteral("BackColor");
inline const QString backColorDefault = QStringLiteral("&H0&");
inline const QString table = QStringLiteral("Table");
inline const QString tableDefault = QStringLiteral("&H0000C000&");
inline const QString tableShow = QStringLiteral("TableShow");
inline const QString tableShowDefault = QStringLiteral("1");
// The folder and the file type (its extension) of the last save of a kind
// of file, in the section of that kind.
inline const QString saveFolder = QStringLiteral("SaveFolder");
inline const QString saveType = QStringLiteral("SaveType");
// The colour of graph 2 to 5 of the explore panel ("Graph2" ...); graph 1
// is drawn in the line colour.
inline QString graphColor(int number)
{
    return QStringLiteral("Graph") + QString::number(number);
}
} // namespace Settings
