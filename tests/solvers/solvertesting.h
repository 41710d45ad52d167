#pragma once

#include "core/runtimeerror.h"
#include "solution/solution.h"

#include <QVariant>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(ErrorClass)
Q_DECLARE_METATYPE(ShowButton)

// A value a solve may or may not have written: a null QVariant in a table
// row means "not written".
inline QVariant written(double value)
{
    return QVariant(value);
}

inline const QVariant notWritten;

inline const double infinity = std::numeric_limits<double>::infinity();

// Compares an optional result with its expected table cell.
#define COMPARE_WRITTEN(actual, expected)                                                          \
    do {                                                                                           \
        if ((expected).isNull()) {                                                                 \
            QVERIFY2(!(actual).has_value(), #actual " was written");                               \
        } else {                                                                                   \
            QVERIFY2((actual).has_value(), #actual " was not written");                            \
            QCOMPARE(*(actual), (expected).toDouble());                                            \
        }                                                                                          \
    } while (false)

// The new short answer, or a null QVariant when the label keeps its text.
inline QVariant answerCell(const std::optional<QString> &answer)
{
    return answer ? QVariant(*answer) : QVariant();
}
