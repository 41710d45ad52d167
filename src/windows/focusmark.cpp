#include "windows/focusmark.h"

#include "core/luminance.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QSplitter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char *const frameName = "focusMark";

// The frame itself: a ring painted at the edge of a widget that lies over
// the control's surroundings and lets every pointer event through.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QLatin1String(frameName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // Not a control: it takes no focus, not even when asked to.
        setFocusPolicy(Qt::NoFocus);
        setEnabled(false);
    }

    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int t = FocusMark::thickness;
        painter.fillRect(0, 0, width(), t, colour);
        painter.fillRect(0, height() - t, width(), t, colour);
        painter.fillRect(0, t, t, height() - 2 * t, colour);
        painter.fillRect(width() - t, t, t, height() - 2 * t, colour);
    }
};

// Every window of the program, its message boxes and file dialogs too; not
// the pop-ups of a drop-down list or a menu, which mark their own row.
bool marksFocusIn(const QWidget *window)
{
    return window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

// The parts of ring that a frame of its size covers: the band of its
// thickness along the four edges, as rectangles that do not overlap.
QList<QRect> bandOf(const QRect &ring)
{
    const int t = FocusMark::thickness;
    const int across = std::min(t, ring.height());
    QList<QRect> sides { QRect(ring.left(), ring.top(), ring.width(), across) };
    const int bottom = std::max(across, ring.height() - t);
    if (bottom < ring.height())
        sides << QRect(ring.left(), ring.top() + bottom, ring.width(), ring.height() - bottom);
    const int middle = bottom - across;
    if (middle > 0) {
        if (ring.width() <= 2 * t) {
            sides << QRect(ring.left(), ring.top() + across, ring.width(), middle);
        } else {
            sides << QRect(ring.left(), ring.top() + across, t, middle)
                  << QRect(ring.right() - t + 1, ring.top() + across, t, middle);
        }
    }
    return sides;
}

// The luminance of every pixel a frame at ring will lie on: parent as drawn
// under the frame's band without the frame; past the edge of parent, its
// background. The band is drawn one side at a time, so that what it encloses
// (a whole text box, say) is neither drawn nor stored.
std::vector<double> bandLuminances(QWidget *parent, const QRect &ring)
{
    const QColor background = parent->palette().color(parent->backgroundRole());
    std::vector<double> values;
    for (const QRect &side : bandOf(ring)) {
        QImage under(side.size(), QImage::Format_RGB32);
        under.fill(background);
        parent->render(&under, QPoint(), QRegion(side));
        for (int y = 0; y < under.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(under.constScanLine(y));
            for (int x = 0; x < under.width(); ++x)
                values.push_back(RelativeLuminance(line[x]));
        }
    }
    return values;
}

// The widget the frame of control lies in: the control's parent, unless
// that takes every child widget it gets into its layout (a splitter makes a
// pane of it); then the nearest widget above that does not. Nothing where
// there is none inside the window.
QWidget *frameHost(QWidget *control)
{
    QWidget *host = control->parentWidget();
    while (host && qobject_cast<QSplitter *>(host))
        host = host->isWindow() ? nullptr : host->parentWidget();
    return host;
}

} // namespace

