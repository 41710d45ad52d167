// Starts the skin editor as its program does, over the settings file it is
// given, and ends without cleaning up as soon as its window has been painted
// once, or, with the mode "complete", once the preview of the program's
// window it shows first has been painted (the rows of pictures are made
// before it):
//   skinwright_probe first|complete <settings file>
#include "skinwright/ui/skineditorwindow.h"
#include "skinwright/ui/skinwright.h"
#include "windows/fontpreload.h"

#include "firstpaint.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: skinwright_probe first|complete <settings file>\n");
        return 2;
    }
    ProbeMarks::mark("main");
    FontConfigurationPreload fonts;
    QApplication app(argc, argv);
    fonts.wait();
    ProbeMarks::mark("application");
    SkinWright editor(app, QString::fromLocal8Bit(argv[2]));
    ProbeMarks::mark("window");
    FirstPaint firstPaint;
    if (std::strcmp(argv[1], "complete") == 0) {
        // The pictures of the preview are labels named after their windows.
        firstPaint.setWatchedPrefix(QStringLiteral("preview_frm"));
        app.installEventFilter(&firstPaint);
    } else {
        editor.window().installEventFilter(&firstPaint);
    }
    editor.window().show();
    ProbeMarks::mark("shown");
    return app.exec();
}
