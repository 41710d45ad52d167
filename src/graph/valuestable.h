#pragma once

#include "graph/keypoints.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// The table of values of the graph window: x from X1 to X2 by a step, and
// the y of every formula shown, for reading off, copying into a spreadsheet
// and saving.

struct ValuesColumn {
    QString title; // "y₁ = x^2-4"
    GraphFunction function;
};

struct ValuesTable {
    QStringList titles; // "x", then one per formula
    std::vector<double> xs;
    // values[row][column]; not-a-number where the formula has no value.
    std::vector<std::vector<double>> values;
};

// More rows are not worth reading; a smaller step is refused.
inline constexpr int valuesTableRowLimit = 10000;

// Why a table cannot be made of these bounds, as a short Russian text;
// empty when it can.
QString ValuesTableProblem(double x1, double x2, double step);

// The table for bounds that ValuesTableProblem accepts. The x of a row is
// X1 + i·step as the graph takes it (its eleven-decimal text), so the
// sums of steps leave no 5,55E-17 where 0 is meant; the last row is the
// last x not beyond X2.
ValuesTable MakeValuesTable(
    const std::vector<ValuesColumn> &columns, double x1, double x2, double step);

// The table as a spreadsheet takes it from the clipboard: a row per line,
// cells separated by tabs, numbers in the locale's notation, an empty cell
// where there is no value.
QString TabSeparatedText(const ValuesTable &table, const QLocale &locale = QLocale());

// The table as a CSV file for a Russian spreadsheet: UTF-8 with its byte
// order mark (without it a spreadsheet takes the file for the system's
// 8-bit code page), ";" between cells since "," is the decimal comma, CRLF
// line ends, cells holding ";" or quotes in quotes.
QByteArray CsvBytes(const ValuesTable &table, const QLocale &locale = QLocale());
