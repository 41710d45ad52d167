#pragma once

// What is wrong with a pupil's answer, as data: the answer check finds it
// from the exact task, the wording says it.

#include "maths/task_p.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace exact {

// Why a number, or the numbers of a stretch, are or are not in the answer.
struct Why {
    enum class Kind : std::uint8_t {
        None,
        DenominatorZero, // at a point: a denominator of the task is zero
        Sign,            // sign: of the expression, or of left − right
        Strict,          // the equality is not allowed
        NotStrict,       // the equality is allowed
        InequalityFails, // line, side: the inequality that fails; inSystem
        AllHold,         // every inequality of the system holds
        Values,          // left, right: the sides' values after the substitution
        NoValue,         // the sides have no value there
        HoldsOnStretch,  // the equality holds on the whole stretch
        HoldsAt,         // the equality holds at x
        OutsideDomain,   // at a point: an expression under a root is negative
    };
    // Where the reason is seen: on the stretch, at the number x, or after
    // the pupil's number is put in.
    enum class At : std::uint8_t { Stretch, Point, Substitution };

    Kind kind = Kind::None;
    At at = At::Point;
    Surd x;
    int sign = 0;
    // The task compares with zero, so the sign is the expression's.
    bool withZero = false;
    // The inequality is one line of a system of them.
    bool inSystem = false;
    std::size_t line = 0;
    std::size_t side = 0;
    Surd left;
    Surd right;
    // Values, NoValue: the number is a root that squaring gave and the
    // substitution struck out.
    bool extraneous = false;
};

// One thing wrong with the answer.
struct Reason {
    enum class Kind : std::uint8_t {
        MissingRoots,      // count, or infinite
        InexactRoot,       // value: a rational root rounded; fraction: the root has no
                           // finite decimal, so it is said once, without the number
        Approximate,       // an irrational root rounded
        ExtraRoot,         // value; why
        Out,               // a number (value) or a stretch (ends) taken that is not in the answer;
                           // why
        In,                // one left out that is; why
        SignTurned,        // every stretch taken the other way round
        RootsNotStretches, // an equation answered with stretches
        NotEveryX,         // why: at a number that is no root
        NoSolutions,       // a system without solutions answered with infinitely many
        FinitelyMany,      // a system with a few answered with infinitely many
        LineWrong,         // infinitely many, but the line written is not the system's
        PairWrong,         // value, second: the pair; line: the equation it breaks; why:
                           // DenominatorZero or Values; swapped: (y; x) is a solution
        MissingPairs,      // count, or infinite
        More,              // count of the reasons not listed
        // What a reason says where naming the piece would give the answer
        // away (see Withholding in check.cpp):
        InexactEnd, // value: the pupil's decimal for an end; irrational: the end is a root
        Lacking,    // count pieces left out (stretch: stretches, or single numbers); place:
                    // the pupil's number beside them, placeLeft: they lie right of it
        Surplus,    // count pieces taken that are not in the answer; likewise
        // The value of an expression.
        OneValue,     // the answer is no single number
        InexactValue, // a rational value rounded
        WrongValue,   // slip: the common slip that gives the pupil's number
    };

    Kind kind = Kind::MissingRoots;
    Surd value;
    Surd second;
    // A stretch's ends, none for ±∞, and whether each belongs to it.
    bool stretch = false;
    std::optional<Surd> from;
    std::optional<Surd> to;
    bool fromIn = false;
    bool toIn = false;
    std::size_t count = 0;
    bool infinite = false;
    std::size_t line = 0;
    bool swapped = false;
    bool fraction = false;
    bool irrational = false;
    std::optional<Surd> place;
    bool placeLeft = false;
    Slip slip = Slip::None;
    Why why;
};

struct PupilAnswer;
// The pupil's answer to an expression: what is wrong with it, nothing when
// it is the value.
void checkValue(const SolvedTask &solved, const PupilAnswer &pupil, std::vector<Reason> &reasons);

} // namespace exact
