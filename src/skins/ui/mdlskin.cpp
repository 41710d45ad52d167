#include "skins/ui/mdlskin.h"

#include "app/appearance.h"
#include "app/formregistry.h"
#include "app/frmmain.h"
#include "app/frmresult.h"
#include "core/settingsstore.h"
#include "geometry/ui/frmdrob.h"
#include "geometry/ui/frmdrob2.h"
#include "geometry/ui/frmpifagor.h"
#include "geometry/ui/frmploshad.h"
#include "graph/ui/frmgraph.h"
#include "skins/clsini.h"
#include "skins/skinfile.h"
#include "skins/ui/frmskin.h"
#include "solvers/ui/frmbikvadro.h"
#include "solvers/ui/frmkvadro.h"
#include "solvers/ui/frmlinee.h"
#include "solvers/ui/frmsystem.h"

#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>

#include <initializer_list>
#include <optional>

namespace {

// A skin picture is at most a window's background; anything larger is no
// picture of a skin and is not decoded at all.
constexpr int largestPictureSide = 4096;
constexpr int pictureAllocationLimitMb = 128;

bool isReadableFormat(const QByteArray &format)
{
    static const QList<QByteArray> formats = { "bmp", "gif", "png", "jpeg", "jpg" };
    return formats.contains(format.toLower());
}

bool isTextBox(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control)
        || qobject_cast<const QAbstractScrollArea *>(control);
}

// The pictures and colours of one skin application; each picture file is
// read once however many windows show it.
class SkinLook
{
public:
    explicit SkinLook(const SkinState &state)
        : state(state)
    {
    }

    const SkinState &state;

    // The window's background colour, background picture and title picture.
    void window(Form *form)
    {
        form->setBackColor(colorFromBgr(quint32(state.BackColor)));
        QPixmap loaded;
        if (load(state.imgFon, loaded))
            form->setBackgroundPicture(loaded);
        if (form->titlePicture())
            picture(form->titlePicture(), state.imgMain);
    }

    // A picture that does not load leaves the control's picture alone.
    void picture(QLabel *control, const QString &path)
    {
        QPixmap loaded;
        if (control && load(path, loaded))
            control->setPixmap(loaded);
    }

    void textColors(QWidget *window, std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            mdlSkin::setTextColor(
                window->findChild<QWidget *>(QLatin1String(name)), state.ForeColor);
    }

    void backColors(QWidget *window, std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            mdlSkin::setBackColor(
                window->findChild<QWidget *>(QLatin1String(name)), state.BackColor);
    }

    // Elements first to last of a control array ("lblInfo_0" ...).
    void arrayTextColors(QWidget *window, const char *array, int first, int last)
    {
        for (int index = first; index <= last; ++index) {
            const QString name = QLatin1String(array) + QLatin1Char('_') + QString::number(index);
            mdlSkin::setTextColor(window->findChild<QWidget *>(name), state.ForeColor);
        }
    }

private:
    bool load(const QString &path, QPixmap &picture)
    {
        auto known = m_pictures.find(path);
        if (known == m_pictures.end()) {
            QPixmap loaded;
            const bool ok = mdlSkin::LoadSkinPicture(path, loaded);
            known = m_pictures.insert(path, ok ? std::optional<QPixmap>(loaded) : std::nullopt);
        }
        if (!known.value())
            return false;
        picture = *known.value();
        return true;
    }

    QHash<QString, std::optional<QPixmap>> m_pictures;
};

// One row of the skin table: what a skin sets in one window besides its
// background and title picture.
using WindowSkin = void (*)(FormRegistry &forms, SkinLook &look);

// A window whose labels lblInfo_0 to lblInfo_<lastInfo> take the text colour.
template <class Window> Window *skinWithInfo(FormRegistry &forms, SkinLook &look, int lastInfo)
{
    Window *window = forms.form<Window>();
    look.window(window);
    look.arrayTextColors(window, "lblInfo", 0, lastInfo);
    return window;
}

// The equation windows: the graph link, the short answer and the labels.
template <class Window> void skinEquation(FormRegistry &forms, SkinLook &look, int lastInfo)
{
    Window *window = forms.form<Window>();
    look.window(window);
    look.textColors(window, { "cmdGraph", "lblMath" });
    look.arrayTextColors(window, "lblInfo", 0, lastInfo);
}

void skinBikvadro(FormRegistry &forms, SkinLook &look)
{
    skinEquation<frmBikvadro>(forms, look, 8);
}

void skinDrob(FormRegistry &forms, SkinLook &look)
{
    skinWithInfo<frmDrob>(forms, look, 4);
}

void skinDrob2(FormRegistry &forms, SkinLook &look)
{
    skinWithInfo<frmDrob2>(forms, look, 4);
}

void skinGraph(FormRegistry &forms, SkinLook &look)
{
    frmGraph *window = forms.form<frmGraph>();
    look.window(window);
    look.backColors(window, { "Frame1" });
    look.arrayTextColors(window, "lblInfo", 0, 11);
}

void skinKvadro(FormRegistry &forms, SkinLook &look)
{
    skinEquation<frmKvadro>(forms, look, 7);
}

void skinLinee(FormRegistry &forms, SkinLook &look)
{
    skinEquation<frmLinee>(forms, look, 4);
}

