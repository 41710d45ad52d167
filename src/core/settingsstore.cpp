#include "core/settingsstore.h"

SettingsStore::~SettingsStore() = default;

void SettingsStore::SaveSettings(const QString &section, const Entries &values)
{
    for (const auto &[key, value] : values)
        SaveSetting(section, key, value);
}
