#include "golden/goldenrecord.h"
#include "golden/goldentable.h"

#include <QtTest>

// Every answer, step, check line, number line, verdict, refusal and message
// the program gave for thousands of typed tasks, pupils' answers, inequality
// coefficients and graph formulas, kept in the tables beside this file. The
// program must give them again character for character; a deliberate change
// is made with golden_generate --outputs-only and reviewed by its diff.
class TestGolden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void table_data();
    void table();
};

namespace {

// Records whose differences are told in full; the rest are counted.
constexpr int toldDifferences = 20;

QString shortened(const QString &line)
{
    constexpr qsizetype longest = 300;
    return line.size() > longest ? line.left(longest) + QStringLiteral("…") : line;
}

// The record's input, the first line that differs, expected and actual.
QString differenceText(const GoldenRecord &record, const QStringList &actual)
{
    const QStringList &expected = record.outputs;
    qsizetype line = 0;
    while (line < expected.size() && line < actual.size() && expected[line] == actual[line])
        ++line;
    const auto at = [line](const QStringList &lines) {
        return line < lines.size() ? shortened(lines[line]) : QStringLiteral("(no line)");
    };
    return QStringLiteral("@") + shortened(GoldenLine(QStringList { record.kind } + record.fields))
        + QStringLiteral("\n    output line ") + QString::number(line + 1)
        + QStringLiteral("\n    expected: ") + at(expected) + QStringLiteral("\n    actual:   ")
        + at(actual);
}

} // namespace

void TestGolden::initTestCase()
{
    // The tables were made in the suite's Russian locale: decimal commas.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestGolden::table_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : { "tasks", "answers", "inequalities", "graphs", "noise" })
        QTest::newRow(name) << QStringLiteral(SOLVIKA_GOLDEN_TABLES "/") + QLatin1String(name)
                + QStringLiteral(".txt");
}

void TestGolden::table()
{
    QFETCH(QString, path);
    QString error;
    const std::optional<GoldenTable> table = ReadGoldenTable(path, &error);
    QVERIFY2(table, qPrintable(error));
    QVERIFY2(!table->records.empty(), qPrintable(path + QStringLiteral(": no records")));

    int differing = 0;
    for (const GoldenRecord &record : table->records) {
        const QStringList actual = RecordOutputs(record.kind, record.fields);
        if (actual == record.outputs)
            continue;
        if (++differing <= toldDifferences)
            qWarning().noquote() << differenceText(record, actual);
    }
    if (differing > 0)
        QFAIL(qPrintable(QString::number(differing) + QStringLiteral(" of ")
            + QString::number(table->records.size())
            + QStringLiteral(" records differ from the table (the first ")
            + QString::number(std::min(differing, toldDifferences))
            + QStringLiteral(" are shown above). A deliberate change: regenerate the outputs "
                             "as tests/golden/goldengenerate.cpp says and review the diff.")));
}

QTEST_GUILESS_MAIN(TestGolden)
#include "tst_golden.moc"
