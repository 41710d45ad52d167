#include "core/usersettingsstore.h"
#include "skinwright/ui/skineditorwindow.h"
#include "windows/appearance.h"
#include "windows/qtdialogservice.h"
#include "windows/qttranslation.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The skins are kept in the program's data folder, ~/.local/share/Solvika;
    // the settings store names the program's settings file itself.
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setApplicationDisplayName(QStringLiteral("SkinWright"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.solvika.SkinWright"));
    // The editor is an ordinary window of the desktop; only the previewed
    // windows take the program's own look.
    const QFont desktopFont = QApplication::font();
    applyAppearance(app);
    installQtTranslation(app);

    UserSettingsStore settings;
    QtDialogService dialogs;
    const QString skins = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/skins");
    SkinEditorWindow window(settings, dialogs, skins);
    window.setFont(desktopFont);
    window.setWindowIcon(QIcon::fromTheme(QStringLiteral("skinwright"),
        QIcon(QStringLiteral(":/icons/hicolor/64x64/apps/skinwright.png"))));
    window.setPalette(QApplication::style()->standardPalette());
    window.show();
    // A skin file given to the program is opened for editing.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openSkinFile(arguments.at(1));
    return app.exec();
}
