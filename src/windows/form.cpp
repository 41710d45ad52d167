/*
 * Gives every window its shared behaviour. The constructor picks the frame flags. setMembers()
 * then ties the declared members (title picture, drag handles, links, "0" boxes, Clear, Close,
 * default button) to this window's handlers and its event filter. Presses on the bare background
 * and on drag handles both go to dragPress(), dragMove() and dragRelease(), which share one drag
 * state. setVisible(), a private MappingWatch object and placeOnceMapped() work together to put a
 * newly shown window back where it was wanted once the window system has mapped it.
 */
#include "windows/form.h"

#include "windows/activelabel.h"
#include "windows/appearance.h"
#include "windows/desktopaddress.h"
#include "windows/formregistry.h"
#include "windows/standardpicture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <utility>

Form::Form(FormRegistry &forms, Frame frame)
    : QDialog(nullptr)
    , m_forms(forms)
    , m_frame(frame)
{
    // CustomizeWindowHint switches off the default decorations, so only the hints added below
    // remain: a caption with just a close button for Captioned, and no decoration at all for the
    // other frames.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (frame == Frame::Captioned)
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    // Auto-fill paints the palette's Window colour behind the children, so setBackColor() alone
    // changes what the bare background shows.
    setAutoFillBackground(true);
    // Tracking delivers pointer moves while no button is held, which backgroundMouseMove() needs
    // to drop link underlines.
    setMouseTracking(true);
    setSizeGripEnabled(false);
}

Form::~Form() = default;

// Example: boxes {a, b} with answer c give clearTargets {a, b, c}, so Clear sets a and b to "0"
// and empties c, and a and b also become "0" placeholders.
Form::Members Form::Members::solving(QLabel *titlePicture, const QList<QLineEdit *> &boxes,
    QLabel *answer, QAbstractButton *solve, QAbstractButton *clear, QAbstractButton *exit)
{
    Members members;
    members.titlePicture = titlePicture;
    members.zeroBoxes = boxes;
    for (QLineEdit *box : boxes)
        members.clearTargets << box;
    members.clearTargets << answer;
    members.clearButton = clear;
    members.closeButton = exit;
    members.defaultButton = solve;
    return members;
}

void Form::setMembers(const Members &members)
{
    m_members = members;
    applyDesignFonts(this);

    if (QLabel *title = m_members.titlePicture) {
        // The standard title strip, unless the window's form names its own.
        if (title->pixmap().isNull())
            title->setPixmap(standardPicture(QStringLiteral("pictures/title")));
        title->setScaledContents(true);
        // A title that the form already listed as a handle is not listed a second time.
        if (!m_members.dragHandles.contains(title))
            m_members.dragHandles.prepend(title);
    }
    // A handle passes its presses and moves on to the window.
    for (QWidget *handle : std::as_const(m_members.dragHandles)) {
        handle->setMouseTracking(true);
        handle->installEventFilter(this);
    }
    for (ActiveLabel *link : std::as_const(m_members.links)) {
        // Each link's own moved signal goes through the virtual linkMouseMove(), which a window
        // may override.
        connect(link, &ActiveLabel::moved, this, [this, link] { linkMouseMove(link); });
    }
    // The filter empties a "0" box when it gets the focus and puts "0" back when the box loses the
    // focus empty.
    for (QLineEdit *box : std::as_const(m_members.zeroBoxes))
        box->installEventFilter(this);
    if (m_members.clearButton)
        connect(m_members.clearButton, &QAbstractButton::clicked, this, &Form::cmdClear_Click);
    if (m_members.closeButton)
        connect(m_members.closeButton, &QAbstractButton::clicked, this, &Form::cmdClose_Click);
    // Only a QPushButton has a default state; any other kind of button given here gets no Enter
    // behaviour from this call.
    if (auto *button = qobject_cast<QPushButton *>(m_members.defaultButton))
        button->setDefault(true);
}

