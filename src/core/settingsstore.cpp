/*
 * Default bodies for the store: SaveSettings saves entries one at a time, in list order, and
 * skinPath asks skins().
 */
#include "core/settingsstore.h"

#include "core/skinregistry.h"

SettingsStore::~SettingsStore() = default;

void SettingsStore::SaveSettings(const QString &section, const Entries &values)
{
    for (const auto &[key, value] : values)
        SaveSetting(section, key, value);
}

QString SettingsStore::skinPath(const QString &name)
{
    return skins().path(name);
}
