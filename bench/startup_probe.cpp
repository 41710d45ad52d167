// Shows one window and ends as soon as it has been painted once:
//   startup_probe main                   the program's main window, as the program starts it
//   startup_probe main <settings file>   the same over a given settings file
//   startup_probe untranslated           the main window without loading Qt's own
//                                        translation, to show what loading it costs
//   startup_probe bare                   a QMainWindow with one QLabel, for comparison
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
#include <QTemporaryDir>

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

    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
    if (std::strcmp(argc > 1 ? argv[1] : "main", "untranslated") != 0)
        installQtTranslation(app);
    QTemporaryDir settingsFolder;
    DesktopShellService shell;
    UserSettingsStore settings(argc > 2 ? QString::fromLocal8Bit(argv[2])
                                        : settingsFolder.filePath(QStringLiteral("Solvika.ini")));
    FormRegistry forms(FormList::all(), shell, settings);
    frmMain *main = forms.form<frmMain>();
    main->installEventFilter(&firstPaint);
    main->show();
    return app.exec();
}
