// A bare Qt window, the measure of the program's start: a QMainWindow with
// one QLabel, in a program that links Qt's widgets and nothing else, ending as
// soon as the window has been painted once:
//   bare_probe
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    ProbeMarks::mark("main");
    QApplication app(argc, argv);
    ProbeMarks::mark("application");
    FirstPaint firstPaint;
    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("Solvika"), &window);
    window.setCentralWidget(label);
    window.installEventFilter(&firstPaint);
    ProbeMarks::mark("window");
    window.show();
    ProbeMarks::mark("shown");
    return app.exec();
}