void Form::showModal()
{
    // exec() runs its own loop and returns once the dialog is hidden, which Close and closeEvent()
    // both do.
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Form::setBackColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

QColor Form::backColor() const
{
    return palette().color(QPalette::Window);
}

void Form::setBackgroundPicture(const QPixmap &picture)
{
    // Picture and image exclude each other: whichever was set last is drawn, and an image is
    // turned into a pixmap only in paintEvent().
    m_backgroundImage = QImage();
    m_backgroundPicture = picture;
    update();
}

void Form::setBackgroundPicture(const QImage &picture)
{
    m_backgroundImage = picture;
    m_backgroundPicture = QPixmap();
    update();
}

QPixmap Form::backgroundPicture() const
{
    // For an image, this converts the whole image, not only the part that paintEvent() shows.
    return m_backgroundImage.isNull() ? m_backgroundPicture : QPixmap::fromImage(m_backgroundImage);
}

void Form::cmdClear_Click()
{
    for (QWidget *target : std::as_const(m_members.clearTargets)) {
        // Targets that are neither boxes nor labels are left as they are.
        if (auto *box = qobject_cast<QLineEdit *>(target))
            box->setText(QStringLiteral("0"));
        else if (auto *label = qobject_cast<QLabel *>(target))
            label->clear();
    }
}

void Form::cmdClose_Click()
{
    hide();
}

void Form::backgroundMouseMove(Qt::MouseButtons)
{
    // Any move over the background clears every underline; a move over a link underlines it again
    // through setOnlyUnderlined().
    for (ActiveLabel *link : std::as_const(m_members.links))
        link->setUnderlined(false);
}

void Form::linkMouseMove(ActiveLabel *link)
{
    setOnlyUnderlined(link);
}

void Form::setOnlyUnderlined(ActiveLabel *link)
{
    link->setUnderlined(true);
    for (ActiveLabel *other : std::as_const(m_members.links)) {
        if (other != link)
            other->setUnderlined(false);
    }
}

void Form::openAddress(const QString &address)
{
    openDesktopAddress(m_forms.shell(), m_forms.dialogs(), this, address);
}

void Form::focusKeepingText(QLineEdit *box)
{
    // Kept until the box has the focus: a window that is not active gets
    // it only when it is activated.
    m_keepsTextOnFocus = box->hasFocus() ? nullptr : box;
    box->setFocus();
    box->selectAll();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // The static_cast is only reached after isWidgetType() has confirmed the object is a widget.
    if (watched->isWidgetType()
        && m_members.dragHandles.contains(static_cast<QWidget *>(watched))) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            dragPress(static_cast<QMouseEvent *>(event));
            // Returning true consumes the event, so the handle itself never acts on a press, move
            // or release.
            return true;
        case QEvent::MouseMove:
            dragMove(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            dragRelease(static_cast<QMouseEvent *>(event));
            return true;
        default:
            break;
        }
    }
    // The kept-text check comes first, so a box sent there by focusKeepingText() keeps its "0".
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        // A box holds "0" until the user types; only these exact texts count.
        if (event->type() == QEvent::FocusIn && box == m_keepsTextOnFocus)
            m_keepsTextOnFocus = nullptr;
        else if (event->type() == QEvent::FocusIn && box->text() == QLatin1String("0"))
            box->clear();
        else if (event->type() == QEvent::FocusOut && box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    }
    // Events not consumed above still reach the watched object.
    return QDialog::eventFilter(watched, event);
}

bool Form::isBackground(const QPoint &position) const
{
    // Only the bare window: a label or any other control over the background
    // has events of its own.
    return childAt(position) == nullptr;
}

void Form::dragPress(QMouseEvent *event)
{
    m_dragging = true;
    // Global positions are used because the window moves under the pointer; local positions would
    // shift along with it.
    m_dragStartPointer = event->globalPosition().toPoint();
    m_dragStartWindow = pos();
    event->accept();
}

void Form::dragMove(QMouseEvent *event)
{
    backgroundMouseMove(event->buttons());
    // Only the left button alone drags; the window follows the pointer exactly.
    if (m_dragging && event->buttons() == Qt::LeftButton)
        move(m_dragStartWindow + event->globalPosition().toPoint() - m_dragStartPointer);
    event->accept();
}

void Form::dragRelease(QMouseEvent *event)
{
    // The drag ends only when no button is held any more, so releasing one of two held buttons
    // keeps it going.
    if (event->buttons() == Qt::NoButton)
        m_dragging = false;
    event->accept();
}

void Form::mousePressEvent(QMouseEvent *event)
{
    // A press that a child passed on, rather than one on the bare background, cancels any drag.
    if (isBackground(event->position().toPoint()))
        dragPress(event);
    else
        m_dragging = false;
    event->accept();
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the press decides: moves come from the grab.
    const bool held = event->buttons() != Qt::NoButton;
    // While a button is held, Qt sends moves to the widget that got the press, so the m_dragging
    // state set at the press decides. With no button held, only a pointer over the bare background
    // counts.
    if (held ? m_dragging : isBackground(event->position().toPoint()))
        dragMove(event);
    event->accept();
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    dragRelease(event);
}