FocusMark::FocusMark(QApplication &app)
    : QObject(&app)
{
    connect(
        &app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

QWidget *FocusMark::frameIn(const QWidget *window)
{
    const auto frames = window->findChildren<QWidget *>(QLatin1String(frameName));
    for (QWidget *frame : frames) {
        if (frame->isVisible())
            return frame;
    }
    return nullptr;
}

namespace {

// The luminance of every pixel of under where mask is light (of every pixel
// without a mask), worked out once for all the candidate colours.
std::vector<double> luminancesUnder(const QImage &under, const QImage &mask)
{
    const QImage pixels = under.convertToFormat(QImage::Format_RGB32);
    const QImage lightness
        = mask.isNull() ? QImage() : mask.convertToFormat(QImage::Format_Grayscale8);
    std::vector<double> values;
    values.reserve(std::size_t(pixels.width()) * std::size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        const uchar *light = lightness.isNull() ? nullptr : lightness.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            if (!light || light[x] >= 128)
                values.push_back(RelativeLuminance(line[x]));
        }
    }
    return values;
}

// The luminance of every pixel of under that a frame of under's size covers:
// the band of its thickness along the four edges, read without a mask.
std::vector<double> ringLuminances(const QImage &under)
{
    const QImage pixels = under.convertToFormat(QImage::Format_RGB32);
    const int t = FocusMark::thickness;
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<double> values;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        const bool across = y < t || y >= height - t || width <= 2 * t;
        for (int x = 0; x < width; ++x) {
            if (!across && x == t)
                x = std::max(t, width - t); // past the inside, which the frame leaves clear
            values.push_back(RelativeLuminance(line[x]));
        }
    }
    return values;
}

double contrastOf(const std::vector<double> &luminances, const QColor &colour)
{
    if (luminances.empty())
        return 21;
    const double mark = RelativeLuminance(colour.rgb());
    std::vector<double> ratios;
    ratios.reserve(luminances.size());
    for (double luminance : luminances)
        ratios.push_back(LuminanceRatio(mark, luminance));
    // Nine in ten: a few pixels of a picture or of a neighbouring control
    // under the frame do not decide its colour.
    const auto tenth = ratios.begin() + std::ptrdiff_t(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

// The colour standingOut chooses, with its contrast.
std::pair<QColor, double> bestOf(
    const std::vector<double> &luminances, const QList<QColor> &candidates)
{
    QColor best;
    double bestContrast = 0;
    for (const QColor &candidate : candidates) {
        const double contrast = contrastOf(luminances, candidate);
        if (contrast >= 4.5)
            return { candidate, contrast };
        if (contrast > bestContrast) {
            bestContrast = contrast;
            best = candidate;
        }
    }
    return { best, bestContrast };
}

} // namespace

double FocusMark::contrastAgainst(const QImage &under, const QImage &mask, const QColor &colour)
{
    return contrastOf(luminancesUnder(under, mask), colour);
}

QColor FocusMark::standingOut(const QImage &under, const QList<QColor> &candidates)
{
    return bestOf(ringLuminances(under), candidates).first;
}

void FocusMark::follow(QWidget *now)
{
    // The frame marks controls; it is never one to be marked.
    if (now && now == m_frame)
        return;
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = nullptr;
    if (now && !now->isWindow() && now->parentWidget() && marksFocusIn(now->window())) {
        m_control = now;
        now->installEventFilter(this);
    }
    place();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusMark::place()
{
    QWidget *control = m_control;
    QWidget *parent = control ? frameHost(control) : nullptr;
    if (!control || !parent || !control->isVisible()) {
        if (m_frame)
            m_frame->hide();
        return;
    }
    if (!m_frame || m_frame->parentWidget() != parent) {
        delete m_frame.data();
        m_frame = new FocusFrame(parent);
    }
    auto *frame = static_cast<FocusFrame *>(m_frame.data());
    frame->hide();
    const QColor text = parent->palette().color(parent->foregroundRole());
    // Light and dark colours for plain backgrounds; vivid ones of middle
    // lightness for a frame that crosses both, such as the bar of a fraction.
    const QList<QColor> candidates { text, Qt::white, Qt::black, QColor(0xFF, 0xD8, 0x00),
        QColor(0x00, 0x33, 0xCC), QColor(0xFF, 0x33, 0x00), QColor(0xE0, 0x00, 0xE0) };
    // Around the control; where its neighbours stand too close for that to
    // stand out, on its own edge.
    const int outset = thickness + gap;
    const QRect spot(control->mapTo(parent, QPoint()), control->size());
    const QRect around = spot.adjusted(-outset, -outset, outset, outset);
    QRect ring = around;
    const auto [aroundColour, contrast] = bestOf(bandLuminances(parent, around), candidates);
    QColor colour = aroundColour;
    if (contrast < 3) {
        // Inside the control's own one-pixel border: on its face or field.
        const QRect edge = spot.adjusted(1, 1, -1, -1);
        const auto [edgeColour, edgeContrast] = bestOf(bandLuminances(parent, edge), candidates);
        if (edgeContrast > contrast) {
            ring = edge;
            colour = edgeColour;
        }
    }
    frame->colour = colour;
    frame->setGeometry(ring);
    frame->raise();
    frame->show();
}
