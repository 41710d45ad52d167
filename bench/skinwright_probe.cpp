// Starts the skin editor as its program does, over the settings file it is
// given, and ends as soon as its window has been painted once, without
// cleaning up:
//   skinwright_probe <mode> <settings file>     (the mode is not used)
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinwright.h"

#include "firstpaint.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: skinwright_probe <mode> <settings file>\n");
        return 2;
    }
    QApplication app(argc, argv);
    SkinWright editor(app, QString::fromLocal8Bit(argv[2]));
    FirstPaint firstPaint;
    editor.window().installEventFilter(&firstPaint);
    editor.window().show();
    return app.exec();
}
