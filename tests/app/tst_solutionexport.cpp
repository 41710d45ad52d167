/*
 * Tests that a solution, given as a title and lines by a callback, leaves through copy, PDF save,
 * typed save and print. Each test builds SolutionActions over a bare QWidget and a
 * FakeDialogService whose queued answers play the part of the user's choices. The results are read
 * back from the clipboard, from the temporary folder, or from the requests and messages the fake
 * recorded.
 */
#include "app/solutionexport.h"
#include "common/fakedialogservice.h"
#include "common/uitesting.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// A solution leaves its window whole: on the clipboard, in a PDF or text
// file, never half-written.
class TestSolutionExport : public QObject
{
    Q_OBJECT

private slots:
    void copiedTextIsTheWholeExercise();
    void pdfOfAShortSolutionIsOnePage();
    void savedFileGetsTheChosenType_data();
    void savedFileGetsTheChosenType();
    void unwritableFolderIsReported();
    void nothingSolvedNothingLeaves();
    void printGoesToThePrinterChosen();

private:
    SolutionText quadratic() const;
};

// Every test except the empty one exports this solution: a title and four lines.
SolutionText TestSolutionExport::quadratic() const
{
    return { QStringLiteral("Решение квадратных уравнений"),
        { QStringLiteral("1x^2 + -3x + 2 = 0"), QStringLiteral("D = b^2 - 4ac = 1"),
            QStringLiteral("x1 = 2"), QStringLiteral("x2 = 1") } };
}

void TestSolutionExport::copiedTextIsTheWholeExercise()
{
    FakeDialogService dialogs;
    QWidget window;
    SolutionActions actions(&window, dialogs, [this] { return quadratic(); });
    actions.copy();
    // The expected plain form is the title, a blank line, then each of the four lines followed by
    // a newline, including the last.
    QCOMPARE(QApplication::clipboard()->text(),
        QStringLiteral("Решение квадратных уравнений\n\n1x^2 + -3x + 2 = 0\nD = b^2 - 4ac = 1\n"
                       "x1 = 2\nx2 = 1\n"));
}

void TestSolutionExport::pdfOfAShortSolutionIsOnePage()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("решение.pdf"));
    QVERIFY(SolutionExport::savePdf(quadratic(), path, QDate(2026, 12, 13)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // The lookahead keeps "/Type /Pages", the page-tree node, out of the count, so only single
    // page objects match. Latin-1 maps every byte to one character, so the binary parts of the PDF
    // cannot upset the search.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
}

void TestSolutionExport::savedFileGetsTheChosenType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");

    // Type 0 is PDF and type 1 is text. An extension that matches the chosen type is kept in any
    // letter case, as in "a.TXT". One that does not match gets the chosen extension added, so
    // "a.txt" saved as PDF becomes "a.txt.pdf".
    QTest::newRow("pdf without extension")
        << "Моё решение" << 0 << "Моё решение.pdf" << QByteArray("%PDF");
    QTest::newRow("text without extension")
        << "Моё решение" << 1 << "Моё решение.txt" << QByteArray();
    QTest::newRow("extension kept") << "a.TXT" << 1 << "a.TXT" << QByteArray();
    QTest::newRow("other extension gains one") << "a.txt" << 0 << "a.txt.pdf" << QByteArray("%PDF");
}

void TestSolutionExport::savedFileGetsTheChosenType()
{
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);

    QTemporaryDir folder;
    FakeDialogService dialogs;
    // One file answer and one type answer are queued, and saveFileOfType takes the first of each,
    // so saveAs sees exactly this name and this type.
    dialogs.fileAnswers = { folder.filePath(typed) };
    dialogs.typeAnswers = { type };
    QWidget window;
    SolutionActions actions(&window, dialogs, [this] { return quadratic(); });
    actions.saveAs();

    // The folder must hold only the written file, with nothing else left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { written });
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Text output must equal plain() once decoded as UTF-8; PDF output is checked only by its
    // header.
    if (type == 1)
        QCOMPARE(QString::fromUtf8(content), quadratic().plain());
    else
        QVERIFY(content.startsWith(starts));
    // A successful save shows no information message.
    QVERIFY(dialogs.messages.isEmpty());
}

void TestSolutionExport::unwritableFolderIsReported()
{
    QTemporaryDir folder;
    FakeDialogService dialogs;
    // The subfolder does not exist, so the write must fail. No type answer is queued, so the fake
    // returns the request's selectedFilter.
    dialogs.fileAnswers = { folder.filePath(QStringLiteral("нет такой папки/решение.pdf")) };
    QWidget window;
    SolutionActions actions(&window, dialogs, [this] { return quadratic(); });
    actions.saveAs();

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.first().text, QStringLiteral("Не удалось сохранить решение!"));
    // Nothing may appear in the folder: no partial file and no created subfolder.
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestSolutionExport::nothingSolvedNothingLeaves()
{
    FakeDialogService dialogs;
    // printTo is set so that a print request would be accepted; the test then proves that none is
    // made.
    dialogs.printTo = QStringLiteral("/nonexistent/never.pdf");
    QWidget window;
    SolutionActions actions(&window, dialogs, [] {
        // A title with no lines stands for nothing solved.
        return SolutionText { QStringLiteral("x"), {} };
    });
    QApplication::clipboard()->setText(QStringLiteral("before"));
    actions.copy();
    actions.print();
    actions.saveAs();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(dialogs.printRequests, 0);
    QVERIFY(dialogs.saveRequests.isEmpty());
}

void TestSolutionExport::printGoesToThePrinterChosen()
{
    QTemporaryDir folder;
    FakeDialogService dialogs;
    // The fake turns the printer into a PDF writer at this path, so the printout can be read back
    // as a file.
    dialogs.printTo = folder.filePath(QStringLiteral("printed.pdf"));
    QWidget window;
    SolutionActions actions(&window, dialogs, [this] { return quadratic(); });
    actions.print();
    QFile printed(dialogs.printTo);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));
}

SOLVIKA_TEST_MAIN(TestSolutionExport)
#include "tst_solutionexport.moc"
