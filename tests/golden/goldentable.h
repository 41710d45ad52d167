#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// The golden table: plain UTF-8 text, one record per input. A record is a
// header line "@kind<tab>field<tab>field…" naming the kind of input and the
// input itself, then the output lines "name<tab>value…" as the program gives
// them, then a blank line. Lines starting with "#" before the first record
// say what the file holds. Inside a field a backslash, a line break, a
// carriage return and a tab are written \\, \n, \r and \t, other control
// characters and lone halves of a surrogate pair \uXXXX, so that any text
// comes back from the file exactly as it went in.

struct GoldenRecord {
    QString kind;
    QStringList fields;
    // The output lines as the file holds them, escaped.
    QStringList outputs;
};

struct GoldenTable {
    QStringList comments; // without their "# "
    std::vector<GoldenRecord> records;
};

QString GoldenEscaped(QStringView text);
// None for a broken escape.
std::optional<QString> GoldenUnescaped(QStringView text);

// One line of the table: the fields escaped and joined by tabs.
QString GoldenLine(const QStringList &fields);

// A double in its shortest form that reads back to the same bits ("0.1",
// "-2", "1e+400" never: "inf"); every not-a-number is "nan", whatever its
// sign bit.
QString GoldenNumber(double value);
std::optional<double> GoldenNumberFrom(const QString &text);

// Reads a table; on a fault, none and error says the line and what is wrong.
std::optional<GoldenTable> ReadGoldenTable(const QString &path, QString *error);
// The text of a table; records in the order given.
QByteArray GoldenTableText(const GoldenTable &table);
bool WriteGoldenTable(const QString &path, const GoldenTable &table, QString *error);
