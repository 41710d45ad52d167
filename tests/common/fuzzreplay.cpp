#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdint>

// The fuzz target under test, linked in beside this file; the
// initialisation is optional, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Runs a fuzz target over its committed corpus (SOLVIKA_FUZZ_CORPUS), so
// every input the fuzzer found worth keeping is checked by the ordinary
// build too.
class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpus_data();
    void corpus();
};

void TestFuzzReplay::initTestCase()
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(nullptr, nullptr);
}

void TestFuzzReplay::corpus_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SOLVIKA_FUZZ_CORPUS));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestFuzzReplay::corpus()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                 std::size_t(bytes.size())),
        0);
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "fuzzreplay.moc"
