#pragma once

// A pupil's answer read the way a pupil writes it: roots, intervals,
// inequalities in x, pairs, or the words for no roots and for every x.

#include "maths/task_p.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace exact {

// A number of the answer with where it stands in the text.
struct PupilNumber {
    Surd value;
    // Written as a decimal with this many places after the mark; 0 for a
    // whole number, a fraction or a root.
    int decimals = 0;
    bool decimal = false;
    qsizetype position = 0;
    qsizetype length = 0;
};

struct PupilPair {
    PupilNumber x;
    PupilNumber y;
};

struct PupilAnswer {
    enum class Kind : std::uint8_t {
        Numbers,     // "2; 3", "x₁ = 2, x₂ = 3"
        Set,         // intervals, inequalities, "любое число", "x ≠ 3"
        NoSolutions, // "корней нет", "решений нет", "∅"
        Pairs,       // "(2; 3), (3; 2)", "x = 2, y = 3"
        Infinite,    // "бесконечно много решений"
    };
    Kind kind = Kind::Numbers;
    std::vector<PupilNumber> numbers;
    RealSet set;
    std::vector<PupilPair> pairs;
    // Every number written in the answer, whatever its kind: the roots, the
    // ends of the stretches, the numbers of the pairs.
    std::vector<PupilNumber> typed;
    // "бесконечно много решений: y = 5 − x": where the line stands in the
    // text; none when no line is written.
    qsizetype linePosition = -1;
    qsizetype lineLength = 0;

    // What could not be read, in the words that follow "Не удалось
    // прочитать ответ: ", and the piece it is about.
    QString error;
    qsizetype errorPosition = 0;
    qsizetype errorLength = 0;
};

// pairs: the task is a system of equations, so "(2; 3)" is a pair, not an
// interval.
PupilAnswer readAnswer(QStringView text, bool pairs);

} // namespace exact
