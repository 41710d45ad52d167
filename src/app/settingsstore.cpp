/*
 * Gives the abstract settings store its out-of-line virtual destructor.
 */
#include "app/settingsstore.h"

SettingsStore::~SettingsStore() = default;
