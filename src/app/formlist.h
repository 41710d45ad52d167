#pragma once

#include "windows/formentry.h"

#include <QList>

// The list of the program's windows. A new window is one entry in
// formlist.cpp; the functions menu, unloading every window, applying a skin
// and the skin editor's preview all follow it through the registry.
namespace FormList {

const QList<FormEntry> &all();

} // namespace FormList
