// Starts the skin editor as its program does, with settings of its own, and
// ends as soon as its window has been painted once.
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinwright.h"

#include "firstpaint.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir settingsFolder;
    SkinWright editor(app, settingsFolder.filePath(QStringLiteral("Solvika.ini")));
    FirstPaint firstPaint;
    editor.window().installEventFilter(&firstPaint);
    editor.window().show();
    return app.exec();
}
