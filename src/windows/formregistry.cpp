/*
 * Keeps the program's windows by type in m_forms and in order of creation in m_order. Finds
 * entries of the window list by id, by menu link or in the order of a place, and unloads windows
 * one at a time or all in the list's order. A look given to putLook() goes at once to the loaded
 * windows and is owed, by id, to the others; giveOwedLook() pays that debt when form<T>() creates
 * them. The help window is made on the first request. Dialogs come from the caller, or else from a
 * QtDialogService the registry owns.
 */
#include "windows/formregistry.h"

#include "windows/frmhelp.h"
#include "windows/qtdialogservice.h"

#include <QApplication>
#include <QVariant>

#include <algorithm>

FormRegistry::FormRegistry(const QList<FormEntry> &windows, ShellService &shell,
    SettingsStore &settings, DialogService *dialogs)
    : m_windows(windows)
    , m_shell(shell)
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
    delete m_help.data();
}

void FormRegistry::remember(Form *form)
{
    // Dead entries are pruned on each creation so that the vector does not grow with every unload
    // and re-creation.
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                      [](const QPointer<Form> &known) { return known.isNull(); }),
        m_order.end());
    m_order.push_back(form);
}

void FormRegistry::giveOwedLook(Form *form)
{
    // remove() is true only while the id is still owed, so a created window gets the look at most
    // once. The class name has the same form as FormEntry::id().
    if (m_look && m_owedLook.remove(QString::fromLatin1(form->metaObject()->className())))
        m_look(form);
}

void FormRegistry::putLook(Look look)
{
    m_look = std::move(look);
    // The owed set is rebuilt from scratch, so windows still owed the previous look get this one
    // instead.
    m_owedLook.clear();
    const QList<FormEntry> windows = inSkinOrder();
    for (const FormEntry &entry : windows) {
        if (Form *loaded = entry.loaded(*this))
            m_look(loaded);
        else
            m_owedLook.insert(entry.id());
    }
}

void FormRegistry::unload(Form *form)
{
    if (!form)
        return;
    for (auto it = m_forms.begin(); it != m_forms.end(); ++it) {
        if (it->second == form) {
            // Once removed here, loaded<T>() and loadedForms() no longer see the window, and the
            // next form<T>() creates a new one; m_order keeps the old pointer until it is pruned.
            m_forms.erase(it);
            break;
        }
    }
    form->hide();
    form->unloadEvent();
    // The window may be unloading itself from one of its own handlers.
    form->deleteLater();
}

Form *FormRegistry::form(const QString &id)
{
    const FormEntry *found = entry(id);
    return found ? found->form(*this) : nullptr;
}

const FormEntry *FormRegistry::entry(const QString &id) const
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
        [&id](const FormEntry &window) { return window.id() == id; });
    return found == m_windows.end() ? nullptr : &*found;
}

const FormEntry *FormRegistry::atMenuLink(int link) const
{
    if (link == FormEntry::noMenuLink)
        return nullptr;
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
        [link](const FormEntry &window) { return window.menuLink == link; });
    return found == m_windows.end() ? nullptr : &*found;
}

QList<FormEntry> FormRegistry::sortedBy(int FormEntry::*place) const
{
    QList<FormEntry> sorted;
    for (const FormEntry &window : m_windows) {
        // A negative place, such as noSkin, leaves the window out of the order.
        if (window.*place >= 0)
            sorted.append(window);
    }
    // The sort is stable. Example: places 2, 1, 2 come out as 1, then the two 2s in the order of
    // the list.
    std::stable_sort(sorted.begin(), sorted.end(),
        [place](const FormEntry &a, const FormEntry &b) { return a.*place < b.*place; });
    return sorted;
}

QList<FormEntry> FormRegistry::inUnloadOrder() const
{
    return sortedBy(&FormEntry::unloadPlace);
}

QList<FormEntry> FormRegistry::inSkinOrder() const
{
    return sortedBy(&FormEntry::skinPlace);
}

void FormRegistry::unloadAll()
{
    // Windows made from now on have their own look until a skin is applied.
    m_look = nullptr;
    m_owedLook.clear();
    const QList<FormEntry> windows = inUnloadOrder();
    QList<Form *> last;
    for (const FormEntry &entry : windows) {
        // loaded() returns nullptr for a window that is not loaded; unload() returns at once for
        // it, and a null in last is skipped the same way.
        if (entry.unloadPlace == FormEntry::unloadedLast)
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
        // Only windows still registered in m_forms count; unloaded ones waiting for deletion are
        // skipped.
        for (const auto &entry : m_forms) {
            if (entry.second == form) {
                forms.append(form.data());
                break;
            }
        }
    }
    return forms;
}

QString FormRegistry::helpSection(const QWidget *from) const
{
    for (const QWidget *widget = from; widget; widget = widget->parentWidget()) {
        const QVariant section = widget->property("helpSection");
        // A property set on the widget or one of its parents wins over the window's entry.
        if (section.isValid())
            return section.toString();
        if (widget->isWindow()) {
            // The window is looked up by its objectName, so it yields a section only when that
            // name equals its class-name id.
            const FormEntry *window = entry(widget->objectName());
            return window ? window->helpSection : QString();
        }
    }
    return {};
}

void FormRegistry::showHelp(QWidget *from)
{
    // The document path is fixed when the help window is first made; a later setHelpDocument()
    // does not change that window.
    if (!m_help)
        m_help = new frmHelp(
            m_shell, *m_dialogs, m_helpDocument.isEmpty() ? helpDocumentPath() : m_helpDocument);
    // Above a window shown modally, which would block it otherwise; a window
    // of its own else, so that it stays when a window such as the functions
    // menu goes.
    m_help->showSection(QApplication::activeModalWidget(), helpSection(from));
}

frmHelp *FormRegistry::helpWindow() const
{
    return m_help.data();
}
