#pragma once

#include <QPixmap>
#include <QString>

// A picture of the standard look by its resource name ("pictures/a1",
// "icons/help"), read from its raw form without any image decoder, so the
// main window shows at once. A null pixmap when there is no such picture.
QPixmap standardPicture(const QString &name);
