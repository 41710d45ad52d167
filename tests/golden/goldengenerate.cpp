// Makes the golden table from the program as it is now, in the suite's
// Russian locale:
//
//   cmake --build build/test --target golden_generate -j2
//   LC_ALL=ru_RU.UTF-8 build/test/tests/golden/golden_generate tests/golden
//
// writes tasks.txt, answers.txt, inequalities.txt, graphs.txt and noise.txt into the
// folder, the inputs made afresh from the fixed seed. After a deliberate
// change of what the program says, keep the inputs and write the outputs
// anew, then review the change with git diff:
//
//   LC_ALL=ru_RU.UTF-8 build/test/tests/golden/golden_generate --outputs-only
//       tests/golden/tasks.txt tests/golden/answers.txt ...
//
// (one command line; any of the four tables).

#include "golden/goldeninputs.h"
#include "golden/goldenrandom.h"
#include "golden/goldenrecord.h"
#include "golden/goldentable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTextStream>

namespace {

// The one seed of every input; each kind draws from its own stream, so that
// more inputs of one kind leave the others as they are.
constexpr std::uint32_t seed = 20240611;

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

void recordAll(std::vector<GoldenRecord> &records)
{
    for (GoldenRecord &record : records)
        record.outputs = RecordOutputs(record.kind, record.fields);
}

bool write(const QString &path, const QString &what, std::vector<GoldenRecord> records)
{
    QElapsedTimer timer;
    timer.start();
    recordAll(records);
    GoldenTable table;
    table.comments << QStringLiteral("Solvika's golden table: ") + what
            + QStringLiteral(", each with every line the program gives for it.")
                   << QStringLiteral("Made by golden_generate (tests/golden/goldengenerate.cpp); "
                                     "do not edit by hand.");
    table.records = std::move(records);
    QString error;
    if (!WriteGoldenTable(path, table, &error)) {
        err() << error << Qt::endl;
        return false;
    }
    err() << path << ": " << table.records.size() << " records, " << timer.elapsed() << " ms"
          << Qt::endl;
    return true;
}

std::vector<GoldenRecord> recordsOf(const QString &kind, const QStringList &inputs)
{
    std::vector<GoldenRecord> records;
    for (const QString &input : inputs)
        records.push_back({ kind, { input }, {} });
    return records;
}

int generate(const QString &folder)
{
    const QDir dir(folder);
    GoldenRandom taskRandom(seed);
    std::vector<GoldenRecord> tasks = recordsOf(QStringLiteral("task"), GoldenTasks(taskRandom));
    recordAll(tasks);
    GoldenRandom answerRandom(seed + 1);
    std::vector<GoldenRecord> answers;
    for (const auto &[task, answer] : GoldenAnswers(answerRandom, tasks))
        answers.push_back({ QStringLiteral("answer"), { task, answer }, {} });
    GoldenRandom inequalityRandom(seed + 2);
    GoldenRandom graphRandom(seed + 3);
    GoldenRandom noiseRandom(seed + 4);
    const bool written = write(dir.filePath(QStringLiteral("tasks.txt")),
                             QStringLiteral("typed tasks of every kind the solver handles"), tasks)
        && write(dir.filePath(QStringLiteral("answers.txt")),
            QStringLiteral("pupils' answers to typed tasks"), answers)
        && write(dir.filePath(QStringLiteral("inequalities.txt")),
            QStringLiteral("the inequality window's coefficients"),
            GoldenInequalities(inequalityRandom))
        && write(dir.filePath(QStringLiteral("graphs.txt")),
            QStringLiteral("graph formulas, their values and exact key points"),
            GoldenGraphs(graphRandom))
        && write(dir.filePath(QStringLiteral("noise.txt")),
            QStringLiteral("texts thrown together from the pieces pupils type"),
            GoldenNoise(noiseRandom));
    return written ? 0 : 1;
}

int outputsOnly(const QStringList &paths)
{
    for (const QString &path : paths) {
        QString error;
        std::optional<GoldenTable> table = ReadGoldenTable(path, &error);
        if (!table) {
            err() << error << Qt::endl;
            return 1;
        }
        recordAll(table->records);
        if (!WriteGoldenTable(path, *table, &error)) {
            err() << error << Qt::endl;
            return 1;
        }
        err() << path << ": " << table->records.size() << " records" << Qt::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The program's texts write numbers in the user's locale; the table is
    // the Russian one the suite runs in.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() >= 2 && arguments.front() == u"--outputs-only")
        return outputsOnly(arguments.mid(1));
    if (arguments.size() == 1 && !arguments.front().startsWith(QLatin1Char('-')))
        return generate(arguments.front());
    err() << "usage: golden_generate <folder>\n"
             "       golden_generate --outputs-only <table>..."
          << Qt::endl;
    return 2;
}
