#include "skinwright/ui/skinpreview.h"

#include "app/formlist.h"
#include "app/frmabout.h"
#include "app/frmmenu.h"
#include "core/memorysettingsstore.h"
#include "core/skinregistry.h"
#include "graph/ui/frmgraph.h"
#include "skins/ui/mdlskin.h"
#include "skinwright/ui/editorstyle.h"
#include "solvers/ui/frmkvadro.h"
#include "windows/appearance.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

// The preview registers its skin under this name in its own settings, so the
// windows that take the chosen skin when they load take it too.
const QString previewSkin = QStringLiteral("SkinWright");

void typeInto(QWidget *window, const char *box, const QString &text)
{
    if (auto *edit = window->findChild<QLineEdit *>(QLatin1String(box)))
        edit->setText(text);
}

void press(QWidget *window, const char *button)
{
    if (auto *control = window->findChild<QAbstractButton *>(QLatin1String(button)))
        control->click();
}

} // namespace

SkinPreview::SkinPreview(DialogService &dialogs)
    : m_shell(std::make_unique<DesktopShellService>())
    , m_settings(std::make_unique<MemorySettingsStore>())
    , m_forms(std::make_unique<FormRegistry>(FormList::all(), *m_shell, *m_settings, &dialogs))
{
    // The preview makes a window when its tab is looked at, not when the
    // skin is applied.
    m_forms->setSkinMakesEveryWindow(false);
    const QString prefix = QStringLiteral("Solvika-preview-");
    RemoveLeftEntries(QDir::tempPath(), prefix, QString());
    if (m_work.make(HeldEntry::Kind::Folder, QDir::tempPath(), prefix, QString()))
        m_workFolder = QFile::decodeName(m_work.path());
    m_skinFile = m_workFolder + QStringLiteral("/skin/preview.vkn");
    // The program's look (its style, colours and fonts) goes on the
    // application before the first previewed window is made, as the program
    // puts it on at start; the editor itself keeps its own. The editor's
    // style is the program's but for the editor's own group frames, so it
    // stays: a new style would lay out and draw the whole editor again.
    static bool programLook = false;
    if (!programLook) {
        if (qobject_cast<EditorStyle *>(QApplication::style()))
            applyAppearanceOnStyle(*qApp);
        else
            applyAppearance(*qApp);
        programLook = true;
    }
}

SkinPreview::~SkinPreview() = default;

QStringList SkinPreview::previewed()
{
    return { QStringLiteral("frmMain"), QStringLiteral("frmMenu"), QStringLiteral("frmKvadro"),
        QStringLiteral("frmGraph") };
}

QString SkinPreview::windowTitle(const QString &name) const
{
    const FormEntry *entry = m_forms->entry(name);
    return entry ? entry->title : name;
}

QString SkinPreview::show(const SkinDraft &draft)
{
    if (m_workFolder.isEmpty())
        return QStringLiteral("нет временной папки для предпросмотра");
    const QString error = WriteSkinDraft(draft, m_skinFile, SkinWriting::Scratch);
    if (!error.isEmpty())
        return error;
    if (!m_prepared) {
        m_settings->skins().add(previewSkin, m_skinFile);
        m_settings->SaveSetting(Settings::options, Settings::skinName, previewSkin);
        // The main window, looked at first, applies the chosen skin while it
        // loads; the windows made later take it as they are made.
        window(QStringLiteral("frmMain"));
        m_prepared = true;
    } else {
        mdlSkin::ApplySkin(*m_forms, m_skinFile);
    }
    // The functions menu takes the skin as it loads: once it is there, it
    // takes each new skin the same way, without being made again.
    if (frmMenu *menu = m_forms->loaded<frmMenu>())
        menu->Form_Load();
    return QString();
}

Form *SkinPreview::window(const QString &name)
{
    const FormEntry *entry = m_forms->entry(name);
    if (!entry)
        return nullptr;
    const bool made = isMade(name);
    Form *window = entry->form(*m_forms);
    if (!made)
        prepare(window);
    return window;
}

void SkinPreview::prepare(Form *window)
{
    // A solved example shows the answer and the steps in the skin's colours.
    if (auto *kvadro = qobject_cast<frmKvadro *>(window)) {
        typeInto(kvadro, "txtA", QStringLiteral("1"));
        typeInto(kvadro, "txtB", QStringLiteral("-5"));
        typeInto(kvadro, "txtC", QStringLiteral("6"));
        press(kvadro, "cmdMath");
    } else if (auto *graph = qobject_cast<frmGraph *>(window)) {
        typeInto(graph, "txtFormula", QStringLiteral("x^2-4"));
        press(graph, "cmdDraw");
    }
}

bool SkinPreview::isMade(const QString &name) const
{
    const FormEntry *entry = m_forms->entry(name);
    return entry && entry->loaded(*m_forms);
}

QPixmap SkinPreview::picture(const QString &name)
{
    Form *shown = window(name);
    return shown ? shown->grab() : QPixmap();
}

Form *SkinPreview::makeNextWindow()
{
    QStringList names = previewed();
    for (const FormEntry &entry : m_forms->inSkinOrder())
        names.append(entry.id());
    for (const QString &name : std::as_const(names)) {
        if (!isMade(name))
            return window(name);
    }
    return nullptr;
}

QList<TextContrast> SkinPreview::poorContrast(Form *window)
{
    // The about window keeps its own look whatever the skin.
    if (qobject_cast<frmAbout *>(window))
        return {};
    return PoorContrastTexts(window, 4.5);
}

QList<TextContrast> SkinPreview::poorContrast()
{
    QList<TextContrast> poor;
    for (Form *window : m_forms->loadedForms())
        poor += poorContrast(window);
    return poor;
}
