/*
 * Replays the committed calculate corpus through the fuzz target's entry point as a data-driven Qt
 * test, with one row per file. initTestCase runs the target's initialiser once, with no arguments.
 * corpus_data lists the folder's files sorted by name, and corpus feeds each file's bytes
 * unchanged to the target.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Runs the evaluator's fuzz target over its committed corpus, so every
// formula it found worth keeping is checked by the ordinary build too.
class TestCalculateFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpus_data();
    void corpus();
};

void TestCalculateFuzzReplay::initTestCase()
{
    LLVMFuzzerInitialize(nullptr, nullptr);
}

void TestCalculateFuzzReplay::corpus_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SOLVIKA_CALCULATE_CORPUS));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    // A missing or empty corpus folder fails here instead of passing with no rows at all.
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestCalculateFuzzReplay::corpus()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The target's result must be 0 for every file, so any other return fails that file's row.
    QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                 std::size_t(bytes.size())),
        0);
}

QTEST_GUILESS_MAIN(TestCalculateFuzzReplay)
#include "tst_calculatefuzzreplay.moc"
