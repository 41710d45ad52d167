/*
 * Starts the Qt application and shows the home window from the form registry. The font
 * configuration preload is created before QApplication and waited on right after it. Settings and
 * the shell service outlive every form, because the registry is built from them.
 */
#include "app/formlist.h"
#include "app/frmmain.h"
#include "core/usersettingsstore.h"
#include "windows/appearance.h"
#include "windows/fontpreload.h"
#include "windows/formregistry.h"
#include "windows/qttranslation.h"
#include "windows/shellservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontConfigurationPreload fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setOrganizationName(QStringLiteral("Solvika"));
    // Hidden windows never end the program; only the home window does.
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
    installQtTranslation(app);

    DesktopShellService shell;
    UserSettingsStore settings;
    FormRegistry forms(FormList::all(), shell, settings);
    forms.form<frmMain>()->show();
    return app.exec();
}
