#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QApplication;
class QtDialogService;
class SkinEditorWindow;
class UserSettingsStore;

// The skin editor as it starts: the program's names and the look of its
// previewed windows set on the application, the user's settings, and the
// editor window in the desktop's own look, not yet shown.
class SkinWright
{
public:
    // settingsFile names the settings file; empty: the user's own.
    explicit SkinWright(QApplication &app, const QString &settingsFile = QString());
    ~SkinWright();

    SkinEditorWindow &window() { return *m_window; }

private:
    std::unique_ptr<UserSettingsStore> m_settings;
    std::unique_ptr<QtDialogService> m_dialogs;
    std::unique_ptr<SkinEditorWindow> m_window;
};
