/*
 * Tests SolutionActions and SolutionExport. They turn the SolutionText a window supplies through a
 * callback into clipboard text, a PDF or UTF-8 text file, or a print. Each unit test builds
 * SolutionActions over an owner widget, a FakeDialogService and a MemorySettingsStore. The fake
 * answers file, type and replace questions from its queued fields and records save and print
 * requests, warnings and messages for the checks. The store carries the last folder and type from
 * one SolutionActions to the next. The later tests open real exercise windows through TestForms
 * and copy through the "Копировать решение" action, Ctrl+C in a box, or the context menu that
 * addSurface attaches.
 */
#include "common/fakedialogservice.h"
#include "common/filetesting.h"
#include "common/uitesting.h"
#include "core/memorysettingsstore.h"
#include "solution/ui/solutionexport.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

// A solution leaves its window whole: on the clipboard, in a PDF or text
// file, never half-written.
class TestSolutionExport : public QObject
{
    Q_OBJECT

private slots:
    void copiedTextIsTheWholeExercise();
    void pdfOfAShortSolutionIsOnePage();
    void figureGoesIntoThePdf();
    void savedFileGetsTheChosenType_data();
    void savedFileGetsTheChosenType();
    void unwritableFolderIsReported();
    void fullDiskLeavesTheFileAsItWas_data();
    void fullDiskLeavesTheFileAsItWas();
    void nextDialogStartsFromTheLastSave();
    void nothingSolvedNothingLeaves();
    void printGoesToThePrinterChosen_data();
    void printGoesToThePrinterChosen();
    void windowsCopyTheWholeExercise_data();
    void windowsCopyTheWholeExercise();
    void ctrlCInABox_data();
    void ctrlCInABox();
    void contextMenuOpensAtThePointer_data();
    void contextMenuOpensAtThePointer();

private:
    // A fixed solved exercise, a title and four lines, used by most tests as the callback's
    // answer.
    SolutionText quadratic() const;
};

SolutionText TestSolutionExport::quadratic() const
{
    return { QStringLiteral("Решение квадратных уравнений"),
        { QStringLiteral("1x^2 + -3x + 2 = 0"), QStringLiteral("D = b^2 - 4ac = 1"),
            QStringLiteral("x1 = 2"), QStringLiteral("x2 = 1") } };
}

void TestSolutionExport::copiedTextIsTheWholeExercise()
{
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    actions.copy();
    // The copy is the title, an empty line, and then each line with its own newline, the last one
    // included.
    QCOMPARE(QApplication::clipboard()->text(),
        QStringLiteral("Решение квадратных уравнений\n\n1x^2 + -3x + 2 = 0\nD = b^2 - 4ac = 1\n"
                       "x1 = 2\nx2 = 1\n"));
}

void TestSolutionExport::pdfOfAShortSolutionIsOnePage()
{
    // A fixed date keeps the PDF independent of the day the test runs.
    const QByteArray pdf = SolutionExport::pdf(quadratic(), QDate(2026, 12, 13));
    QVERIFY(pdf.startsWith("%PDF"));
    // The negative lookahead skips the /Pages tree object, so only page objects are counted. A
    // count of one means the four lines fit on one page.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
}

// A solution with a drawing (the number line of an inequality) carries it
// as a picture after its lines; one without carries none.
void TestSolutionExport::figureGoesIntoThePdf()
{
    const auto imagesIn = [](const SolutionText &text) {
        // Counts image objects in the PDF made for the given text.
        return int(QString::fromLatin1(SolutionExport::pdf(text, QDate(2026, 12, 13)))
                       .count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))));
    };
    SolutionText text = quadratic();
    QCOMPARE(imagesIn(text), 0);
    // Any non-null picture works here; only the number of image objects is checked, not its
    // content.
    text.figure = QImage(200, 40, QImage::Format_RGB32);
    text.figure.fill(Qt::white);
    QCOMPARE(imagesIn(text), 1);
}

