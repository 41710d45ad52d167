#include "core/settingsstore.h"

SettingsStore::~SettingsStore() = default;
