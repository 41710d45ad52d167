#include "solution/ui/solutionview.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

int availableWindowHeight(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int frame = window->frameGeometry().height() - window->height();
    return screen->availableGeometry().height() - std::max(frame, 0);
}

int growWindowTo(QWidget *window, int wanted, int least)
{
    const int height = std::max(least, std::min(wanted, availableWindowHeight(window)));
    window->setFixedSize(window->width(), height);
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
    // The space under the list as the shown window has it.
    const int listBottom = list->y() + list->height();
    const int below = std::max(0, std::max(window->height(), shownHeight) - listBottom);
    int content = 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row)
        content += list->sizeHintForRow(row);
    if (list->sizeHintForColumn(0) > list->width() - 2 * list->frameWidth())
        content += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int height = growWindowTo(window, list->y() + content + below, shownHeight);
    list->resize(list->width(), height - below - list->y());
    if (list->count() > 0)
        list->scrollToItem(list->item(list->count() - 1));
}
