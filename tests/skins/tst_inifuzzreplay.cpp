#include "common/uitesting.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Runs the INI loading fuzz target over its committed corpus, so every input
// it ever found worth keeping is checked by the ordinary build too.
class TestIniFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void corpus_data();
    void corpus();
};

void TestIniFuzzReplay::corpus_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(SOLVIKA_INI_CORPUS));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestIniFuzzReplay::corpus()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                 std::size_t(bytes.size())),
        0);
}

SOLVIKA_TEST_MAIN(TestIniFuzzReplay)
#include "tst_inifuzzreplay.moc"
