/*
 * Solves A·x⁴ + B·x² + C = 0 by putting t = x² and solving the quadratic A·t² + B·t + C = 0
 * through the shared second-degree solve. BiquadraticAnswer gives solveSecondDegree a lambda that
 * divides out the two roots y1 and y2, writes each into BiquadraticWritten, and lets rootsAnswer
 * pick the short answer from their signs. BiquadraticSteps later rebuilds the explanation only
 * from stored coefficients, D, y1 and y2, with no solve of its own. It ends with the overflow line
 * when a stored root is not finite. BiquadraticFailure answers an error through the same table the
 * solve's handler uses.
 */
#include "solvers/biquadratic.h"

#include "core/checked.h"
#include "solvers/discriminant.h"

#include <cmath>

namespace {

// One text serves both the overflow answer of a solve and the last line of steps that cannot be
// explained, so the pupil reads the same words in both places.
const QString tooLarge = QStringLiteral("Слишком большие данные");

// Every error ends in the handler, which enables "Показать решение"; a
// message sends the pupil back to the first box.
const SecondDegreeAnswers answers {
    QStringLiteral("Уравнение не является биквадратным: A = 0"),
    AnswerFocus::ToFirstBoxBeforeAnswer,
    {
        {
            { ErrorClass::InvalidArgument, QStringLiteral("Корней нет"), ShowButton::Enabled,
                AnswerFocus::ToFirstBoxBeforeAnswer },
            { ErrorClass::Overflow, tooLarge, ShowButton::Enabled,
                AnswerFocus::ToFirstBoxBeforeAnswer },
            { ErrorClass::TypeMismatch, QStringLiteral("Ошибка ввода данных"), ShowButton::Enabled,
                AnswerFocus::ToFirstBoxAfterAnswer },
        },
        ShowButton::Enabled,
    },
};

// The short answer by the first rule that holds, from the roots y1 and y2 of
// the substituted equation.
QString rootsAnswer(Checked A, Checked B, Checked C, Checked D, Checked y1, Checked y2)
{
    // result is the common prefix of the branches that start from a non-zero root; the branches
    // with a zero root spell out their own text.
    const QString result = QStringLiteral("Результат: X1 = ");
    if (C == 0) {
        // One root of the substituted equation is 0, the other -B/A; both
        // rules for a zero root below take A > 0 for granted.
        const Checked r = -B / A;
        // A positive r gives x = ±√r beside 0. For example, A = 1, B = -4, C = 0 gives r = 4, so
        // the answer lists 0, 2 and -2. With r ≤ 0 only the zero root is left.
        if (r > 0)
            return QStringLiteral("Результат: X1 = 0, X2 = ") + numberText(sqrt(r))
                + QStringLiteral(", X3 = ") + numberText(-sqrt(r)) + QStringLiteral(" ");
        return QStringLiteral("Результат: X1 = 0");
    }
    // These two tests are reached only with C ≠ 0. y1 is the root taken with +√D, so with A > 0 it
    // is the larger one, and a zero y1 leaves only x = 0.
    if (D > 0 && y1 == 0)
        return QStringLiteral("Результат: X1 = 0");
    if (D > 0 && y2 == 0)
        return QStringLiteral("Результат: X1 = 0, X2 = ") + numberText(sqrt(y1))
            + QStringLiteral(", X3 = ") + numberText(-sqrt(y1)) + QStringLiteral(" ");
    // With D = 0 both roots equal -B/(2A). For example, A = 1, B = -8, C = 16 gives D = 0 and y1 =
    // 4, so the answer is X1 = -2, X2 = 2.
    if (D == 0 && y1 > 0)
        return result + numberText(-sqrt(y1)) + QStringLiteral(", X2 = ") + numberText(sqrt(y1));
    if (D == 0 && y1 < 0)
        return QStringLiteral("Корней нет");
    if (D == 0) {
        // A double root t = 0 (the products underflowed to zero).
        return QStringLiteral("Результат: X1 = 0");
    }
    // With D > 0 each positive root of t gives two values of x and a negative one gives none. For
    // example, A = 1, B = -5, C = 4 gives D = 9, y1 = 4 and y2 = 1, so the answer is -2, 2, -1, 1.
    if (y1 > 0 && y2 > 0)
        return result + numberText(-sqrt(y1)) + QStringLiteral(", X2 = ") + numberText(sqrt(y1))
            + QStringLiteral(", X3 = ") + numberText(-sqrt(y2)) + QStringLiteral(", X4 = ")
            + numberText(sqrt(y2));
    if (y1 > 0)
        return result + numberText(-sqrt(y1)) + QStringLiteral(", X2 = ") + numberText(sqrt(y1));
    if (y2 > 0)
        return result + numberText(-sqrt(y2)) + QStringLiteral(", X2 = ") + numberText(sqrt(y2));
    // Reached when neither root is positive, so no real x exists.
    return QStringLiteral("Корней нет");
}

} // namespace

