#pragma once

#include "core/skinstate.h"
#include "windows/form.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class DialogService;
class SettingsStore;
class ShellService;

// Owns the program's windows: each is created on its first use and kept
// until it is unloaded. Windows reach the desktop services and the settings
// through it, so tests hand it fakes.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    // Without dialogs, the desktop's own file and colour dialogs serve.
    FormRegistry(ShellService &shell, SettingsStore &settings, DialogService *dialogs = nullptr);
    ~FormRegistry() override;

    ShellService &shell() const { return m_shell; }
    SettingsStore &settings() const { return m_settings; }
    // The file and colour dialogs behind each window's CdlgEx.
    DialogService &dialogs() const { return *m_dialogs; }
    // The values of the skin applied last in this run.
    SkinState &skinState() { return m_skinState; }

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

private:
    void remember(Form *form);

    ShellService &m_shell;
    SettingsStore &m_settings;
    std::unique_ptr<DialogService> m_ownDialogs;
    DialogService *m_dialogs;
    SkinState m_skinState;
    std::unordered_map<std::type_index, QPointer<Form>> m_forms;
    std::vector<QPointer<Form>> m_order;
};
