#pragma once

#include "core/skinstate.h"
#include "windows/form.h"
#include "windows/formentry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class DialogService;
class frmHelp;
class SettingsStore;
class ShellService;

// Owns the program's windows: each is created on its first use and kept
// until it is unloaded. It is given the list of the program's windows, so a
// window opens another by its id without knowing its class, and the menu,
// unloading and skins follow the list. Windows reach the desktop services
// and the settings through it, so tests hand it fakes.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    // Without dialogs, the desktop's own file and colour dialogs serve.
    FormRegistry(const QList<FormEntry> &windows, ShellService &shell, SettingsStore &settings,
        DialogService *dialogs = nullptr);
    ~FormRegistry() override;

    ShellService &shell() const { return m_shell; }
    SettingsStore &settings() const { return m_settings; }
    // The file and colour dialogs behind each window's CdlgEx.
    DialogService &dialogs() const { return *m_dialogs; }
    // The values of the skin applied last in this run.
    SkinState &skinState() { return m_skinState; }

    // The window whose id (class name) is id, created on first use; nullptr
    // for an id the list does not know.
    Form *form(const QString &id);
    // The entry of the window whose id is id, or nullptr.
    const FormEntry *entry(const QString &id) const;
    // The window a link of the functions menu opens, or nullptr.
    const FormEntry *atMenuLink(int link) const;
    const QList<FormEntry> &windows() const { return m_windows; }
    QList<FormEntry> inUnloadOrder() const;
    // Only the windows that take a skin.
    QList<FormEntry> inSkinOrder() const;

    // A look (a skin) put on the windows that take a skin: on those loaded
    // now at once, in their skin order, and on each of the others once, as
    // it is created, after its load work: a window is made only when it is
    // first used, and looks as if it had been made now. A window unloaded
    // and made again has its own look, as does every window made once all
    // are unloaded; a look put later takes the place of this one.
    using Look = std::function<void(Form *)>;
    void putLook(Look look);

    // Whether a skin applied makes every window that takes it at once, as the
    // program does, or leaves each to be made when it is first used, as the
    // skin editor's preview does with the windows it shows one at a time.
    bool skinMakesEveryWindow() const { return m_skinMakesEveryWindow; }
    void setSkinMakesEveryWindow(bool makes) { m_skinMakesEveryWindow = makes; }

    // The window of type T, created (and its load work run) on first use.
    template <class T> T *form()
    {
        QPointer<Form> &slot = m_forms[std::type_index(typeid(T))];
        if (!slot) {
            T *created = new T(*this);
            slot = created;
            remember(created);
            // Registered first, so the load work can reach the window
            // through the registry.
            created->loadEvent();
            giveOwedLook(created);
        }
        return static_cast<T *>(slot.data());
    }

    // The window of type T when it is loaded, else nullptr.
    template <class T> T *loaded() const
    {
        const auto found = m_forms.find(std::type_index(typeid(T)));
        return found == m_forms.end() ? nullptr : static_cast<T *>(found->second.data());
    }

    // Hides the window, runs its unload work and deletes it once control is
    // back in the event loop; the next form<T>() creates it afresh.
    void unload(Form *form);

    template <class T> void unload()
    {
        if (T *window = loaded<T>())
            unload(window);
    }

    // Unloads every loaded window in the order of the window list: the
    // windows it puts last (the main window) after all others.
    void unloadAll();

    // Every loaded window, in the order of creation.
    QList<Form *> loadedForms() const;

    // Shows the help at the section that explains from: the nearest of from
    // and its parents that names one in the property "helpSection" (a panel
    // with a section of its own), else the entry of from's window.
    void showHelp(QWidget *from);
    // The help document; the shipped one unless a test names another.
    void setHelpDocument(const QString &path) { m_helpDocument = path; }
    QString helpSection(const QWidget *from) const;
    // The help window once it has been shown, else nullptr.
    frmHelp *helpWindow() const;

private:
    void remember(Form *form);
    void giveOwedLook(Form *form);

    QList<FormEntry> sortedBy(int FormEntry::*place) const;

    QList<FormEntry> m_windows;
    ShellService &m_shell;
    SettingsStore &m_settings;
    std::unique_ptr<DialogService> m_ownDialogs;
    DialogService *m_dialogs;
    SkinState m_skinState;
    std::unordered_map<std::type_index, QPointer<Form>> m_forms;
    std::vector<QPointer<Form>> m_order;
    QString m_helpDocument;
    QPointer<frmHelp> m_help;
    Look m_look;
    bool m_skinMakesEveryWindow = true;
    QSet<QString> m_owedLook; // ids of the windows made later
};
