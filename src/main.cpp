#include "app/formlist.h"
#include "app/frmmain.h"
#include "core/usersettingsstore.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/qttranslation.h"
#include "windows/shellservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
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
