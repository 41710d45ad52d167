#include "graph/valuestable.h"

#include "core/numbertext.h"
#include "core/vectorstate.h"
#include "graph/formulavalue.h"

#include <cmath>

namespace {

// How many steps lie between x1 and x2 (x1 <= x2). The width of the range
// may be beyond the largest double (-1E308 to 1E308) when the number of
// steps is not, so it is taken in halves.
double stepsBetween(double x1, double x2, double step)
{
    const double width = x2 - x1;
    if (std::isfinite(width))
        return width / step;
    return (x2 / 2 - x1 / 2) / step * 2;
}

// The x of row i: x1 + i·step, which stays within the range even where i·step
// alone is beyond the largest double.
double rowX(double x1, qsizetype i, double step)
{
    const double offset = static_cast<double>(i) * step;
    return std::isfinite(offset) ? x1 + offset : std::fma(static_cast<double>(i), step, x1);
}

} // namespace

QString ValuesTableProblem(double x1, double x2, double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return QStringLiteral("Шаг должен быть больше нуля.");
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return QStringLiteral("Введены слишком большие данные!");
    if (x1 > x2)
        return QStringLiteral("Начало не может быть больше конца.");
    const double intervals = stepsBetween(x1, x2, step);
    if (!std::isfinite(intervals) || intervals >= valuesTableRowLimit)
        return QStringLiteral("Слишком много строк: больше %1. Увеличьте шаг.")
            .arg(valuesTableRowLimit);
    if (x1 + step == x1 && x1 != x2)
        return QStringLiteral("Шаг слишком мал: x не изменяется");
    return {};
}

ValuesTable MakeValuesTable(
    const std::vector<ValuesColumn> &columns, double x1, double x2, double step)
{
    ClearUpperVectorState();
    ValuesTable table;
    table.titles << QStringLiteral("x");
    for (const ValuesColumn &column : columns)
        table.titles << column.title;
    // A hair of rounding in (x2 − x1)/step must not drop the row at X2.
    const auto rows
        = static_cast<qsizetype>(std::floor(stepsBetween(x1, x2, step) * (1.0 + 1e-12))) + 1;
    for (qsizetype i = 0; i < rows; ++i) {
        const double x = PointValue(rowX(x1, i, step));
        std::vector<double> row;
        row.reserve(columns.size());
        for (const ValuesColumn &column : columns) {
            const double y = column.function(x);
            row.push_back(std::isfinite(y) ? y : std::nan(""));
        }
        table.xs.push_back(x);
        table.values.push_back(std::move(row));
    }
    return table;
}

namespace {

QString Cell(double value, const QLocale &locale)
{
    return std::isnan(value) ? QString() : TextFromNumber(value, locale);
}

QString CsvCell(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The rows of the table as cell texts, the titles first.
QList<QStringList> Cells(const ValuesTable &table, const QLocale &locale)
{
    QList<QStringList> lines { table.titles };
    for (std::size_t row = 0; row < table.xs.size(); ++row) {
        QStringList line { Cell(table.xs[row], locale) };
        for (double value : table.values[row])
            line << Cell(value, locale);
        lines << line;
    }
    return lines;
}

} // namespace

QString TabSeparatedText(const ValuesTable &table, const QLocale &locale)
{
    QString text;
    for (const QStringList &line : Cells(table, locale))
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QByteArray CsvBytes(const ValuesTable &table, const QLocale &locale)
{
    QString text;
    for (const QStringList &line : Cells(table, locale)) {
        QStringList cells;
        for (const QString &cell : line)
            cells << CsvCell(cell);
        text += cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
