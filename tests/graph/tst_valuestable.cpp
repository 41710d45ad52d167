/*
 * Checks the values table. It covers ValuesTableProblem's messages for bad ranges,
 * MakeValuesTable's rows and NaN cells, and the clipboard text and CSV bytes made from a table. It
 * also covers ValuesTableWindow, which shows, copies and saves the table. Window tests use
 * FakeDialogService and MemorySettingsStore. File names and save types are queued in the fake's
 * answers before the action that asks for them, and any warnings are collected there. The local
 * helpers build a column from a formula and read CSV bytes back into cells, so a saved table can
 * be compared cell by cell.
 */
#include "common/fakedialogservice.h"
#include "common/uitesting.h"
#include "core/memorysettingsstore.h"

#include "graph/calculate.h"
#include "graph/ui/valuestablewindow.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace {

// Each column pairs a title with a function of x that evaluates the given formula.
ValuesColumn column(const QString &title, const QString &formula)
{
    const Calculate calculate(formula);
    // The lambda holds a copy of the parsed Calculate, so the column still evaluates after this
    // function returns.
    return { title, [calculate](double x) { return calculate.Evaluate(x); } };
}

// The cells of a CSV file as a spreadsheet reads them.
QList<QStringList> readCsv(const QByteArray &bytes)
{
    QList<QStringList> rows;
    // Drops the three leading bytes that csvReadsBack expects CsvBytes to begin with. Rows end in
    // \r\n, and blank ones are skipped.
    const QString text = QString::fromUtf8(bytes.mid(3));
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList cells;
        QString cell;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // Inside quotes a doubled quote is one literal quote. A single quote toggles quoting,
            // and ';' splits cells only outside quotes, so "y; ""один""" reads back as y; "один".
            if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == c)
                cell += line[++i];
            else if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(';') && !quoted)
                cells << std::exchange(cell, QString());
            else
                cell += c;
        }
        // The last cell has no ';' after it, so it is appended when the line ends.
        rows << (cells << cell);
    }
    return rows;
}

} // namespace

class TestValuesTable : public QObject
{
    Q_OBJECT

private slots:
    void problems_data();
    void problems();
    void rowsLandOnTheSteps();
    void rowsOfTheWholeRange();
    void textForTheClipboard();
    void csvReadsBack();
    void windowShowsCopiesAndSaves();
    void windowSaysWhatIsWrong();
    void enterComputesEscCloses_data();
    void enterComputesEscCloses();
    void savedNameTakesTheChosenType_data();
    void savedNameTakesTheChosenType();
};

void TestValuesTable::problems_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("problem");
    QTest::newRow("fine") << -2.0 << 2.0 << 0.5 << QString();
    // x1 equal to x2 is one row, not a problem.
    QTest::newRow("one row") << 1.0 << 1.0 << 0.5 << QString();
    QTest::newRow("zero step") << -2.0 << 2.0 << 0.0
                               << QStringLiteral("Шаг должен быть больше нуля.");
    QTest::newRow("negative step")
        << -2.0 << 2.0 << -1.0 << QStringLiteral("Шаг должен быть больше нуля.");
    QTest::newRow("backwards") << 2.0 << -2.0 << 1.0
                               << QStringLiteral("Начало не может быть больше конца.");
    // 1 / 1e-4 is 10000 steps, so 10001 rows: one over the limit.
    QTest::newRow("too many rows")
        << 0.0 << 1.0 << 1e-4
        << QStringLiteral("Слишком много строк: больше 10000. Увеличьте шаг.");
    // With a step of 1, the whole range would need about 2e308 rows.
    QTest::newRow("whole range") << -1e308 << 1e308 << 1.0
                                 << QStringLiteral(
                                        "Слишком много строк: больше 10000. Увеличьте шаг.");
    // 0 to 9999 by 1 is exactly 10000 rows, and that is still allowed.
    QTest::newRow("last allowed") << 0.0 << 9999.0 << 1.0 << QString();
    // The width of the range is beyond the largest double; its 21 rows are not.
    QTest::newRow("whole range in few rows") << -1e308 << 1e308 << 1e307 << QString();
    // −1e308 to 1e308 by 1e308 is 3 rows.
    QTest::newRow("whole range by the largest step") << -1e308 << 1e308 << 1e308 << QString();
}

void TestValuesTable::problems()
{
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, step);
    QFETCH(QString, problem);
    QCOMPARE(ValuesTableProblem(x1, x2, step), problem);
}