void Form::paintEvent(QPaintEvent *event)
{
    // The base call runs first, so the picture is drawn over it, at its own size from the top-left
    // corner.
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (!m_backgroundImage.isNull()) {
        // The part of the picture the window shows; again when it grows.
        const QSize shown = m_backgroundImage.size().boundedTo(size());
        if (m_backgroundPicture.width() < shown.width()
            || m_backgroundPicture.height() < shown.height())
            m_backgroundPicture
                = QPixmap::fromImage(m_backgroundImage.copy(QRect(QPoint(), shown)));
    }
    if (!m_backgroundPicture.isNull())
        painter.drawPixmap(0, 0, m_backgroundPicture);
    if (m_frame == Frame::Thin) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // The rectangle is shrunk by one because a one-pixel pen on drawRect covers one pixel more
        // in each direction.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::HelpContents) || event->key() == Qt::Key_F1) {
        // The focused control is passed so that a panel with its own "helpSection" property leads
        // to its own section.
        m_forms.showHelp(focusWidget() ? focusWidget() : this);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc presses the cancel button, or else the button that closes the
        // window; a window with neither ignores it.
        QAbstractButton *cancel
            = m_members.cancelButton ? m_members.cancelButton : m_members.closeButton;
        if (cancel && cancel->isEnabled() && cancel->isVisible())
            cancel->click();
        // Esc is consumed even when no button acts on it, so QDialog's own Esc handling (reject)
        // never runs.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

namespace {

// Tells when the window system has put a window on the screen. An object of
// its own, so that the windows' own event filters never see the window's events.
class MappingWatch : public QObject
{
public:
    MappingWatch(std::function<void()> mapped, QObject *parent)
        : QObject(parent)
        , m_mapped(std::move(mapped))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every exposure calls the callback, but placeOnceMapped() acts only on the first one
        // after a show.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            m_mapped();
        // Returning false lets the window go on handling its own events.
        return false;
    }

private:
    std::function<void()> m_mapped;
};

} // namespace

QPoint Form::centredPosition() const
{
    // The window may have no screen yet; in that case the primary screen is used, and with no
    // screen at all the window stays where it is.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    const QRect available = screen->availableGeometry();
    // Example: an available area of 1920×1040 at (0, 0) has its centre at (959, 519), so a 400×300
    // window goes to (759, 369).
    return available.center() - QPoint(width() / 2, height() / 2);
}

void Form::setVisible(bool visible)
{
    // Hiding, or showing a window that is already visible, passes straight through; only a change
    // from hidden to shown is placed.
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    // Put before the window exists on the screen, so that it is mapped there.
    if (!m_shownBefore && m_centreOnFirstShow)
        move(centredPosition());
    // This is the position at show time: centred on the first show, otherwise wherever the window
    // was last left.
    m_wantedPosition = pos();
    m_placePending = true;
    QDialog::setVisible(true);
    if (QWindow *window = windowHandle()) {
        if (!m_mappingWatch)
            m_mappingWatch = new MappingWatch([this] { placeOnceMapped(); }, this);
        // Removing the filter first keeps a single install of the watch on the window handle
        // across repeated shows.
        window->removeEventFilter(m_mappingWatch);
        window->installEventFilter(m_mappingWatch);
        // Already mapped (a platform that shows at once): placed now.
        if (window->isExposed())
            placeOnceMapped();
    }
}

void Form::placeOnceMapped()
{
    if (!m_placePending)
        return;
    // The flag is cleared first, so later exposures, such as the window being uncovered, never
    // move it back.
    m_placePending = false;
    if (pos() != m_wantedPosition)
        move(m_wantedPosition);
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show gives the focus to the first control; later shows keep whatever had the
    // focus before.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    focusFirstControl();
}

void Form::focusFirstControl()
{
    // The walk starts at the window and stops when the focus chain comes back to it, so a window
    // with no tab-focusable, enabled, visible control changes nothing.
    QWidget *candidate = this;
    do {
        candidate = candidate->nextInFocusChain();
        if (candidate != this && candidate->isVisibleTo(this) && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
    } while (candidate != this);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing by the window manager only hides the window, like Close.
    hide();
    // Ignoring the event keeps the window open, so the window stays for the registry to unload it
    // later.
    event->ignore();
}
