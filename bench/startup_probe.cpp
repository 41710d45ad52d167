// Shows one window and ends as soon as it has been painted once:
//   startup_probe main <settings file>   the program's main window, as the program
//                                        starts it over that settings file (a file
//                                        that is not there yet: the first start)
//   startup_probe untranslated <settings file>
//                                        the main window without loading Qt's own
//                                        translation, to show what loading it costs
//   startup_probe bare                   a QMainWindow with one QLabel, for comparison
// The probe ends without cleaning up; the settings file is the caller's to remove.
#include "app/formlist.h"
#include "app/frmmain.h"
#include "core/usersettingsstore.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/qttranslation.h"
#include "windows/shellservice.h"

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    FirstPaint firstPaint;

    if (bare) {
        QMainWindow window;
        auto *label = new QLabel(QStringLiteral("Solvika"), &window);
        window.setCentralWidget(label);
        window.installEventFilter(&firstPaint);
        window.show();
        return app.exec();
    }

    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe main|untranslated <settings file>\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
    if (std::strcmp(argv[1], "untranslated") != 0)
        installQtTranslation(app);
    DesktopShellService shell;
    UserSettingsStore settings(QString::fromLocal8Bit(argv[2]));
    FormRegistry forms(FormList::all(), shell, settings);
    frmMain *main = forms.form<frmMain>();
    main->installEventFilter(&firstPaint);
    main->show();
    return app.exec();
}
