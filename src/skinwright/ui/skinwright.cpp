#include "skinwright/ui/skinwright.h"

#include "core/usersettingsstore.h"
#include "skinwright/ui/editorstyle.h"
#include "skinwright/ui/skineditorwindow.h"
#include "windows/qtdialogservice.h"
#include "windows/qttranslation.h"
#include "windows/standardpicture.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>

SkinWright::SkinWright(QApplication &app, const QString &settingsFile)
{
    // The skins are kept in the program's data folder, ~/.local/share/Solvika;
    // the settings store names the program's settings file itself.
    QApplication::setApplicationName(QStringLiteral("Solvika"));
    QApplication::setApplicationDisplayName(QStringLiteral("SkinWright"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.solvika.SkinWright"));
    // The editor is an ordinary window of the desktop, in the style the
    // program's windows use; only the previewed windows take the program's
    // own colours and fonts, once they are made.
    app.setStyle(new EditorStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(QApplication::style()->standardPalette());
    installQtTranslation(app);

    m_settings = settingsFile.isEmpty() ? std::make_unique<UserSettingsStore>()
                                        : std::make_unique<UserSettingsStore>(settingsFile);
    m_dialogs = std::make_unique<QtDialogService>();
    const QString skins = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/skins");
    m_window = std::make_unique<SkinEditorWindow>(*m_settings, *m_dialogs, skins);
    // The icon the package installs into the desktop's theme is this one.
    // Taken from its raw copy: reading a PNG first loads every picture format
    // the system offers, which takes longer than making the whole window.
    m_window->setWindowIcon(standardPicture(QStringLiteral("icons/hicolor/64x64/apps/skinwright")));
}

// The window goes first: it works with the settings and the dialogs.
SkinWright::~SkinWright()
{
    m_window.reset();
}
