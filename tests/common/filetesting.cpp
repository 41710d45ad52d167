#include "common/filetesting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFileContents(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void runThreeWriters(const QString &fileName, const std::function<void(const QString &copy)> &work)
{
    QList<QProcess *> copies;
    for (const char *copy : { "a", "b" }) {
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--writer"), fileName, QString::fromLatin1(copy) });
        copies.append(process);
    }
    work(QStringLiteral("c"));
    for (QProcess *process : std::as_const(copies)) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        delete process;
    }
}
