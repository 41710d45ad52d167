/*
 * Helpers for windows that show a solution as lines. drawnStep rewrites a step so that a line
 * breaks only at plain spaces, and the delegate applies it to each item a list draws. growWindowTo
 * and showWholeList make a window tall enough for its list, within the screen's available height.
 * showWholeList moves the controls under the list along with its bottom edge, and shortens the
 * list again if they then no longer fit.
 */
#include "solution/ui/solutionview.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

bool isSign(QChar c)
{
    // Anything that is neither a letter, a digit nor a space counts as a sign, so brackets and
    // punctuation count too.
    return !c.isLetterOrNumber() && !c.isSpace();
}

class SpacesOnlyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the drawn text changes; the item's own data keeps the original step.
        option->text = drawnStep(option->text);
    }
};

} // namespace

QString drawnStep(const QString &step)
{
    // The signs between the terms and sides of a formula, written with a
    // space either side.
    static const QString spacedSigns = QStringLiteral("−+=·±<>≤≥≠≈:/");
    const QChar space(QLatin1Char(' '));
    const QChar noBreak(0x00A0);
    const QChar joiner(0x2060);
    QString line = step;
    for (qsizetype i = 0; i + 2 < line.size(); ++i) {
        // A listed sign with a space on each side gets no-break spaces instead, so "x + 1" cannot
        // break around the plus.
        if (line[i] == space && line[i + 2] == space && spacedSigns.contains(line[i + 1])) {
            line[i] = noBreak;
            line[i + 2] = noBreak;
        }
    }
    QString drawn;
    drawn.reserve(line.size() + line.size() / 4);
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A word joiner goes between two neighbouring non-space characters when either of them is
        // a sign, so no break falls inside "(x−1)". A high surrogate is never separated from its
        // pair.
        if (i > 0 && !line[i - 1].isSpace() && !line[i].isSpace()
            && (isSign(line[i - 1]) || isSign(line[i])) && !line[i - 1].isHighSurrogate())
            drawn += joiner;
        drawn += line[i];
    }
    return drawn;
}

void wrapAtSpacesOnly(QListWidget *list)
{
    list->setItemDelegate(new SpacesOnlyDelegate(list));
}

int availableWindowHeight(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // The frame's height is the framed height minus the inner height, clamped at zero.
    const int frame = window->frameGeometry().height() - window->height();
    return screen->availableGeometry().height() - std::max(frame, 0);
}

int growWindowTo(QWidget *window, int wanted, int least)
{
    // The wanted height is capped by the screen but never falls below least. For example, wanted
    // 900, available 700 and least 400 give 700.
    const int height = std::max(least, std::min(wanted, availableWindowHeight(window)));
    window->setFixedSize(window->width(), height);
    // If a shown window's frame now runs past the screen's bottom, the window moves up by the
    // overhang, but not above the screen's top.
    if (window->isVisible()) {
        const QScreen *screen = window->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        const int overhang = window->frameGeometry().bottom() - area.bottom();
        if (screen && overhang > 0)
            window->move(window->x(), std::max(area.top(), window->y() - overhang));
    }
    return height;
}

void showWholeList(QWidget *window, QListWidget *list, int shownHeight)
{
    // What stands under the list (the legend of signs) moves with its bottom.
    const int listBottom = list->y() + list->height();
    QList<QWidget *> beneath;
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != list && !child->isWindow() && child->y() >= listBottom)
            beneath << child;
    }
    // The space under the list as the shown window has it.
    const int below = std::max(0, std::max(window->height(), shownHeight) - listBottom);
    int content = 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row)
        content += list->sizeHintForRow(row);
    // A row wider than the list's inner width adds room for the horizontal scroll bar.
    if (list->sizeHintForColumn(0) > list->width() - 2 * list->frameWidth())
        content += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    int height = growWindowTo(window, list->y() + content + below, shownHeight);
    list->resize(list->width(), height - below - list->y());
    // How far the list's bottom moved; each control beneath shifts by the same amount. lowest
    // keeps a margin of 4 under the lowest of them.
    const int moved = list->y() + list->height() - listBottom;
    int lowest = 0;
    for (QWidget *child : std::as_const(beneath)) {
        child->move(child->x(), child->y() + moved);
        lowest = std::max(lowest, child->y() + child->height() + 4);
    }
    if (lowest > height) {
        // The window grows for what moved under the list; where the screen
        // is too low for it, the list gives up the room.
        height = growWindowTo(window, lowest, shownHeight);
        const int missing = lowest - height;
        if (missing > 0) {
            list->resize(list->width(), list->height() - missing);
            for (QWidget *child : std::as_const(beneath))
                child->move(child->x(), child->y() - missing);
        }
    }
    // The last row is scrolled into view, so the list's end shows even when the list is shorter
    // than its content.
    if (list->count() > 0)
        list->scrollToItem(list->item(list->count() - 1));
}
