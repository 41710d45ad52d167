#pragma once

#include "skins/ui/skincontrast.h"
#include "skinwright/skindraft.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class DialogService;
class Form;
class FormRegistry;
class UserSettingsStore;
class DesktopShellService;

// The program's own windows with a skin being edited: a registry of windows
// of their own, hidden, with the skin written as a skin file into a working
// folder and applied by the skin rules, as the program applies a chosen skin.
class SkinPreview
{
public:
    struct View {
        QString name;  // the window's name, "frmKvadro"
        QString title; // what the user calls it
        QPixmap picture;
    };

    explicit SkinPreview(DialogService &dialogs);
    ~SkinPreview();

    // Writes the skin and applies it to the windows. Gives an empty text,
    // or what failed (the windows then keep the skin shown before).
    QString show(const SkinDraft &draft);

    // The previewed windows as they look now.
    QList<View> views();
    // The hard-to-read texts of every skinned window.
    QList<TextContrast> poorContrast();
    // What the user calls a window, "frmKvadro": "Квадратное уравнение", as
    // the list of windows says.
    QString windowTitle(const QString &name) const;

    FormRegistry &forms() { return *m_forms; }
    // A folder that lives as long as the preview, for pictures being made.
    QString workFolder() const { return m_work.path(); }

private:
    QList<Form *> previewWindows();
    void prepareExamples();

    QTemporaryDir m_work;
    std::unique_ptr<DesktopShellService> m_shell;
    std::unique_ptr<UserSettingsStore> m_settings;
    std::unique_ptr<FormRegistry> m_forms;
    QString m_skinFile;
    bool m_prepared = false;
};
