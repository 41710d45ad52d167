/*
 * Turns a SolutionText into plain text, a laid-out document for a printer, or PDF bytes, and gives
 * a window the copy, print and save actions that use them. SolutionActions asks its source for the
 * text each time an action runs, so every action works on the text as it is at that moment. Every
 * action returns early while the text has no lines. It filters the events of the window's text
 * boxes to hand Ctrl+C to the window while nothing in the box is selected. It also filters the
 * events of each added surface to open a menu with the solution's actions above the control's own
 * items.
 */
#include "solution/ui/solutionexport.h"

#include "core/settingsstore.h"
#include "windows/appearance.h"
#include "windows/cdlgex.h"
#include "windows/dialogservice.h"
#include "windows/savedialog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

// Written in the document's header and set as the PDF's creator.
const QString programName = QStringLiteral("Solvika");

QFont designFont(const char *family, qreal points, bool bold = false)
{
    QFont font(installedFamily(QString::fromLatin1(family)));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat textIn(const QFont &font, const QColor &color = Qt::black)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    return format;
}

// The solution as a text document: a header with the program's name and the
// date over a rule, the exercise's title, then one block per line. The fonts
// are the windows' own: the captions', the answer's and the detailed
// solution's.
void fillDocument(QTextDocument &document, const SolutionText &text, const QDate &date)
{
    const QFont caption = designFont("MS Sans Serif", 8.25);
    const QFont title = designFont("Times New Roman", 14.25, true);
    const QFont solution = designFont("Arial", 11.25);
    document.setDefaultFont(solution);
    QTextCursor cursor(&document);

    // The program's name in bold and the date in grey share the first block. The date is in day,
    // month, year order, with the month named in the default locale.
    cursor.insertText(programName, textIn(designFont("MS Sans Serif", 8.25, true), Qt::darkGray));
    cursor.insertText(
        QStringLiteral("   ") + QLocale().toString(date, QStringLiteral("d MMMM yyyy")),
        textIn(caption, Qt::darkGray));

    // The ruler property draws a line across the full width in a block of its own, which closes
    // the header's block.
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
        QTextLength(QTextLength::PercentageLength, 100));
    cursor.insertBlock(rule);

    QTextBlockFormat heading;
    heading.setTopMargin(6);
    heading.setBottomMargin(10);
    cursor.insertBlock(heading);
    cursor.insertText(text.title, textIn(title));

    // Each solution line is a block of its own at 125% line height, so a long line wraps to the
    // page's width inside that block.
    QTextBlockFormat line;
    line.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
    for (const QString &shown : text.lines) {
        cursor.insertBlock(line);
        cursor.insertText(shown, textIn(solution));
    }
    // The figure is added as a document resource under a name and inserted at the image's own
    // width and height, in a block of its own 8 below the last line.
    if (!text.figure.isNull()) {
        const QUrl name(QStringLiteral("figure"));
        document.addResource(QTextDocument::ImageResource, name, text.figure);
        QTextImageFormat figure;
        figure.setName(name.toString());
        figure.setWidth(text.figure.width());
        figure.setHeight(text.figure.height());
        QTextBlockFormat below;
        below.setTopMargin(8);
        cursor.insertBlock(below);
        cursor.insertImage(figure);
    }
}

} // namespace

QString SolutionText::plain() const
{
    // Title, an empty line, then each line with its newline. With no lines, the result is the
    // title followed by two newlines.
    QString result = title + QStringLiteral("\n\n");
    for (const QString &line : lines)
        result += line + QLatin1Char('\n');
    return result;
}

void SolutionExport::setA4(QPagedPaintDevice &device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    // Margins in millimetres: 20 on the left and 15 on the top, right and bottom.
    device.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
}

void SolutionExport::layOut(const SolutionText &text, QPagedPaintDevice &device, const QDate &date)
{
    // The document exists only for this call. print spreads it over the device's pages as they are
    // already set.
    QTextDocument document;
    fillDocument(document, text, date);
    document.print(&device);
}

QByteArray SolutionExport::pdf(const SolutionText &text, const QDate &date)
{
    QByteArray bytes;
    // The buffer writes everything the writer produces into bytes.
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setTitle(text.title);
        writer.setCreator(programName);
        setA4(writer);
        layOut(text, writer, date);
    }
    return bytes;
}

const SavedFileKind &SolutionExport::savedFileKind()
{
    // Built once, on first use. The order of the two entries gives the indices fileBytes expects:
    // 0 for PDF, 1 for text.
    static const SavedFileKind kind {
        Settings::solution,
        QStandardPaths::DocumentsLocation,
        {
            { QStringLiteral("Документ PDF"), QStringLiteral("pdf") },
            { QStringLiteral("Текст в кодировке UTF-8"), QStringLiteral("txt") },
        },
        QStringLiteral("Сохранить решение"),
        QStringLiteral("Решение"),
        QStringLiteral("Не удалось сохранить решение"),
    };
    return kind;
}

QByteArray SolutionExport::fileBytes(const SolutionText &text, int type, const QDate &date)
{
    // Any type other than 1 gives PDF.
    return type == 1 ? text.plain().toUtf8() : pdf(text, date);
}