void TestSolutionExport::savedFileGetsTheChosenType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");

    // A missing extension gets the chosen type's, a matching one is kept as typed ("a.TXT" stays
    // upper case), and one for the other type is replaced, so "plain.pdf" saved as text becomes
    // "plain.txt".
    QTest::newRow("pdf without extension")
        << "Моё решение" << 0 << "Моё решение.pdf" << QByteArray("%PDF");
    QTest::newRow("text without extension")
        << "Моё решение" << 1 << "Моё решение.txt" << QByteArray();
    QTest::newRow("extension kept") << "a.TXT" << 1 << "a.TXT" << QByteArray();
    QTest::newRow("text chosen for a pdf name") << "plain.pdf" << 1 << "plain.txt" << QByteArray();
    QTest::newRow("pdf chosen for a text name")
        << "named.txt" << 0 << "named.pdf" << QByteArray("%PDF");
}

void TestSolutionExport::savedFileGetsTheChosenType()
{
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);

    QTemporaryDir folder;
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    dialogs.fileAnswers = { folder.filePath(typed) };
    dialogs.typeAnswers = { type };
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    actions.saveAs();

    // Exactly one file, so the name as typed is never written alongside the corrected one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { written });
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Text is compared whole with plain(), while a PDF is checked only by its header.
    if (type == 1)
        QCOMPARE(QString::fromUtf8(content), quadratic().plain());
    else
        QVERIFY(content.startsWith(starts));
    // A save that succeeds shows no message.
    QVERIFY(dialogs.messages.isEmpty());
}

void TestSolutionExport::unwritableFolderIsReported()
{
    QTemporaryDir folder;
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    // The subfolder does not exist, so the save cannot succeed.
    dialogs.fileAnswers = { folder.filePath(QStringLiteral("нет такой папки/решение.pdf")) };
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    actions.saveAs();

    QCOMPARE(dialogs.warnings.size(), 1);
    QCOMPARE(dialogs.warnings.first().text,
        QStringLiteral("Не удалось сохранить решение: Папка не найдена"));
    // The failed save must neither create the missing folder nor leave any file behind.
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestSolutionExport::fullDiskLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("pdf") << 0 << "решение.pdf";
    QTest::newRow("text") << 1 << "решение.txt";
}

void TestSolutionExport::fullDiskLeavesTheFileAsItWas()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QTemporaryDir folder;
    SmallDisk disk(folder.filePath(QStringLiteral("disk")));
    // SmallDisk cannot be set up everywhere, and its failure text becomes the skip reason.
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(disk.failure()));
    const QString path = disk.filePath(name);
    const QByteArray before = "the solution saved before\n";
    writeFileContents(path, before);
    // The old file is written before the disk is filled, so it exists with known content and no
    // room is left for the new one.
    disk.fill();

    FakeDialogService dialogs;
    MemorySettingsStore settings;
    dialogs.fileAnswers = { path };
    dialogs.typeAnswers = { type };
    dialogs.questionAnswer = true; // replace it
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    actions.saveAs();
    QCOMPARE(dialogs.warnings.size(), 1);
    QCOMPARE(dialogs.warnings.first().text,
        QStringLiteral("Не удалось сохранить решение: Недостаточно места на диске"));
    // The earlier bytes survive whole: a failed save must not truncate or partly overwrite the
    // existing file.
    QCOMPARE(fileContents(path), before);
}

// The solutions of every window share the folder and the type saved last.
void TestSolutionExport::nextDialogStartsFromTheLastSave()
{
    QTemporaryDir folder;
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    // A name without an extension and type 1 (text), so the file lands as "первое.txt".
    dialogs.fileAnswers = { folder.filePath(QStringLiteral("первое")) };
    dialogs.typeAnswers = { 1 };
    actions.saveAs();
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("первое.txt"))));
    QCOMPARE(dialogs.saveRequests.first().title, QStringLiteral("Сохранить решение"));
    QCOMPARE(dialogs.saveRequests.first().nameFilters,
        QStringList({ QStringLiteral("Документ PDF (*.pdf)"),
            QStringLiteral("Текст в кодировке UTF-8 (*.txt)") }));
    // No default suffix is given to the dialog; the extension comes from the chosen type, as
    // "первое.txt" shows.
    QVERIFY(dialogs.saveRequests.first().defaultSuffix.isEmpty());

    // Another window with its own SolutionActions but the same settings store. Its dialog must
    // open in the folder of the last save, propose "Решение" with the last type's extension and
    // preselect filter 1.
    QWidget other;
    SolutionActions otherActions(&other, dialogs, settings, [this] { return quadratic(); });
    otherActions.saveAs();
    QCOMPARE(dialogs.saveRequests.last().directory, folder.path());
    QCOMPARE(dialogs.saveRequests.last().fileName, folder.filePath(QStringLiteral("Решение.txt")));
    QCOMPARE(dialogs.saveRequests.last().selectedFilter, 1);
}

