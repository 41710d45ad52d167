#pragma once

class QCoreApplication;

// Qt's own texts (the buttons of message boxes, the file and colour dialogs)
// in the user's language, from the translations installed with Qt. Without
// one for that language they stay English.
void installQtTranslation(QCoreApplication &app);
