#include "windows/formregistry.h"

#include "app/windowlist.h"
#include "windows/qtdialogservice.h"

#include <algorithm>

FormRegistry::FormRegistry(ShellService &shell, SettingsStore &settings, DialogService *dialogs)
    : m_shell(shell)
    , m_settings(settings)
    , m_dialogs(dialogs)
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<QtDialogService>();
        m_dialogs = m_ownDialogs.get();
    }
}

FormRegistry::~FormRegistry()
{
    // The program ends: windows go without their unload work, also those
    // unloaded but not yet deleted.
    for (const QPointer<Form> &form : m_order)
        delete form.data();
}

void FormRegistry::remember(Form *form)
{
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                      [](const QPointer<Form> &known) { return known.isNull(); }),
        m_order.end());
    m_order.push_back(form);
}

void FormRegistry::unload(Form *form)
{
    if (!form)
        return;
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second == form) {
            m_forms.erase(it);
            break;
        }
    }
    form->hide();
    form->unloadEvent();
    // The window may be unloading itself from one of its own handlers.
    form->deleteLater();
}

void FormRegistry::unloadAll()
{
    const QList<WindowEntry> windows = WindowList::inUnloadOrder();
    QList<Form *> last;
    for (const WindowEntry &entry : windows) {
        if (entry.unloadPlace == WindowList::unloadedLast)
            last.append(entry.loaded(*this));
        else
            unload(entry.loaded(*this));
    }
    // Windows the list does not know go in the order of their creation.
    const QList<Form *> others = loadedForms();
    for (Form *form : others) {
        if (!last.contains(form))
            unload(form);
    }
    for (Form *form : std::as_const(last))
        unload(form);
}

QList<Form *> FormRegistry::loadedForms() const
{
    QList<Form *> forms;
    for (const QPointer<Form> &form : m_order) {
        if (!form)
            continue;
        for (const auto &entry : m_forms) {
            if (entry.second == form) {
                forms.append(form.data());
                break;
            }
        }
    }
    return forms;
}