void TestSolutionExport::nothingSolvedNothingLeaves()
{
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    dialogs.printTo = QStringLiteral("/nonexistent/never.pdf");
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [] {
        // No lines means nothing is solved.
        return SolutionText { QStringLiteral("x"), {} };
    });
    QApplication::clipboard()->setText(QStringLiteral("before"));
    actions.copy();
    actions.print();
    actions.saveAs();
    // Nothing leaves: the clipboard keeps its old text, and neither a print nor a save dialog was
    // asked for.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(dialogs.printRequests, 0);
    QVERIFY(dialogs.saveRequests.isEmpty());
}

namespace {

// The print dialog's answer with the paper the user chose in it.
class PaperChoosingDialogs : public FakeDialogService
{
public:
    std::optional<QPageSize> paper;

    // The base answer comes first, and then the paper is changed as a user would in the dialog.
    // The print must therefore use the printer's page size as the dialog leaves it.
    bool print(QPrinter &printer, QWidget *owner) override
    {
        const bool accepted = FakeDialogService::print(printer, owner);
        if (paper)
            printer.setPageSize(*paper);
        return accepted;
    }
};

} // namespace

void TestSolutionExport::printGoesToThePrinterChosen_data()
{
    QTest::addColumn<bool>("letter");
    QTest::addColumn<QString>("mediaBox");

    // MediaBox values are in PDF points, A4 595 x 842 and Letter 612 x 792. The first row shows
    // that A4 is what is offered when the dialog keeps it.
    QTest::newRow("A4 offered") << false << "0 0 595.000000 842.000000";
    QTest::newRow("paper chosen in the dialog") << true << "0 0 612.000000 792.000000";
}

