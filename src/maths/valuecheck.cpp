/*
 * Compares a pupil's single number with the exact value of an expression task and adds at most one
 * reason to the list. checkValue first rejects anything that is not exactly one number. An exact
 * match adds no reason. A value within one unit of its last written place counts as rounded.
 * Otherwise it tries three slips on the task's first written line, looking for one that would give
 * the pupil's number.
 */
#include "maths/answer_p.h"
#include "maths/check_p.h"
#include "maths/solver_p.h"

// A pupil's value of an expression compared with the exact one.

namespace exact {

namespace {

bool equalTo(const RootSum &value, const Surd &number)
{
    const std::optional<Surd> one = value.surd();
    return one && compare(*one, number) == 0;
}

// Within one unit of the last place written: the value rounded.
bool rounded(const RootSum &value, const PupilNumber &number)
{
    const std::optional<Surd> one = value.surd();
    if (!one || !number.decimal || !number.value.isRational())
        return false;
    // With two decimals the unit is 1/100. The pupil's rational number is subtracted from the p
    // field, and signOf must then report (difference − unit) below zero and (difference + unit)
    // above zero.
    const numeric unit = numeric(1) / numeric(10).power(number.decimals);
    const Surd difference { one->p - number.value.p, one->q, one->m };
    return signOf(difference.p - unit, difference.q, difference.m) < 0
        && signOf(difference.p + unit, difference.q, difference.m) > 0;
}

} // namespace

void checkValue(const SolvedTask &solved, const PupilAnswer &pupil, std::vector<Reason> &reasons)
{
    const RootSum &value = *solved.value;
    Reason reason;
    if (pupil.kind != PupilAnswer::Kind::Numbers || pupil.numbers.size() != 1) {
        reason.kind = Reason::Kind::OneValue;
        reasons.push_back(reason);
        return;
    }
    const PupilNumber &number = pupil.numbers.front();
    if (equalTo(value, number.value))
        return;
    if (rounded(value, number)) {
        reason.kind = value.isRational() ? Reason::Kind::InexactValue : Reason::Kind::Approximate;
        reasons.push_back(reason);
        return;
    }
    reason.kind = Reason::Kind::WrongValue;
    for (const Slip slip : { Slip::DivisionAfterProduct, Slip::SquareSign, Slip::PowerRules }) {
        const std::optional<RootSum> slipped = valueWithSlip(solved.lines.front().front(), slip);
        // A slip whose value equals the right one explains nothing, so it is passed over.
        if (slipped && !(*slipped == value) && equalTo(*slipped, number.value)) {
            reason.slip = slip;
            break;
        }
    }
    reasons.push_back(reason);
}

} // namespace exact
