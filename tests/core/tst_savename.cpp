/*
 * Tests completeSaveName, which turns the name typed into a save dialog, plus the file type chosen
 * there, into the path to write. The type index picks a suffix from the list. The rows check when
 * that suffix is appended, when it replaces a suffix of the same list, when the name is kept as
 * typed, and when the result is empty. onlyExtension marks a name made of nothing but extensions,
 * which is returned unchanged.
 */
#include "core/savename.h"

#include <QtTest>

// The file a save dialog's name is written to.
class TestSaveName : public QObject
{
    Q_OBJECT

private slots:
    void nameGetsTheTypesExtension_data();
    void nameGetsTheTypesExtension();
};

void TestSaveName::nameGetsTheTypesExtension_data()
{
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("onlyExtension");

    // Suffixes are listed without dots, and the type is an index into the list; for pictures, 2
    // picks svg.
    const QStringList pictures { "bmp", "png", "svg" };
    const QStringList solutions { "pdf", "txt" };
    QTest::newRow("no extension") << pictures << "/d/graph" << 2 << "/d/graph.svg" << false;
    // Suffixes are compared regardless of letter case, so .SVG counts as svg and keeps its
    // spelling.
    QTest::newRow("own extension kept")
        << pictures << "/d/graph.SVG" << 2 << "/d/graph.SVG" << false;
    QTest::newRow("other type's extension swapped")
        << pictures << "/d/graph.png" << 0 << "/d/graph.bmp" << false;
    QTest::newRow("text chosen for a pdf name")
        << solutions << "/d/plain.pdf" << 1 << "/d/plain.txt" << false;
    QTest::newRow("pdf chosen for a text name")
        << solutions << "/d/named.txt" << 0 << "/d/named.pdf" << false;
    // A suffix not in the list, like v2, stays part of the name, and the type's suffix goes after
    // it.
    QTest::newRow("unknown extension kept")
        << pictures << "/d/graph.v2" << 1 << "/d/graph.v2.png" << false;
    // Only the last suffix is looked at. Dropping bmp leaves a.png, which already ends in the
    // chosen png.
    QTest::newRow("type's extension under another")
        << pictures << "/d/a.png.bmp" << 1 << "/d/a.png" << false;
    QTest::newRow("blanks trimmed")
        << pictures << "  /d/мой график " << 1 << "/d/мой график.png" << false;
    QTest::newRow("dot at the end") << pictures << "/d/graph." << 1 << "/d/graph.png" << false;
    QTest::newRow("extension of a folder")
        << pictures << "/d.png/graph" << 0 << "/d.png/graph.bmp" << false;
    // A name made only of extensions is flagged and returned as typed, whichever type is chosen.
    QTest::newRow("only the type's extension") << pictures << "/d/.bmp" << 0 << "/d/.bmp" << true;
    QTest::newRow("only another type's extension")
        << pictures << "/d/.PNG" << 0 << "/d/.PNG" << true;
    QTest::newRow("only extensions") << pictures << "/d/.png.bmp" << 1 << "/d/.png.bmp" << true;
    // A hidden file's name is a name.
    QTest::newRow("hidden name") << solutions << "/d/.решение" << 1 << "/d/.решение.txt" << false;
    // Names of nothing but dots, paths ending in a folder, and blank text all give an empty path.
    QTest::newRow("only dots") << pictures << "/d/..." << 0 << "" << false;
    QTest::newRow("folder") << pictures << "/d/" << 0 << "" << false;
    QTest::newRow("blank") << pictures << "  " << 0 << "" << false;
}

void TestSaveName::nameGetsTheTypesExtension()
{
    QFETCH(QStringList, suffixes);
    QFETCH(QString, chosen);
    QFETCH(int, type);
    QFETCH(QString, path);
    QFETCH(bool, onlyExtension);

    const SaveName name = completeSaveName(chosen, suffixes, type);
    QCOMPARE(name.path, path);
    QCOMPARE(name.onlyExtension, onlyExtension);
}

QTEST_GUILESS_MAIN(TestSaveName)
#include "tst_savename.moc"