SolutionActions::SolutionActions(
    QWidget *window, DialogService &dialogs, SettingsStore &settings, Source source)
    : QObject(window)
    , m_window(window)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_source(std::move(source))
    , m_files(std::make_unique<CdlgEx>(dialogs))
{
    // Each action belongs to the window and uses a window shortcut context. It is added to the
    // window so its keys work wherever the focus is in that window, without any menu.
    const auto action
        = [this](const QString &text, const QKeySequence &keys, void (SolutionActions::*slot)()) {
              auto *created = new QAction(text, m_window);
              created->setShortcut(keys);
              created->setShortcutContext(Qt::WindowShortcut);
              connect(created, &QAction::triggered, this, slot);
              m_window->addAction(created);
              return created;
          };
    m_copy
        = action(QStringLiteral("Копировать решение"), QKeySequence::Copy, &SolutionActions::copy);
    m_print = action(QStringLiteral("Печать…"), QKeySequence::Print, &SolutionActions::print);
    m_save = action(QStringLiteral("Сохранить как…"), QKeySequence::Save, &SolutionActions::saveAs);

    // A text box claims Ctrl+C even with nothing selected; the focus is in a
    // box after every solve, so the solution would never be copied.
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->installEventFilter(this);
    // Only boxes that exist when the actions are built get the filter.
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        box->installEventFilter(this);
}

SolutionActions::~SolutionActions() = default;

bool SolutionActions::eventFilter(QObject *watched, QEvent *event)
{
    // A context menu event on a registered receiver opens the combined menu and is consumed, so
    // the control does not also open its own menu.
    if (event->type() == QEvent::ContextMenu) {
        if (QWidget *control = m_surfaces.value(watched)) {
            const auto *request = static_cast<QContextMenuEvent *>(event);
            showMenu(control, request->pos(), request->globalPos());
            return true;
        }
    }
    // ShortcutOverride asks the focused box whether it takes Ctrl+C itself. With nothing selected,
    // ignoring the event and consuming it lets the shortcut reach the window's copy action. With a
    // selection, the box copies as usual.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        const auto *line = qobject_cast<QLineEdit *>(watched);
        const auto *text = qobject_cast<QPlainTextEdit *>(watched);
        const bool selected
            = (line && line->hasSelectedText()) || (text && text->textCursor().hasSelection());
        if (!selected) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SolutionActions::addSurface(QWidget *control)
{
    // The menu is opened from the event itself: its pointer position comes
    // from the window system, right even while a window manager still moves
    // the window. A scrolling control gets the event in its viewport.
    const auto *area = qobject_cast<QAbstractScrollArea *>(control);
    QWidget *receiver = area ? area->viewport() : control;
    // The map leads from the receiver back to its control, so the filter finds the control from
    // the viewport the event came to.
    m_surfaces.insert(receiver, control);
    receiver->installEventFilter(this);
}

void SolutionActions::showMenu(QWidget *control, const QPoint &at, const QPoint &globalAt)
{
    // A text box keeps its own items for what is selected in it, below
    // the solution's.
    std::unique_ptr<QMenu> menu;
    if (auto *line = qobject_cast<QLineEdit *>(control))
        menu.reset(line->createStandardContextMenu());
    else if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        menu.reset(text->createStandardContextMenu(at));
    else
        menu = std::make_unique<QMenu>(control);
    // The first of the control's own items, or null for a plain menu. Inserting before null
    // appends, so a plain menu shows copy, a separator, print and save, with no separator after
    // them.
    QAction *const own = menu->actions().value(0);
    menu->insertAction(own, m_copy);
    menu->insertSeparator(own);
    menu->insertActions(own, { m_print, m_save });
    if (own)
        menu->insertSeparator(own);

    // The shared actions are disabled only while the menu is open with nothing solved. They are
    // enabled again afterwards so their shortcuts still reach the slots, which check for lines
    // themselves.
    const bool solved = !current().lines.isEmpty();
    for (QAction *item : { m_copy, m_print, m_save })
        item->setEnabled(solved);
    // exec blocks until the menu closes. The unique_ptr then deletes the menu, but not the shared
    // actions, which belong to the window.
    menu->exec(globalAt);
    for (QAction *item : { m_copy, m_print, m_save })
        item->setEnabled(true);
}

SolutionText SolutionActions::current() const
{
    // An empty source gives an empty text, which every action treats as nothing solved.
    return m_source ? m_source() : SolutionText();
}

void SolutionActions::copy()
{
    const SolutionText text = current();
    if (text.lines.isEmpty())
        return;
    // Without a figure, the clipboard gets text alone. With a figure, one MIME object carries both
    // the text and the image, and the clipboard takes ownership of it.
    if (text.figure.isNull()) {
        QApplication::clipboard()->setText(text.plain());
        return;
    }
    auto *data = new QMimeData;
    data->setText(text.plain());
    data->setImageData(text.figure);
    QApplication::clipboard()->setMimeData(data);
}

void SolutionActions::print()
{
    const SolutionText text = current();
    if (text.lines.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(text.title);
    // A4 is offered; the paper chosen in the print dialog is the one printed on.
    SolutionExport::setA4(printer);
    // When the dialog service returns false, nothing is laid out or printed.
    if (!m_dialogs.print(printer, m_window))
        return;
    SolutionExport::layOut(text, printer, QDate::currentDate());
}

void SolutionActions::saveAs()
{
    const SolutionText text = current();
    if (text.lines.isEmpty())
        return;
    // The save dialog is built on each call around m_files, which outlives it. The callback makes
    // the bytes from the text read before the dialog opened, dated at the moment it runs.
    SaveDialog files(*m_files, m_dialogs, m_settings, SolutionExport::savedFileKind());
    files.save(m_window,
        [&text](int type) { return SolutionExport::fileBytes(text, type, QDate::currentDate()); });
}