// Uses the same error table as the solve itself. An error raised before the solve, such as one
// from reading a box, therefore gets the same message, focus and button state.
BiquadraticOutcome BiquadraticFailure(ErrorClass error)
{
    return failedOutcome<BiquadraticWritten>(error, answers.errors);
}

BiquadraticOutcome BiquadraticAnswer(double a, double b, double c)
{
    // Every following operation works on Checked values, so a failing step throws RuntimeError to
    // the handler in solveSecondDegree.
    const Checked A(a), B(b), C(c);
    return solveSecondDegree<BiquadraticWritten>(
        A, B, C, answers, [&](Checked D, BiquadraticWritten &written) {
            // The lambda runs only after openSolve has returned a discriminant, so A ≠ 0 here. The
            // root of D is taken on a Checked value, so a failing root ends the solve before y1 or
            // y2 is written.
            const Checked root = sqrt(D);
            const Checked numerator1 = -B + root;
            const Checked twoA = A + A;
            // y1 is kept as divided, even when the quotient overflows.
            written.y1 = numerator1.value() / twoA.value();
            // The checked division comes after the store. If it throws, the handler still finds
            // the raw quotient in written.y1, and BiquadraticSteps later sees it as not finite and
            // reports the overflow.
            const Checked y1 = numerator1 / twoA;
            const Checked numerator2 = -B - root;
            // y2 too, so that no root of an earlier equation stays beside
            // the new y1.
            written.y2 = numerator2.value() / twoA.value();
            const Checked y2 = numerator2 / twoA;
            return rootsAnswer(A, B, C, D, y1, y2);
        });
}

