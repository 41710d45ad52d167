/*
 * Gives a window's entry its id: the class name of the entry's type.
 */
#include "windows/formentry.h"

#include <QMetaObject>

QString FormEntry::id() const
{
    return QLatin1String(type->className());
}
