/*
 * Builds the one list of window entries that the program reads through FormList::all. Each entry
 * comes from the window template, which ties a window class's meta-object to lambdas calling
 * FormRegistry::form and FormRegistry::loaded for that class, along with its title, menu link,
 * unload place, skin place and help section. The list is a function-local static returned by
 * reference, so every caller sees the same entries in the same order.
 */
#include "app/formlist.h"

#include "app/frmabout.h"
#include "app/frmmain.h"
#include "app/frmmenu.h"
#include "geometry/ui/frmdrob.h"
#include "geometry/ui/frmdrob2.h"
#include "geometry/ui/frmpifagor.h"
#include "geometry/ui/frmploshad.h"
#include "graph/ui/frmgraph.h"
#include "inequalities/ui/frmneravenstvo.h"
#include "skins/ui/frmskin.h"
#include "solution/ui/frmresult.h"
#include "solvers/ui/frmbikvadro.h"
#include "solvers/ui/frmkvadro.h"
#include "solvers/ui/frmlinee.h"
#include "solvers/ui/frmsystem.h"
#include "tasks/ui/frmzadanie.h"
#include "windows/formregistry.h"

namespace {

// Short names for FormEntry's sentinel values keep the table's columns aligned.
constexpr int noMenuLink = FormEntry::noMenuLink;
constexpr int noSkin = FormEntry::noSkin;
constexpr int unloadedLast = FormEntry::unloadedLast;

template <class Window>
FormEntry window(
    const QString &title, int menuLink, int unloadPlace, int skinPlace, const char *helpSection)
{
    // helpSection is wrapped in QLatin1String, which keeps the pointer rather than a copy, so the
    // text must outlive the list and be Latin-1; the string literals in the table meet both needs.
    return { &Window::staticMetaObject,
        [](FormRegistry &forms) -> Form * { return forms.form<Window>(); },
        [](const FormRegistry &forms) -> Form * { return forms.loaded<Window>(); }, title, menuLink,
        unloadPlace, skinPlace, QLatin1String(helpSection) };
}

} // namespace

namespace FormList {

// The list is built on the first call and initialised only once, even with several threads. Skin
// places 1 to 14 are each used once, frmAbout and frmMenu take noSkin, and frmMain alone takes
// unloadedLast instead of a number.
const QList<FormEntry> &all()
{
    // clang-format off
    static const QList<FormEntry> windows = {
        //                  title                                             menu link    unload        skin    help
        window<frmSkin>(    QStringLiteral("Скины"),                          noMenuLink,  1,            10,     "skins"),
        window<frmAbout>(   QStringLiteral("О программе"),                    noMenuLink,  2,            noSkin, "about"),
        window<frmBikvadro>(QStringLiteral("Биквадратное уравнение"),         2,           3,            1,      "biquadratic"),
        window<frmDrob>(    QStringLiteral("Сложение дробей"),                4,           4,            2,      "fractions"),
        window<frmDrob2>(   QStringLiteral("Умножение дробей"),               5,           5,            3,      "fractions"),
        window<frmGraph>(   QStringLiteral("График"),                         9,           6,            4,      "graph"),
        window<frmKvadro>(  QStringLiteral("Квадратное уравнение"),           1,           7,            5,      "quadratic"),
        window<frmLinee>(   QStringLiteral("Линейное уравнение"),             0,           8,            6,      "linear"),
        window<frmMenu>(    QStringLiteral("Меню функций"),                   noMenuLink,  9,            noSkin, "menu"),
        window<frmPifagor>( QStringLiteral("Теорема Пифагора"),               7,           10,           8,      "pythagoras"),
        window<frmPloshad>( QStringLiteral("Площади фигур"),                  8,           11,           9,      "area"),
        window<frmSystem>(  QStringLiteral("Система уравнений"),              3,           12,           11,     "system"),
        window<frmResult>(  QStringLiteral("Подробное решение"),              noMenuLink,  13,           12,     "solutions"),
        window<frmNeravenstvo>(QStringLiteral("Неравенства"),                 10,          14,           13,     "inequalities"),
        window<frmZadanie>( QStringLiteral("Задание как в учебнике"),         11,          15,           14,     "tasks"),
        window<frmMain>(    QStringLiteral("Главное окно"),                   noMenuLink,  unloadedLast, 7,      "main"),
    };
    // clang-format on
    return windows;
}

} // namespace FormList