void TestSolutionExport::printGoesToThePrinterChosen()
{
    QFETCH(bool, letter);
    QFETCH(QString, mediaBox);

    QTemporaryDir folder;
    PaperChoosingDialogs dialogs;
    MemorySettingsStore settings;
    dialogs.printTo = folder.filePath(QStringLiteral("printed.pdf"));
    if (letter)
        dialogs.paper = QPageSize(QPageSize::Letter);
    QWidget window;
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    actions.print();
    QFile printed(dialogs.printTo);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(printed.readAll());
    QVERIFY(pdf.startsWith(QLatin1String("%PDF")));
    const QRegularExpression box(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
    // simplified() evens out the spacing inside the brackets before comparing.
    QCOMPARE(box.match(pdf).captured(1).simplified(), mediaBox);
}

namespace {

void copyIn(QWidget *window)
{
    // The action is found by its visible text. A window without it copies nothing, and the
    // clipboard stays as it was, which is empty in these tests.
    for (QAction *action : window->actions()) {
        if (action->text() == QStringLiteral("Копировать решение"))
            action->trigger();
    }
}

} // namespace

void TestSolutionExport::windowsCopyTheWholeExercise_data()
{
    QTest::addColumn<QString>("window");
    // "txtA=2" types into a box; a bare name clicks that button.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("copied");

    QTest::newRow("linear") << "frmLinee" << QStringList { "txtA=2", "txtB=-4", "cmdMath" }
                            << QStringLiteral("Решение линейных уравнений\n"
                                              "\n"
                                              "Решить уравнение 2 * X + -4 = 0\n"
                                              "2 * X = --4\n"
                                              "X = --4 / 2\n"
                                              "X = 2\n"
                                              "Ответ: X = 2\n");
    QTest::newRow("quadratic") << "frmKvadro"
                               << QStringList { "txtA=1", "txtB=-3", "txtC=2", "cmdMath" }
                               << QStringLiteral(
                                      "Решение квадратных уравнений\n"
                                      "\n"
                                      "Решить уравнение: 1 * X2 + -3 * X + 2 = 0\n"
                                      "D = (-3)^2 - 4 * 1 * 2 = 1\n"
                                      "Т.к. D > 0, следовательноe уравнение имеет два корня\n"
                                      "X1 = 1, X2 = 2\n"
                                      "Ответ: X1 = 1, X2 = 2\n");
    // After cmdClear there is no answer, so nothing is copied.
    QTest::newRow("quadratic cleared")
        << "frmKvadro" << QStringList { "txtA=1", "cmdMath", "cmdClear" } << "";
    QTest::newRow("system") << "frmSystem"
                            << QStringList { "txtA=1", "txtB=1", "txtC=3", "txtA1=1", "txtB1=-1",
                                   "txtC1=1", "cmdMath" }
                            << QStringLiteral("Решение системы уравнений с двумя неизвестными\n"
                                              "\n"
                                              "Введите A: 1\n"
                                              "Введите B: 1\n"
                                              "Введите C: 3\n"
                                              "Введите A1: 1\n"
                                              "Введите B1: -1\n"
                                              "Введите C1: 1\n"
                                              "X = 2 Y = 1\n");
    // Headed by the exercise it explains, not by the window's own title.
    QTest::newRow("detailed solution")
        << "frmSystem"
        << QStringList { "txtA=1", "txtB=1", "txtC=3", "txtA1=1", "txtB1=-1", "txtC1=1", "cmdMath",
               "frmResult", "cmdShow" }
        << QStringLiteral(
               "Решение системы уравнений с двумя неизвестными\n"
               "\n"
               "Решить систему уравнений:\n"
               "\n"
               " 1 * X + 1 * Y = 3\n"
               " 1 * X + -1 * Y = 1\n"
               "\n"
               "Решение:\n"
               "\n"
               "Решим систему, пользуясь методом Крамера:\n"
               "\n"
               "1. Находим главный определитель системы:\n"
               "T = 1 * -1 - 1 * 1 = -2 >< 0\n"
               "2. Вычислим определитель для первого неизвестного x:\n"
               "TX = 3 * -1 - 1 * 1 = -4\n"
               "3. Аналогично вычислим определитель для y:\n"
               "TY = 1 * 1 - 3 * 1 = -2\n"
               "4. Находим решение системы:\n"
               "x = TX / T = -4 / -2 = 2\n"
               "y = TY / T = -2 / -2 = 1\n"
               "\n"
               "Ответ: X = 2; Y = 1\n"
               "\n"
               "Условные обозначения: * - знак умножения; / - знак деления; >< - не равно\n");
    // "chkPif2", "o3" and "s2" are clicked as buttons before the boxes are filled.
    QTest::newRow("pythagorean") << "frmPifagor"
                                 << QStringList { "chkPif2", "txtA=3", "txtB=4", "cmdMath" }
                                 << QStringLiteral("Решение задач по теореме Пифагора\n"
                                                   "\n"
                                                   "Известно два катета\n"
                                                   "Введите 1-ый катет: 3\n"
                                                   "Введите 2-ой катет: 4\n"
                                                   "Результат: Гипотенуза равна 5\n");
    QTest::newRow("area of a circle")
        << "frmPloshad" << QStringList { "o3", "s2", "txtA=6,28", "cmdMath" }
        << QStringLiteral("Вычисление площади фигур\n"
                          "\n"
                          "Круга\n"
                          "Длина круга\n"
                          "Введите длину круга: 6,28\n"
                          "Площадь круга равна: 3,13840815381771\n");
    QTest::newRow("fraction") << "frmDrob"
                              << QStringList { "txtA=1", "txtB=2", "txtC=1", "txtD=3", "cmdMath" }
                              << QStringLiteral("Сложение / Вычитание дробей\n"
                                                "\n"
                                                "Введите данные: 1/2 + 1/3\n"
                                                "Результат: 0 5/6\n");
    // Over a zero denominator there is no sum to copy.
    QTest::newRow("fraction over zero")
        << "frmDrob" << QStringList { "txtA=1", "txtB=2", "cmdMath", "txtB=0", "cmdMath" } << "";
}

void TestSolutionExport::windowsCopyTheWholeExercise()
{
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, copied);

    TestForms env;
    Form *shown = openForm(env.forms, window);
    shown->show();
    // Cleared first, so rows expecting "" fail if anything at all is copied.
    QApplication::clipboard()->setText(QString());
    bool copiedFromOther = false;
    for (const QString &step : steps) {
        const int equals = step.indexOf(QLatin1Char('='));
        // An '=' after at least one character marks a box assignment. Anything else is a window
        // name or a button to click.
        if (equals > 0) {
            shown->findChild<QLineEdit *>(step.left(equals))->setText(step.mid(equals + 1));
        } else if (step.startsWith(QLatin1String("frm"))) {
            // The next button opens that window modally; copy there.
            copiedFromOther = true;
            // The handler is registered before the next step's click, which does not return until
            // the modal window closes. It copies in that window and closes it through cmdExit.
            whenModal([](QWidget *modal) {
                copyIn(modal);
                modal->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
            });
        } else {
            shown->findChild<QAbstractButton *>(step)->click();
        }
    }
    // Copying in the main window as well would replace the detailed solution with the exercise's
    // short text.
    if (!copiedFromOther)
        copyIn(shown);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestSolutionExport::ctrlCInABox_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("copied");

    QTest::newRow("nothing selected: the solution")
        << false
        << QStringLiteral("Решение линейных уравнений\n"
                          "\n"
                          "Решить уравнение 2 * X + -4 = 0\n"
                          "2 * X = --4\n"
                          "X = --4 / 2\n"
                          "X = 2\n"
                          "Ответ: X = 2\n");
    QTest::newRow("box text selected: the selection") << true << "-4";
}

