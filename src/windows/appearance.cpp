/*
 * Converts the program's BGR colours and twip measures to Qt's and sets the look of the whole
 * application: Fusion style, a dark window palette, the dialog font and the focus mark.
 * installedFamily swaps a classic family for its Liberation twin only when the classic one is
 * missing and the twin is installed, caching each answer in a function-local hash.
 * applyDesignFonts runs that over a window and every widget in it, adding the point size and
 * family named by the design properties.
 */
#include "windows/appearance.h"

#include "core/bgrcolor.h"
#include "windows/focusmark.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

#include <cmath>

QColor colorFromBgr(quint32 bgr)
{
    return QColor::fromRgb(rgbFromBgr(bgr));
}

quint32 bgrFromColor(const QColor &color)
{
    return bgrFromRgb(color.rgb());
}

namespace {

// Line edits and every scroll area (text edits, lists) keep their colours in Text and Base rather
// than WindowText and Window.
bool isTextBox(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control)
        || qobject_cast<const QAbstractScrollArea *>(control);
}

} // namespace

void setControlTextColor(QWidget *control, quint32 bgr)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(isTextBox(control) ? QPalette::Text : QPalette::WindowText, colorFromBgr(bgr));
    control->setPalette(palette);
}

void setControlBackColor(QWidget *control, quint32 bgr)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    if (isTextBox(control)) {
        palette.setColor(QPalette::Base, colorFromBgr(bgr));
    } else {
        // Switches fill their background with the button colour.
        palette.setColor(QPalette::Window, colorFromBgr(bgr));
        // The background role of a button differs from Window, so it is set too;
        // autoFillBackground makes the widget paint the colour at all.
        palette.setColor(control->backgroundRole(), colorFromBgr(bgr));
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

int pixelsFromTwips(double twips)
{
    // Rounds halves away from zero: 22.5 twips is 1.5 pixels and gives 2, while 7 twips is 0.47
    // and gives 0.
    return int(std::lround(twips / 15.0));
}

double twipsFromPixels(int pixels)
{
    return pixels * 15.0;
}

QString installedFamily(const QString &family)
{
    static const struct {
        const char *design;
        const char *twin;
    } twins[] = {
        { "MS Sans Serif", "Liberation Sans" },
        { "Arial", "Liberation Sans" },
        { "Times New Roman", "Liberation Serif" },
    };
    // Names not in the table come back unchanged without touching the font database; the
    // comparison ignores case.
    for (const auto &entry : twins) {
        if (family.compare(QLatin1String(entry.design), Qt::CaseInsensitive) != 0)
            continue;
        // Only the names of installed families are compared: asking for a
        // family by name also runs the font configuration's substitutions,
        // a search of its own at each window. Each family is looked up once.
        static QHash<QString, QString> chosen;
        // The cache is keyed by the name as passed, so names differing only in case are looked up
        // separately.
        auto known = chosen.find(family);
        if (known == chosen.end()) {
            const QStringList families = QFontDatabase::families();
            // Where neither the family nor its twin is installed, the family's own name is kept.
            const bool twinInstead = !families.contains(family, Qt::CaseInsensitive)
                && families.contains(QLatin1String(entry.twin), Qt::CaseInsensitive);
            known = chosen.insert(family, twinInstead ? QLatin1String(entry.twin) : family);
        }
        return known.value();
    }
    return family;
}

void applyDesignFonts(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        const QVariant designSize = widget->property("designPointSize");
        const QVariant designFamily = widget->property("designFamily");
        // A widget with no font of its own and no design property keeps inheriting, so later
        // application-wide font changes still reach it.
        if (!widget->testAttribute(Qt::WA_SetFont) && !designSize.isValid()
            && !designFamily.isValid())
            continue;
        QFont font = widget->font();
        font.setFamily(
            installedFamily(designFamily.isValid() ? designFamily.toString() : font.family()));
        if (designSize.isValid())
            font.setPointSizeF(designSize.toDouble());
        // Setting an equal font would still mark the widget as having its own font and lay it out
        // again.
        if (font != widget->font())
            widget->setFont(font);
    }
}

void applyAppearance(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    applyAppearanceOnStyle(app);
}

void applyAppearanceOnStyle(QApplication &app)
{
    // Controls without a font of their own use the classic dialog font.
    QFont dialogFont(installedFamily(QStringLiteral("MS Sans Serif")));
    // The size is fractional, hence setPointSizeF.
    dialogFont.setPointSizeF(8.25);
    QApplication::setFont(dialogFont);

    QPalette palette = app.palette();
    // Windows are the dark formBackColor with white text, while fields stay white with black text.
    palette.setColor(QPalette::Window, colorFromBgr(formBackColor));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(0xE4, 0xE4, 0xE4));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x33, 0x66, 0xCC));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x8A, 0x8A, 0x8A));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8A, 0x8A, 0x8A));
    app.setPalette(palette);

    // The program draws the focus mark itself, plainly, in every window.
    new FocusMark(app);
}
