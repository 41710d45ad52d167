/*
 * Reads a formula's text into a FormulaTree with the expression reader's formula grammar, and
 * reports a failed reading as its error, position and length; the tree's destructor takes deep
 * nesting apart one level at a time.
 */
#include "maths/formulareader.h"

#include "maths/expressionreader_p.h"

#include <algorithm>

void FormulaTree::takeApart()
{
    // Parts that hold none of their own go with the vector that holds them.
    if (std::all_of(
            parts.begin(), parts.end(), [](const FormulaTree &part) { return part.parts.empty(); }))
        return;
    std::vector<FormulaTree> pending = std::move(parts);
    while (!pending.empty()) {
        // Moving the parts out first leaves the popped tree with none, so its destructor does not
        // recurse.
        std::vector<FormulaTree> inner = std::move(pending.back().parts);
        pending.pop_back();
        for (FormulaTree &part : inner)
            pending.push_back(std::move(part));
    }
}

FormulaReading ReadFormula(QStringView formula)
{
    FormulaReading reading;
    try {
        reading.formula
            = notation::ExpressionReader<FormulaTree>(formula, notation::Grammar::Formula)
                  .formula();
    } catch (const notation::ReadingFailure &failure) {
        reading.error = failure.error;
        reading.errorPosition = failure.position;
        reading.errorLength = failure.length;
    }
    return reading;
}
