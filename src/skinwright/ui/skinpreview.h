#pragma once

#include "core/heldentry.h"
#include "skins/ui/skincontrast.h"
#include "skinwright/skindraft.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class DialogService;
class Form;
class FormRegistry;
class MemorySettingsStore;
class DesktopShellService;

// The program's own windows with a skin being edited: a registry of windows
// of their own, hidden, with settings held for the run, and the skin written
// as a skin file into a working folder and applied by the skin rules, as the
// program applies a chosen skin. A window is made only when it is first
// looked at (or checked), and takes the skin as it is made. The working
// folder is held while the preview lives; those of editors that were killed
// are removed when the next preview is made.
class SkinPreview
{
public:
    explicit SkinPreview(DialogService &dialogs);
    ~SkinPreview();

    // Writes the skin and applies it to the windows made so far. Gives an
    // empty text, or what failed (the windows then keep the skin shown before).
    QString show(const SkinDraft &draft);

    // The previewed windows by name ("frmMain"), in the order they are shown.
    static QStringList previewed();
    // A previewed window as it looks now, made first (with its example) if
    // it is not made yet.
    QPixmap picture(const QString &name);
    bool isMade(const QString &name) const;

    // The hard-to-read texts of the skinned windows made so far.
    QList<TextContrast> poorContrast();
    // Those of one window.
    QList<TextContrast> poorContrast(Form *window);
    // Makes the first window that takes a skin and is not made yet, so that
    // its texts are checked too; nullptr once every one is made.
    Form *makeNextWindow();

    // What the user calls a window, "frmKvadro": "Квадратное уравнение", as
    // the list of windows says.
    QString windowTitle(const QString &name) const;

    FormRegistry &forms() { return *m_forms; }
    // A folder that lives as long as the preview, for pictures being made.
    QString workFolder() const { return m_workFolder; }

private:
    Form *window(const QString &name);
    void prepare(Form *window);

    HeldEntry m_work;
    QString m_workFolder; // empty when it could not be made
    std::unique_ptr<DesktopShellService> m_shell;
    std::unique_ptr<MemorySettingsStore> m_settings;
    std::unique_ptr<FormRegistry> m_forms;
    QString m_skinFile;
    bool m_prepared = false;
};
