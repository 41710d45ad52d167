#include "skins/shippedskins.h"

#include "core/settingsstore.h"
#include "core/skinregistry.h"
#include "skins/skinfile.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QStringList>

namespace {

const QString shippedSkinsKey = QStringLiteral("ShippedSkins");

QStringList skinFilesIn(const QString &folder)
{
    QStringList files;
    const QStringList pattern { QStringLiteral("*.vkn") };
    const QDir top(folder);
    for (const QString &name : top.entryList(pattern, QDir::Files, QDir::Name))
        files << top.filePath(name);
    for (const QString &sub : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir inner(top.filePath(sub));
        for (const QString &name : inner.entryList(pattern, QDir::Files, QDir::Name))
            files << inner.filePath(name);
    }
    return files;
}

} // namespace

void RegisterShippedSkins(SettingsStore &settings, const QString &folder)
{
    SkinRegistry &registry = settings.skins();
    // The mark says the skins are in the list only as long as the list is on
    // the disk: it is saved once they are written, and a list that is not
    // there (never written, or removed) takes them again.
    if (!settings.GetSetting(Settings::options, shippedSkinsKey, QString()).isEmpty()
        && registry.isWritten())
        return;
    if (!registry.isReadable())
        return; // tried again on a start that can write the list
    SkinRegistry::Skins skins;
    QSet<QString> names; // in one letter case, as names are compared
    for (const QString &path : skinFilesIn(folder)) {
        const QString name = SkinNameInFile(path);
        if (name.isEmpty() || name.startsWith(QChar(u'\0')) || name == Settings::standardSkin)
            continue;
        if (names.contains(name.toCaseFolded()))
            continue; // the first file of a name keeps it
        if (registry.path(name).isEmpty()) {
            skins.append({ name, path });
            names.insert(name.toCaseFolded());
        }
    }
    // Registered together: one write of the skin list, however long it is;
    // the list is written even when it takes none, so that a later start
    // finds it.
    registry.addMissing(skins);
    if (!registry.isWritten())
        return; // tried again on the next start
    settings.SaveSetting(Settings::options, shippedSkinsKey, QStringLiteral("1"));
}