void TestSolutionExport::ctrlCInABox()
{
    QFETCH(bool, selected);
    QFETCH(QString, copied);

    TestForms env;
    Form *window = openForm(env.forms, QStringLiteral("frmLinee"));
    window->show();
    // The Ctrl+C shortcut only reaches a box in the active window, hence the wait.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    control<QLineEdit>(window, "txtA")->setText(QStringLiteral("2"));
    auto *box = control<QLineEdit>(window, "txtB");
    box->setText(QStringLiteral("-4"));
    // Solved first, so there is a solution for Ctrl+C to copy.
    control<QPushButton>(window, "cmdMath")->click();
    box->setFocus();
    if (selected)
        box->selectAll();
    else
        box->deselect();
    QApplication::clipboard()->setText(QString());
    // Without a selection the keystroke copies the whole solution; with the box's text selected it
    // copies just "-4".
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestSolutionExport::contextMenuOpensAtThePointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("list") << QStringLiteral("list");
    QTest::newRow("text box") << QStringLiteral("text");
    QTest::newRow("label") << QStringLiteral("label");
}

// Where the window system puts the pointer is where the menu opens, even
// when the program's idea of where the window stands is out of date (a
// window manager still placing it): the menu does not add the window's
// position to the point in it.
void TestSolutionExport::contextMenuOpensAtThePointer()
{
    QFETCH(QString, control);
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    QWidget window;
    window.resize(300, 200);
    auto *list = new QListWidget(&window);
    auto *text = new QPlainTextEdit(&window);
    auto *label = new QLabel(QStringLiteral("Ответ"), &window);
    SolutionActions actions(&window, dialogs, settings, [this] { return quadratic(); });
    // Only the chosen control is made a surface; the other two stay in the window without the
    // menu.
    QWidget *surface = control == QLatin1String("list") ? static_cast<QWidget *>(list)
        : control == QLatin1String("text")              ? static_cast<QWidget *>(text)
                                                        : static_cast<QWidget *>(label);
    actions.addSurface(surface);
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *area = qobject_cast<QAbstractScrollArea *>(surface);
    // The list and text box are scroll areas that take mouse events on their viewport, so the
    // request goes there. The label takes it itself.
    QWidget *receiver = area ? area->viewport() : surface;
    const QPoint pointer(437, 311); // not the point in the window plus its position
    QPoint openedAt;
    QStringList items;
    // sendEvent does not return until the menu closes, so the check is queued to run inside the
    // menu's own loop. It records the menu's position and item texts and then closes the menu.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        openedAt = menu->pos();
        for (QAction *item : menu->actions())
            items << item->text();
        menu->close();
    });
    // The local point (5, 5) plus the window's position would land far from the global pointer
    // (437, 311). The menu must open at the global one.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), pointer);
    QApplication::sendEvent(receiver, &request);
    QCOMPARE(openedAt, pointer);
    // The surface's menu begins with the copy action.
    QCOMPARE(items.value(0), QStringLiteral("Копировать решение"));
}

SOLVIKA_TEST_MAIN(TestSolutionExport)
#include "tst_solutionexport.moc"