void TestValuesTable::rowsLandOnTheSteps()
{
    // The xs are compared with the vector's ==, so each must be exact. Adding 0.1 three times to
    // −0.3 gives a tiny nonzero value, not 0.
    const ValuesTable table
        = MakeValuesTable({ column(QStringLiteral("y₁"), QStringLiteral("1/x")),
                              column(QStringLiteral("y₂"), QStringLiteral("sqrt(x)")) },
            -0.3, 0.3, 0.1);
    // The x column comes first, then the columns in the order given.
    QCOMPARE(table.titles, QStringList({ "x", "y₁", "y₂" }));
    const std::vector<double> xs { -0.3, -0.2, -0.1, 0.0, 0.1, 0.2, 0.3 };
    QCOMPARE(table.xs, xs);
    QCOMPARE(table.values[0][0], 1 / -0.3);
    // sqrt(−0.3) is NaN.
    QVERIFY(std::isnan(table.values[0][1]));
    QVERIFY(std::isnan(table.values[3][0])); // 1/0: no value, not infinity
    QCOMPARE(table.values[3][1], 0.0);
    QCOMPARE(table.values[6][1], std::sqrt(0.3));
}

void TestValuesTable::rowsOfTheWholeRange()
{
    const ValuesTable table = MakeValuesTable(
        { column(QStringLiteral("y"), QStringLiteral("x")) }, -1e308, 1e308, 1e307);
    // −1e308 + k · 1e307 for k from 0 to 20 gives 21 rows, with k = 10 landing exactly on 0 and k
    // = 20 on 1e308.
    QCOMPARE(table.xs.size(), std::size_t(21));
    QCOMPARE(table.xs.front(), -1e308);
    QCOMPARE(table.xs[10], 0.0);
    QCOMPARE(table.xs.back(), 1e308);
    QCOMPARE(table.values.back()[0], 1e308);
}

void TestValuesTable::textForTheClipboard()
{
    const ValuesTable table
        = MakeValuesTable({ column(QStringLiteral("y = 1/x"), QStringLiteral("1/x")) }, -1, 1, 0.5);
    // A tab separates cells and a newline ends every row, the last included. The text uses a
    // decimal comma and an ASCII minus, and the NaN of 1/0 becomes an empty cell.
    QCOMPARE(TabSeparatedText(table),
        QStringLiteral("x\ty = 1/x\n-1\t-1\n-0,5\t-2\n0\t\n0,5\t2\n1\t1\n"));
}

void TestValuesTable::csvReadsBack()
{
    // The title holds ';' and quotes, so CSV must quote it and double its quotes for readCsv to
    // give it back unchanged.
    const ValuesTable table = MakeValuesTable(
        { column(QStringLiteral("y; \"один\""), QStringLiteral("x^2-4")) }, -2, 2, 0.25);
    const QByteArray bytes = CsvBytes(table);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = readCsv(bytes);
    // −2 to 2 by 0.25 is 17 rows, plus the title row.
    QCOMPARE(rows.size(), 18);
    QCOMPARE(rows[0], QStringList({ "x", "y; \"один\"" }));
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (int i = 1; i < rows.size(); ++i) {
        bool xRead = false;
        bool yRead = false;
        // Cells are read with a comma as the decimal separator.
        const double x = russian.toDouble(rows[i][0], &xRead);
        const double y = russian.toDouble(rows[i][1], &yRead);
        QVERIFY2(xRead && yRead, qPrintable(rows[i].join(';')));
        QCOMPARE(x, -2 + (i - 1) * 0.25);
        QCOMPARE(y, x * x - 4);
    }
}