void skinMain(FormRegistry &forms, SkinLook &look)
{
    frmMain *window = forms.form<frmMain>();
    Ui::frmMain &ui = window->ui;
    const SkinState &state = look.state;
    look.window(window);
    look.picture(ui.imgSubMain, state.imgSubMain);
    look.textColors(window, { "lblStatus", "lblTime" });
    look.picture(ui.a1, state.a1);
    look.picture(ui.a2, state.a2);
    look.picture(ui.a3, state.a3);
    look.picture(ui.i1, state.i1);
    look.picture(ui.i2, state.i2);
    look.picture(ui.i3, state.i3);
    look.picture(ui.s1, state.s1);
    look.picture(ui.s2, state.s2);
    look.picture(ui.s3, state.s3);
    look.backColors(window, { "txtInfo" });
    look.textColors(window, { "txtInfo" });
    look.backColors(window, { "pict" });
    ui.imgEnd->setPixmap(ui.a3->pixmap());
    ui.imgHelp->setPixmap(ui.a2->pixmap());
    ui.imgWS->setPixmap(ui.a1->pixmap());
}

void skinPifagor(FormRegistry &forms, SkinLook &look)
{
    frmPifagor *window = forms.form<frmPifagor>();
    look.window(window);
    look.textColors(window, { "lblDano1", "lblDano2", "lblMath" });
    look.textColors(window, { "chkPif1", "chkPif2" });
    look.backColors(window, { "chkPif1", "chkPif2" });
    look.arrayTextColors(window, "lblInfo", 0, 1);
    look.backColors(window, { "fmDano" });
    look.textColors(window, { "fmDano" });
}

void skinPloshad(FormRegistry &forms, SkinLook &look)
{
    frmPloshad *window = forms.form<frmPloshad>();
    look.window(window);
    look.textColors(window, { "o1", "o2", "o3", "s1", "s2" });
    look.backColors(window, { "ram_0" });
    look.textColors(window, { "ram_0" });
    look.backColors(window, { "ram_1" });
    look.textColors(window, { "ram_1" });
    look.textColors(window, { "lblMath" });
    look.arrayTextColors(window, "lblInfo", 0, 0);
    look.textColors(window, { "m1", "m2", "m3" });
    look.backColors(window, { "o1", "o2", "o3", "s1", "s2" });
}

void skinSkin(FormRegistry &forms, SkinLook &look)
{
    skinWithInfo<frmSkin>(forms, look, 3);
}

void skinSystem(FormRegistry &forms, SkinLook &look)
{
    frmSystem *window = forms.form<frmSystem>();
    look.window(window);
    look.textColors(window, { "lblMath" });
    look.arrayTextColors(window, "lblInfo", 0, 10);
}

void skinResult(FormRegistry &forms, SkinLook &look)
{
    skinWithInfo<frmResult>(forms, look, 0);
}

// The windows in the order the skin is applied to them.
const WindowSkin windowSkins[] = {
    skinBikvadro,
    skinDrob,
    skinDrob2,
    skinGraph,
    skinKvadro,
    skinLinee,
    skinMain,
    skinPifagor,
    skinPloshad,
    skinSkin,
    skinSystem,
    skinResult,
};

} // namespace

namespace mdlSkin {

void setTextColor(QWidget *control, qint32 color)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(
        isTextBox(control) ? QPalette::Text : QPalette::WindowText, colorFromBgr(quint32(color)));
    control->setPalette(palette);
}

void setBackColor(QWidget *control, qint32 color)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    if (isTextBox(control)) {
        palette.setColor(QPalette::Base, colorFromBgr(quint32(color)));
    } else {
        // Switches fill their background with the button colour.
        palette.setColor(QPalette::Window, colorFromBgr(quint32(color)));
        palette.setColor(control->backgroundRole(), colorFromBgr(quint32(color)));
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

bool LoadSkinPicture(const QString &path, QPixmap &picture)
{
    if (path.isEmpty()) {
        picture = QPixmap();
        return true;
    }
    // The path of a key the skin lacks ends in the missing-value text.
    if (path.contains(QChar(u'\0')))
        return false;
    const QString local = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A folder, a device or a pipe is never read.
    if (!QFileInfo(local).isFile())
        return false;
    QImageReader::setAllocationLimit(pictureAllocationLimitMb);
    QImageReader reader(local);
    if (!isReadableFormat(reader.format()))
        return false;
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > largestPictureSide || size.height() > largestPictureSide)
        return false;
    QImage image;
    if (!reader.read(&image))
        return false;
    picture = QPixmap::fromImage(image);
    return !picture.isNull();
}

void ApplySkin(FormRegistry &forms, const QString &path)
{
    SkinState &state = forms.skinState();
    // A skin file that cannot be read whole is no skin: the look stays.
    if (!ReadSkinFile(path, state))
        return;
    SkinLook look(state);
    for (WindowSkin skin : windowSkins)
        skin(forms, look);
}

void appendSkinName(QListWidget *lstSkins, const QString &name)
{
    const qsizetype end = name.indexOf(QChar(u'\0'));
    auto *item = new QListWidgetItem(end < 0 ? name : name.left(end));
    item->setData(Qt::UserRole, name);
    lstSkins->addItem(item);
}

void RegisterSkin(SettingsStore &settings, const QString &path, QListWidget *lstSkins)
{
    clsINI ini;
    ini.FileName(path);
    const QString name = ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName"));
    settings.SaveSetting(Settings::skins, name, path);
    appendSkinName(lstSkins, name);
}

void LoadSkinList(SettingsStore &settings, QListWidget *lstSkins)
{
    const SettingsStore::Entries skins = settings.GetAllSettings(Settings::skins);
    for (const auto &skin : skins) {
        clsINI ini;
        ini.FileName(skin.second);
        appendSkinName(lstSkins, ini.Value(QStringLiteral("Main"), QStringLiteral("SkinName")));
    }
}

} // namespace mdlSkin
