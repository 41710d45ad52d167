#include "common/givenaway.h"
#include "golden/goldentable.h"
#include "maths/check.h"
#include "maths/task.h"

#include <QtTest>

// No verdict gives the right answer away: every pupil's answer of the golden
// tables (right ones in many spellings, planted mistakes, noise) is checked
// again, and no reason may name a number of the right answer that the pupil
// did not write.
class TestGivenAway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
};

void TestGivenAway::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestGivenAway::verdicts_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : { "answers", "noise" })
        QTest::newRow(name) << QStringLiteral(SOLVIKA_GOLDEN_TABLES "/") + QLatin1String(name)
                + QStringLiteral(".txt");
}

void TestGivenAway::verdicts()
{
    QFETCH(QString, path);
    QString error;
    const std::optional<GoldenTable> table = ReadGoldenTable(path, &error);
    QVERIFY2(table, qPrintable(error));
    int answers = 0;
    QStringList found;
    // Each task is solved once for all the answers to it.
    QHash<QString, TaskSolution> solved;
    for (const GoldenRecord &record : table->records) {
        if (record.kind != u"answer" || record.fields.size() != 2)
            continue;
        ++answers;
        const QString &task = record.fields[0];
        const QString &answer = record.fields[1];
        auto solution = solved.find(task);
        if (solution == solved.end())
            solution = solved.insert(task, SolveTask(task));
        const QStringList reasons = CheckAnswer(*solution, answer).reasons;
        for (const QString &leak : GivenAway(*solution, answer, reasons))
            found << task + QStringLiteral(" | ") + answer + QStringLiteral(" | ") + leak;
    }
    QVERIFY(answers > 0);
    for (const QString &leak : found.mid(0, 20))
        qWarning().noquote() << leak;
    QVERIFY2(found.isEmpty(),
        qPrintable(QString::number(found.size()) + QStringLiteral(" reasons give a number away")));
}

QTEST_GUILESS_MAIN(TestGivenAway)
#include "tst_givenaway.moc"