void TestValuesTable::windowShowsCopiesAndSaves()
{
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    ValuesTableWindow window(nullptr, dialogs, settings,
        { column(QStringLiteral("y₁ = x^2-4"), QStringLiteral("x^2-4")) }, -2, 2);
    // Opened for −2..2, the window starts with the step 0,2, hence 21 rows.
    QCOMPARE(control<QLineEdit>(&window, "txtStep")->text(), QStringLiteral("0,2"));
    auto *grid = control<QTableWidget>(&window, "grdValues");
    QCOMPARE(grid->rowCount(), 21);
    // The grid shows a true minus sign (U+2212); the clipboard text uses the ASCII hyphen-minus.
    // Row 10 is x = 0, where y = −4.
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("\u22122"));
    QCOMPARE(grid->item(10, 1)->text(), QStringLiteral("\u22124"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid->setFocus();
    // Cleared first, so stale clipboard text cannot pass the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), TabSeparatedText(window.table()));

    QTemporaryDir folder;
    // The typed name has no extension, and .csv ends up appended.
    dialogs.fileAnswers << folder.filePath(QStringLiteral("парабола"));
    control<QPushButton>(&window, "cmdSave")->click();
    QFile saved(folder.filePath(QStringLiteral("парабола.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = readCsv(saved.readAll());
    // The title row plus 21 rows; the last holds x = 2 and y = 0.
    QCOMPARE(rows.size(), 22);
    QCOMPARE(rows[21], QStringList({ "2", "0" }));
    QVERIFY(dialogs.warnings.isEmpty());
}

void TestValuesTable::windowSaysWhatIsWrong()
{
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    ValuesTableWindow window(nullptr, dialogs, settings,
        { column(QStringLiteral("y₁ = x"), QStringLiteral("x")) }, -2, 2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *step = control<QLineEdit>(&window, "txtStep");
    // Text that is not a number, and a zero step, each show their message and empty both the grid
    // and the table.
    for (const auto &[text, problem] :
        { std::pair { QStringLiteral("шаг"),
              QStringLiteral("Ошибка ввода данных! Здесь должно быть число.") },
            std::pair { QStringLiteral("0"), QStringLiteral("Шаг должен быть больше нуля.") } }) {
        step->setText(text);
        // Emitted by hand, because setText does not emit editingFinished.
        emit step->editingFinished();
        QCOMPARE(control<QLabel>(&window, "lblProblem")->text(), problem);
        QVERIFY(control<QLabel>(&window, "lblProblem")->isVisible());
        QCOMPARE(control<QTableWidget>(&window, "grdValues")->rowCount(), 0);
        QVERIFY(window.table().xs.empty()); // nothing stale to copy or save
    }
    step->setText(QStringLiteral("1"));
    emit step->editingFinished();
    QVERIFY(!control<QLabel>(&window, "lblProblem")->isVisible());
    // A step of 1 over −2..2 gives 5 rows and hides the message.
    QCOMPARE(control<QTableWidget>(&window, "grdValues")->rowCount(), 5);
}

void TestValuesTable::enterComputesEscCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    // The keypad's Enter is a different key code and must work too.
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

// Enter in a box computes the table and leaves the window open; Esc closes.
void TestValuesTable::enterComputesEscCloses()
{
    QFETCH(int, key);
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    ValuesTableWindow window(nullptr, dialogs, settings,
        { column(QStringLiteral("y₁ = x"), QStringLiteral("x")) }, -2, 2);
    window.show();
    // The window must be active, not only exposed, for the key clicks to reach the box.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *step = control<QLineEdit>(&window, "txtStep");
    step->setFocus();
    // Selecting all lets the typed 0,5 replace the current step.
    step->selectAll();
    QTest::keyClicks(step, QStringLiteral("0,5"));
    // The keypad Enter is sent with KeypadModifier, as a keypad delivers it.
    QTest::keyClick(step, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(window.isVisible());
    // −2..2 by 0,5 is 9 rows.
    QCOMPARE(control<QTableWidget>(&window, "grdValues")->rowCount(), 9);

    QTest::keyClick(step, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestValuesTable::savedNameTakesTheChosenType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    // The rows show type 0 giving .csv and type 1 giving .txt.
    QTest::newRow("csv added") << "t" << 0 << "t.csv";
    QTest::newRow("txt added") << "t" << 1 << "t.txt";
    QTest::newRow("csv kept") << "t.csv" << 0 << "t.csv";
    QTest::newRow("txt swapped for csv") << "t.txt" << 0 << "t.csv";
    // A known extension is swapped whatever its case. The ".5" in v1.5 is not one, so .txt is
    // appended after it.
    QTest::newRow("csv swapped for txt") << "t.CSV" << 1 << "t.txt";
    QTest::newRow("other dot kept") << "v1.5" << 1 << "v1.5.txt";
}

void TestValuesTable::savedNameTakesTheChosenType()
{
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    FakeDialogService dialogs;
    MemorySettingsStore settings;
    ValuesTableWindow window(nullptr, dialogs, settings,
        { column(QStringLiteral("y₁ = x"), QStringLiteral("x")) }, -2, 2);
    QTemporaryDir folder;
    // Queued before saveTable, which takes the name and the type from these answers.
    dialogs.fileAnswers << folder.filePath(typed);
    dialogs.typeAnswers << type;
    window.saveTable();
    // entryList lists only files, so exactly one file, with the expected name, must exist.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { written });
}

SOLVIKA_TEST_MAIN(TestValuesTable)
#include "tst_valuestable.moc"
