#include "app/frmmenu.h"

#include "core/settingsstore.h"
#include "skins/clsini.h"
#include "skins/ui/mdlskin.h"
#include "windows/activelabel.h"
#include "windows/appearance.h"
#include "windows/focusmark.h"
#include "windows/formregistry.h"
#include "windows/shellservice.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Between a link's focus frame and the menu's edge.
constexpr int menuMargin = 4;

} // namespace

frmMenu::frmMenu(FormRegistry &forms)
    : Form(forms, Frame::Thin)
{
    ui.setupUi(this);
    setFixedSize(size());
    setCentredOnFirstShow(false);

    lblLink = { ui.lblLink_0, ui.lblLink_1, ui.lblLink_2, ui.lblLink_3, ui.lblLink_4, ui.lblLink_5,
        ui.lblLink_6, ui.lblLink_7, ui.lblLink_8, ui.lblLink_9, ui.lblLink_10, ui.lblLink_11 };
    lblTree = { ui.lblTree_0, ui.lblTree_1, ui.lblTree_2, ui.lblTree_3, ui.lblTree_4, ui.lblTree_5,
        ui.lblTree_6 };

    Members members;
    for (ActiveLabel *link : lblLink) {
        link->adjustSize();
        members.links.append(link);
    }
    for (QLabel *heading : lblTree)
        heading->adjustSize();
    setMembers(members);
    // Every link fits the menu with its focus frame, whatever width the
    // installed font gives its caption.
    int wanted = width();
    for (ActiveLabel *link : lblLink) {
        link->adjustSize();
        wanted = std::max(wanted,
            link->geometry().right() + 1 + FocusMark::gap + FocusMark::thickness + menuMargin);
    }
    setFixedSize(wanted, height());

    for (int index = 0; index < int(lblLink.size()); ++index)
        connect(
            lblLink[index], &ActiveLabel::clicked, this, [this, index] { lblLink_Click(index); });

    // Tab goes through the links as the arrows do, top to bottom.
    const QList<ActiveLabel *> links = linksInOrder();
    for (ActiveLabel *link : links) {
        link->setKeyboardReachable(true);
        link->installEventFilter(this);
    }
    for (int index = 1; index < links.size(); ++index)
        setTabOrder(links[index - 1], links[index]);
}

QList<ActiveLabel *> frmMenu::linksInOrder() const
{
    QList<ActiveLabel *> links(lblLink.begin(), lblLink.end());
    std::stable_sort(links.begin(), links.end(),
        [](const ActiveLabel *a, const ActiveLabel *b) { return a->y() < b->y(); });
    return links;
}

void frmMenu::showAt(const QPoint &place, bool byKeyboard)
{
    move(place);
    show();
    raise();
    activateWindow();
    if (byKeyboard) {
        linksInOrder().first()->setFocus(Qt::TabFocusReason);
        return;
    }
    // The keys still reach the menu, and the first arrow marks a link.
    setFocus(Qt::OtherFocusReason);
    for (ActiveLabel *link : lblLink)
        link->setUnderlined(false);
}

void frmMenu::keyPressEvent(QKeyEvent *event)
{
    const QList<ActiveLabel *> links = linksInOrder();
    const int current = links.indexOf(qobject_cast<ActiveLabel *>(focusWidget()));
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        next = (current + 1) % links.size();
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        next = current <= 0 ? links.size() - 1 : current - 1;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = links.size() - 1;
        break;
    case Qt::Key_Escape:
        event->accept();
        Form_Deactivate();
        return;
    default:
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    links[next]->setFocus(Qt::TabFocusReason);
}

bool frmMenu::eventFilter(QObject *watched, QEvent *event)
{
    // The link the keyboard marks is underlined as the one under the pointer is.
    if (event->type() == QEvent::FocusIn) {
        if (auto *link = qobject_cast<ActiveLabel *>(watched))
            setOnlyUnderlined(link);
    }
    return Form::eventFilter(watched, event);
}

void frmMenu::Form_Load()
{
    SettingsStore &settings = forms().settings();
    if (TrimSpaces(
            settings.GetSetting(Settings::options, Settings::skinName, Settings::standardSkin))
        == Settings::standardSkin)
        return;
    const SkinState &state = forms().skinState();
    setBackColor(colorFromBgr(quint32(state.BackColor)));
    // An empty path clears the picture; one that does not load keeps it.
    QPixmap picture;
    if (mdlSkin::LoadSkinPicture(state.imgFon, picture))
        setBackgroundPicture(picture);
    for (ActiveLabel *link : lblLink)
        mdlSkin::setTextColor(link, state.ForeColor);
    for (QLabel *heading : lblTree)
        mdlSkin::setTextColor(heading, state.ForeColor);
}

void frmMenu::linkMouseMove(ActiveLabel *link)
{
    // The menu has no drag handles: only the links react to the pointer.
    setOnlyUnderlined(link);
}

void frmMenu::openLink(FormRegistry &forms, int index)
{
    if (index == calculatorLink)
        startCalculator(forms.shell());
    else if (const FormEntry *window = forms.atMenuLink(index))
        window->form(forms)->showModal();
}

void frmMenu::lblLink_Click(int index)
{
    FormRegistry &registry = forms();
    // Hiding takes the activation away, which closes the menu; the target
    // opens after that and the menu is gone once it returns.
    m_closing = true;
    registry.unload(this);
    openLink(registry, index);
}

void frmMenu::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        Form_Deactivate();
}

void frmMenu::Form_Deactivate()
{
    if (m_closing)
        return;
    m_closing = true;
    forms().unload(this);
}
