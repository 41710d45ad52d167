/*
 * Lists every window of the program once, with its menu link, unload place and skin place, and
 * derives from this one table the lookups the registry uses: the windows in unload order, those in
 * skin order, and the window behind a menu link. Each entry carries functions that create or find
 * its window through the registry's templates. A negative place leaves a window out of that order.
 */
#include "app/windowlist.h"

#include "app/frmabout.h"
#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "geometry/ui/frmdrob.h"
#include "geometry/ui/frmdrob2.h"
#include "geometry/ui/frmpifagor.h"
#include "geometry/ui/frmploshad.h"
#include "graph/ui/frmgraph.h"
#include "skins/ui/frmskin.h"
#include "solution/ui/frmresult.h"
#include "solvers/ui/frmbikvadro.h"
#include "solvers/ui/frmkvadro.h"
#include "solvers/ui/frmlinee.h"
#include "solvers/ui/frmsystem.h"
#include "windows/formregistry.h"

#include <algorithm>

namespace {

using WindowList::noMenuLink;
using WindowList::noSkin;
using WindowList::unloadedLast;

// The captureless lambdas convert to the entry's plain function pointers.
template <class Window> WindowEntry window(int menuLink, int unloadPlace, int skinPlace)
{
    return { &Window::staticMetaObject,
        [](FormRegistry &forms) -> Form * { return forms.form<Window>(); },
        [](const FormRegistry &forms) -> Form * { return forms.loaded<Window>(); }, menuLink,
        unloadPlace, skinPlace };
}

// clang-format off
const QList<WindowEntry> windows = {
    //                      menu link    unload        skin
    window<frmSkin>(        noMenuLink,  1,            10),
    window<frmAbout>(       noMenuLink,  2,            noSkin),
    window<frmBikvadro>(    2,           3,            1),
    window<frmDrob>(        4,           4,            2),
    window<frmDrob2>(       5,           5,            3),
    window<frmGraph>(       9,           6,            4),
    window<frmKvadro>(      1,           7,            5),
    window<frmLinee>(       0,           8,            6),
    window<frmMenu>(        noMenuLink,  9,            noSkin),
    window<frmPifagor>(     7,           10,           8),
    window<frmPloshad>(     8,           11,           9),
    window<frmSystem>(      3,           12,           11),
    window<frmResult>(      noMenuLink,  13,           12),
    window<frmMain>(        noMenuLink,  unloadedLast, 7),
};
// clang-format on

// The windows that have a place of that kind, by place.
QList<WindowEntry> sortedBy(int WindowEntry::*place)
{
    QList<WindowEntry> sorted;
    for (const WindowEntry &entry : windows) {
        // A negative place (noMenuLink, noSkin) leaves the window out, as noSkin does for frmAbout
        // in skin order.
        if (entry.*place >= 0)
            sorted.append(entry);
    }
    // The stable sort keeps table order for equal places; skin order begins frmBikvadro (1),
    // frmDrob (2), frmDrob2 (3).
    std::stable_sort(sorted.begin(), sorted.end(),
        [place](const WindowEntry &a, const WindowEntry &b) { return a.*place < b.*place; });
    return sorted;
}

} // namespace

namespace WindowList {

const QList<WindowEntry> &all()
{
    return windows;
}

QList<WindowEntry> inUnloadOrder()
{
    // unloadedLast (1000) puts frmMain after the highest unload place, 13.
    return sortedBy(&WindowEntry::unloadPlace);
}

QList<WindowEntry> inSkinOrder()
{
    return sortedBy(&WindowEntry::skinPlace);
}

const WindowEntry *atMenuLink(int link)
{
    // Without this check, -1 would match the first entry without a link, frmSkin.
    if (link == noMenuLink)
        return nullptr;
    const auto found = std::find_if(windows.begin(), windows.end(),
        [link](const WindowEntry &entry) { return entry.menuLink == link; });
    // Link 6 (the calculator) has no entry and gives nullptr; the pointer into the static table
    // stays valid.
    return found == windows.end() ? nullptr : &*found;
}

} // namespace WindowList
