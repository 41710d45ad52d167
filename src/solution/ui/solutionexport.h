#pragma once

#include <QDate>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CdlgEx;
class DialogService;
class SettingsStore;
class QAction;
class QPagedPaintDevice;
class QWidget;
struct SavedFileKind;

// An exercise and its solution as the pupil sees them in a window.
struct SolutionText {
    QString title;     // the window's title
    QStringList lines; // the exercise as typed, every line of the solution, the answer
    // A drawing that belongs to the solution (the number line of an
    // inequality), for paper: after the lines when printed, beside the text
    // when copied.
    QImage figure;

    // The text for the clipboard and for a .txt file: the title, an empty
    // line, then each line, every line ended by a line feed.
    QString plain() const;
};

namespace SolutionExport {

// A4 with the margins of a printed solution.
void setA4(QPagedPaintDevice &device);

// Lays the solution out on the device's pages as they are set: a header with
// the program's name and the date, the exercise's title, then the lines,
// wrapped to the page, in the families of the windows' fonts at sizes read on
// paper.
void layOut(const SolutionText &text, QPagedPaintDevice &device, const QDate &date);

// The solution as the whole of a PDF file, laid out on A4.
QByteArray pdf(const SolutionText &text, const QDate &date);

// The solutions for the save dialog: PDF first, then text; the dialog opens
// in the user's documents folder. The index of a type in the dialog is the
// one fileBytes takes.
const SavedFileKind &savedFileKind();
// The whole file of the type: PDF (0) or UTF-8 text (1).
QByteArray fileBytes(const SolutionText &text, int type, const QDate &date);

} // namespace SolutionExport

// The "Копировать решение", "Печать…" and "Сохранить как…" actions of a
// window that shows a solution: Ctrl+C, Ctrl+P and Ctrl+S anywhere in the
// window, and a context menu on each control that shows the solution. A text
// box keeps Ctrl+C while something in it is selected. Until something is
// solved they do nothing.
class SolutionActions : public QObject
{
    Q_OBJECT

public:
    using Source = std::function<SolutionText()>;

    SolutionActions(
        QWidget *window, DialogService &dialogs, SettingsStore &settings, Source source);
    ~SolutionActions() override;

    // Gives the control the context menu of the three actions.
    void addSurface(QWidget *control);

    void copy();
    void print();
    void saveAs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SolutionText current() const;
    // at: in the control (its viewport for a scrolling one); globalAt: on the screen.
    void showMenu(QWidget *control, const QPoint &at, const QPoint &globalAt);

    QWidget *m_window;
    DialogService &m_dialogs;
    SettingsStore &m_settings;
    Source m_source;
    // The save dialog's object: it keeps the choice made last in the window.
    std::unique_ptr<CdlgEx> m_files;
    QAction *m_copy;
    QAction *m_print;
    QAction *m_save;
    QHash<QObject *, QWidget *> m_surfaces; // receiver of the event to its control
};
