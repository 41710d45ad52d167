// Shows one window and ends as soon as it has been painted once:
//   startup_probe main <settings file>   the program's main window, as the program
//                                        starts it over that settings file (a file
//                                        that is not there yet: the first start)
//   startup_probe untranslated <settings file>
//                                        the main window without loading Qt's own
//                                        translation, to show what loading it costs
//   startup_probe bare                   a QMainWindow with one QLabel in the program's
//                                        binary: a bare window that pays for loading
//                                        and setting up the program's libraries
//   startup_probe fill <settings file> <count>
//                                        shows nothing: registers the shipped skins and
//                                        count skins more over that settings file, and
//                                        chooses the shipped «Осень»
//   startup_probe settle <settings file>
//                                        shows nothing: leaves in that settings file
//                                        what a first start leaves there (the shipped
//                                        skins registered, no skin chosen), for a later
//                                        start; the main window itself ends before it
//                                        writes anything
// The probe ends without cleaning up; the settings file is the caller's to remove.
#include "app/formlist.h"
#include "app/frmmain.h"
#include "core/skinregistry.h"
#include "core/usersettingsstore.h"
#include "skins/shippedskins.h"
#include "windows/appearance.h"
#include "windows/fontpreload.h"
#include "windows/formregistry.h"
#include "windows/qttranslation.h"
#include "windows/shellservice.h"

#include "firstpaint.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

void registerShippedSkins(UserSettingsStore &settings)
{
    RegisterShippedSkins(
        settings, QCoreApplication::applicationDirPath() + QStringLiteral("/skins"));
}

// What the first start writes once its window is on the screen.
int settle(const QString &settingsFile)
{
    UserSettingsStore settings(settingsFile);
    registerShippedSkins(settings);
    return QFileInfo::exists(settingsFile) && !settings.skins().hasUnsavedChanges() ? 0 : 1;
}

// Many skins registered, as a user who has collected them over the years.
int fill(const QString &settingsFile, int count)
{
    UserSettingsStore settings(settingsFile);
    registerShippedSkins(settings);
    SkinRegistry::Skins skins;
    skins.reserve(count);
    for (int skin = 0; skin < count; ++skin) {
        skins.append({ QStringLiteral("Скин %1").arg(skin, 6, 10, QLatin1Char('0')),
            QStringLiteral("/home/pupil/skins/%1/skin.vkn").arg(skin) });
    }
    settings.skins().add(skins);
    settings.SaveSetting(Settings::options, Settings::skinName, QStringLiteral("Осень"));
    return settings.skins().hasUnsavedChanges() ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    ProbeMarks::mark("main");
    if (argc == 4 && std::strcmp(argv[1], "fill") == 0) {
        QCoreApplication app(argc, argv);
        return fill(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "settle") == 0) {
        QCoreApplication app(argc, argv);
        return settle(QString::fromLocal8Bit(argv[2]));
    }
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    // The program reads the font configuration beside its application's
    // start; the bare window does as Qt alone does.
    std::optional<FontConfigurationPreload> fonts;
    if (!bare)
        fonts.emplace();
    QApplication app(argc, argv);
    if (fonts)
        fonts->wait();
    ProbeMarks::mark("application");
    FirstPaint firstPaint;

    if (bare) {
        QMainWindow window;
        auto *label = new QLabel(QStringLiteral("Solvika"), &window);
        window.setCentralWidget(label);
        window.installEventFilter(&firstPaint);
        ProbeMarks::mark("window");
        window.show();
        ProbeMarks::mark("shown");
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
    ProbeMarks::mark("look");
    DesktopShellService shell;
    UserSettingsStore settings(QString::fromLocal8Bit(argv[2]));
    FormRegistry forms(FormList::all(), shell, settings);
    ProbeMarks::mark("settings");
    frmMain *main = forms.form<frmMain>();
    main->installEventFilter(&firstPaint);
    ProbeMarks::mark("window");
    main->show();
    ProbeMarks::mark("shown");
    return app.exec();
}
