#include "app/appearance.h"
#include "app/formregistry.h"
#include "app/frmmain.h"
#include "app/shellservice.h"
#include "app/usersettingsstore.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setOrganizationName(QStringLiteral("Solvika"));
    // Hidden windows never end the program; only the home window does.
    QApplication::setQuitOnLastWindowClosed(false);
    applyAppearance(app);
    // The standard dialogs (file, colour, message boxes) speak the user's
    // language, as the desktop's own dialogs do.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    DesktopShellService shell;
    UserSettingsStore settings;
    FormRegistry forms(shell, settings);
    forms.form<frmMain>()->show();
    return app.exec();
}