SolutionSteps BiquadraticSteps(
    double a, double b, double c, double d, double y1Value, double y2Value)
{
    const Checked A(a), B(b), C(c), D(d), y1(y1Value), y2(y2Value);
    SolutionSteps steps;
    QStringList &lines = steps.lines;
    lines << QStringLiteral("Решить уравнение ") + numberText(A) + QStringLiteral(" * X^4 + ")
            + numberText(B) + QStringLiteral(" * X^2 + ") + numberText(C) + QStringLiteral(" = 0");
    // A = 0 with some non-zero coefficient stopped the solve in openSolve, so only the refusal
    // line follows. All three zero falls through: D is then 0 and B is 0, which reaches the branch
    // for infinitely many roots.
    if (A == 0 && !allZero(A, B, C)) {
        lines << QStringLiteral("Т.к. A = 0, уравнение не является биквадратным");
        return steps;
    }
    lines << QStringLiteral("Решение:") << QStringLiteral("Введём замену A = X^2")
          << QStringLiteral("Получим уравнение:")
          << numberText(A) + QStringLiteral(" * A^2 + ") + numberText(B) + QStringLiteral(" * A + ")
            + numberText(C) + QStringLiteral(" = 0")
          << QStringLiteral("Теперь решаем полученное уравнение, как обычное квадратное:")
          << DiscriminantLine(A, B, C, D);

    // A solve whose division overflowed leaves y1 infinite: there is no
    // number to explain with.
    const auto tooLargeToExplain = [&steps](bool finite) {
        if (finite)
            return false;
        // The lambda records the error and makes the overflow text the last line. The caller must
        // return right after, so that no line with a non-finite number follows.
        steps.error = ErrorClass::Overflow;
        steps.lines << tooLarge;
        return true;
    };
    const QString substitution = QStringLiteral("Т.к A = X^2, следовательно X = корень из A");

    // A negative D ends the explanation without touching the stored y1 and y2.
    if (D < 0) {
        lines << QStringLiteral("Т.к. D < 0, следовательно уранение корней не имеет")
              << QStringLiteral("Ответ: уравнение корней не имеет");
    } else if (D == 0 && (B != 0 || A != 0)) {
        // Here A ≠ 0, since every A = 0 case other than all zeros returned above. The two wordings
        // differ only in whether B is mentioned.
        lines << (B != 0 ? QStringLiteral("Т.к. D = 0  и B >< 0, следовательно уравнение имеет "
                                          "один корень")
                         : QStringLiteral("Т.к. D = 0, следовательно уравнение имеет один корень"));
        if (tooLargeToExplain(std::isfinite(y1.value())))
            return steps;
        // The line shows -B / 2·A followed by the stored y1, not by a newly computed quotient.
        lines << QStringLiteral("A = -") + numberText(B) + QStringLiteral(" / 2 * ") + numberText(A)
                + QStringLiteral(" = ") + numberText(y1)
              << substitution;
        // The sign of the double root decides the end: negative gives no x, zero gives x = 0,
        // positive gives ±√y1.
        if (y1 < 0) {
            lines << QStringLiteral("Т.к A < 0, следовательно исходное уравнение корней не имеет")
                  << QStringLiteral("Ответ: уравнение корней не имеет");
        } else if (y1 == 0) {
            lines << QStringLiteral("Т.к A = 0, следовательно X = корень из A, т.е корень из нуля")
                  << QStringLiteral("Ответ: уравнение имеет один корень X = 0");
        } else {
            lines << QStringLiteral("X1 = ") + numberText(sqrt(y1))
                  << QStringLiteral("X2 = ") + numberText(-sqrt(y1))
                  << QStringLiteral("Ответ: X1 = ") + numberText(sqrt(y1))
                    + QStringLiteral(", X2 = ") + numberText(-sqrt(y1));
        }
    } else if (D == 0) {
        // 0 = 0: every number is a root.
        lines << QStringLiteral("Т.к. D = 0 и B = 0, следовательноe уравнение имеет бесконечное "
                                "множество корней")
              << QStringLiteral("Ответ: уравнение имеет бесконечное множество корней");
    } else {
        // Only D > 0 gets here, since D < 0 and both D = 0 cases are handled above. Both stored
        // roots must be finite before either is printed.
        lines << QStringLiteral("Т.к. D > 0, следовательно уравнение имеет два корня");
        if (tooLargeToExplain(std::isfinite(y1.value()) && std::isfinite(y2.value())))
            return steps;
        lines << QStringLiteral("A = ") + numberText(y1) + QStringLiteral(", A2 = ")
                + numberText(y2)
              << substitution;
        // roots stays empty on the branches that write their own answer line. When it is set, it
        // is printed twice: once as the result and once after «Ответ: ».
        QString roots;
        // The zero-root cases come first. y1 = 0 with y2 not positive falls to the next branch,
        // which leaves only x = 0.
        if (y1 == 0 && y2 > 0) {
            lines << QStringLiteral(
                "Т.к A = 0, а A2 > 0, следовательно X = корень из A и корень из A2");
            roots = QStringLiteral("X1 = 0, X2 = ") + numberText(sqrt(y2))
                + QStringLiteral(", X3 = -") + numberText(sqrt(y2));
        } else if (y1 == 0) {
            lines << QStringLiteral(
                "Т.к A = 0, а A2 < 0, следовательно X = корень из A, т.е корень из нуля")
                  << QStringLiteral("Ответ: уравнение имеет один корень X = 0");
        } else if (y2 == 0 && y1 < 0) {
            lines << QStringLiteral(
                "Т.к A2 = 0, а A < 0, следовательно X = корень из A2, т.е корень из нуля")
                  << QStringLiteral("Ответ: уравнение имеет один корень X = 0");
        } else if (y2 == 0) {
            lines << QStringLiteral(
                "Т.к A2 = 0, а A > 0, следовательно X = корень из A и корень из A2");
            roots = QStringLiteral("X1 = 0, X2 = ") + numberText(sqrt(y1))
                + QStringLiteral(", X3 = -") + numberText(sqrt(y1));
        } else if (y1 > 0 && y2 > 0) {
            lines << QStringLiteral(
                "Т.к A2 > 0, A > 0, следовательно X = корень из A и корень из A2");
            // The four roots are listed from y2 first, the reverse of the order rootsAnswer uses.
            roots = QStringLiteral("X1 = ") + numberText(sqrt(y2)) + QStringLiteral(", X2 = -")
                + numberText(sqrt(y2)) + QStringLiteral(" , X3 = ") + numberText(sqrt(y1))
                + QStringLiteral(", X4 = -") + numberText(sqrt(y1));
        } else if (y1 > 0) {
            lines << QStringLiteral("Т.к A2 < 0, а A > 0, следовательно X = корень из A");
            roots = QStringLiteral("X1 = ") + numberText(sqrt(y1)) + QStringLiteral(", X2 = -")
                + numberText(sqrt(y1));
        } else if (y2 > 0) {
            lines << QStringLiteral("Т.к A2 > 0, а A < 0, следовательно X = корень из A2");
            roots = QStringLiteral("X1 = ") + numberText(sqrt(y2)) + QStringLiteral(", X2 = -")
                + numberText(sqrt(y2));
        } else {
            // Neither root is positive and neither is zero, so no real x exists.
            lines << QStringLiteral("Т.к A2 < 0,  A < 0, следовательно корней нет")
                  << QStringLiteral("Ответ: уравнение корней не имеет");
        }
        if (!roots.isEmpty())
            lines << roots << QStringLiteral("Ответ: ") + roots;
    }
    return steps;
}
