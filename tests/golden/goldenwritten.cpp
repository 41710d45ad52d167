/*
 * Supplies the fixed inputs for the golden tests: written tasks, answers that cannot be read, and
 * task and answer pairs. Each group is built by a helper in an anonymous namespace. Most helpers
 * fill a function-local static once and return a const reference to it. longTasks is the
 * exception: it builds its ten long strings again on every call. The three exported functions at
 * the end are the only way out, and no state passes between groups, so the calls can come in any
 * order.
 */
#include "golden/goldeninputs.h"

namespace {

// Texts that cannot be read, each as typed: no style applies.
const QStringList &unreadable()
{
    static const QStringList texts = { QStringLiteral("2 # x = 1"), QStringLiteral("2x + = 3"),
        QStringLiteral("x ++ 1 = 2"), QStringLiteral("x = = 2"), QStringLiteral("x =< 2"),
        QStringLiteral("x => 2"), QStringLiteral("3(x − 1 = 5"), QStringLiteral("3(x − 1)) = 5"),
        QStringLiteral(")x = 1("), QStringLiteral("x + y = 5;"), QStringLiteral("; x = 1"),
        QStringLiteral("x = 1;; x = 2"), QStringLiteral("{x + y = 5; }"), QStringLiteral("2 3 = x"),
        QStringLiteral("x2 = 4"), QStringLiteral("2sinx = 1"), QStringLiteral("sinx = 0"),
        QStringLiteral("sqrtx = 2"), QStringLiteral("x ="), QStringLiteral("= 5"),
        QStringLiteral("2x + 1"), QString(), QStringLiteral("   "), QStringLiteral("1 < x < 2 < 3"),
        QStringLiteral("x = 1E+10001"), QStringLiteral("x = 1,2,3"), QStringLiteral("x = ,"),
        QStringLiteral("x ^ = 2"), QStringLiteral("2e5x = 1"), QStringLiteral("x = 2 ! 3"),
        QStringLiteral("x ≠ 2"), QStringLiteral("x = 2°"), QStringLiteral("{}"),
        QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("x = ("),
        QStringLiteral("x + () = 1"), QStringLiteral("--x = 2"),
        QStringLiteral("x + y = 5; x ^ = 2"), QStringLiteral("ARCSINx = 1"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz = x"), QStringLiteral("x*"),
        QStringLiteral("*x = 2"), QStringLiteral("x = 2*"), QStringLiteral("x;"),
        QStringLiteral(";"), QStringLiteral(";;"), QStringLiteral("{;}"), QStringLiteral("x = √4"),
        QStringLiteral("x = 2 + 3i"), QStringLiteral("x = 1/2/"), QStringLiteral("(x + 1)(x = 2)"),
        QStringLiteral("x\t= 1"), QStringLiteral("x = 1\n"), QStringLiteral("x\n= 1"),
        QStringLiteral("x＝1"), QStringLiteral("x = 1 ≥"), QStringLiteral("≤ x"),
        QStringLiteral("x < > 1"), QStringLiteral("x <> 1"), QStringLiteral("x !=1"),
        QStringLiteral("x = 😀"), QStringLiteral("x = 1E"), QStringLiteral("x = 1E+"),
        QStringLiteral("x = .5"), QStringLiteral("x = 5."), QStringLiteral("x = 1..5"),
        QStringLiteral("x = 0x10"), QStringLiteral("2(x) (x) = 1"), QStringLiteral("x(2) = 4"),
        QStringLiteral("sin = 1"), QStringLiteral("sqrt*x = 1"), QStringLiteral("x = -"),
        QStringLiteral("x = 1E+999"), QStringLiteral("x^^2 = 1"), QStringLiteral("x = [1]"),
        QStringLiteral("x = |2|"), QStringLiteral("x – 1 = 0"), QStringLiteral("x — 1 = 0"),
        QStringLiteral("x ÷ 2 = 1"), QStringLiteral("x = ½"), QStringLiteral("x = 1 000"),
        QStringLiteral("x = 1 000 000"), QStringLiteral("x = 1\u00A0000"),
        QStringLiteral("x = 2\u0000"), QString(QChar(0xD800)) + QStringLiteral(" = x") };
    // A const reference into the static, so it stays valid for the rest of the program and no copy
    // is made here.
    return texts;
}

// Texts that only the unusual ways of writing make worth keeping: big
// numbers, exponent forms, powers of numbers.
const QStringList &numbers()
{
    // Built once, like the other static lists. Many entries use 1E+400 or 1E-400, which lie
    // outside the double range: its largest finite value is about 1.8E+308 and its smallest
    // subnormal is about 4.9E-324. 9999999999999999 is above 2^53 (9007199254740992), so a double
    // cannot hold it exactly. 12345678901234567890 is above the signed 64-bit maximum of about
    // 9.22E+18.
    static const QStringList texts = { QStringLiteral("1E+400x^2 - 1E+400 > 0"),
        QStringLiteral("x = 1E+400"), QStringLiteral("2x = 1E-400"),
        QStringLiteral("1E+15x + 3 = 0"), QStringLiteral("1,5E+15x = 3"),
        QStringLiteral("x^2 = 1E+400"), QStringLiteral("x + 1E-400 > 0"),
        QStringLiteral("9999999999999999x = 1"), QStringLiteral("2^10x = 1"),
        QStringLiteral("x = 2^-3"), QStringLiteral("(1/2)^3x = 1"),
        QStringLiteral("1E-400x² + 1E-400x − 2E-400 = 0"), QStringLiteral("70,5x < 7 − 1E-400^22"),
        QStringLiteral("2x = 1E+400^25 + 1"), QStringLiteral("x + y = 1E+400; x − y = 1E-400"),
        QStringLiteral("x = 1E+10000"), QStringLiteral("x = 1E-10000"),
        QStringLiteral("x^2 = 2E+400"), QStringLiteral("x^2 - 1E+20x + 1 = 0"),
        QStringLiteral("0,000001x = 0,000003"), QStringLiteral("1.5E3x = 3"),
        QStringLiteral("1,5e3x = 3"), QStringLiteral("x = 0035"), QStringLiteral("x = 007,50"),
        QStringLiteral("x^2 = 0,0625"), QStringLiteral("x^2 = 0,1"), QStringLiteral("3x = 1"),
        QStringLiteral("x/3 = 0,1"), QStringLiteral("x² − 2 = 0"), QStringLiteral("x² = 12"),
        QStringLiteral("x^2 = 18/50"), QStringLiteral("12345678901234567890x = 1"),
        QStringLiteral("x = 123456789012345678901234567890/10"),
        QStringLiteral("x^2 - 1000000x + 1 = 0"), QStringLiteral("1E+5000x = 1"),
        QStringLiteral("(1E+100)^100x = 1"), QStringLiteral("2^1000x = 1"),
        QStringLiteral("2^100000x = 1"), QStringLiteral("x = 0^5"), QStringLiteral("x = 5^0"),
        QStringLiteral("x = (-2)^3"), QStringLiteral("x = -2^2"), QStringLiteral("x = 2^3^2"),
        QStringLiteral("x² + x³ = 0"), QStringLiteral("x¹⁰ = 1"), QStringLiteral("х² = 4"),
        QStringLiteral("Х^2 - 2х = 0"), QStringLiteral("2·x − 6:3 × 1 = 0"),
        QStringLiteral("x ⩽ 3"), QStringLiteral("x ⩾ 3"), QStringLiteral("x ≤ 3"),
        QStringLiteral("x <= 3"), QStringLiteral("  0,5x^2 − x = 1 "),
        QStringLiteral("x = 1E+400; y = 2"), QStringLiteral("1E+400 < x < 1E+401"),
        QStringLiteral("(x − 1E+400)(x + 1E-400) < 0"), QStringLiteral("x/1E+400 = 1"),
        QStringLiteral("x² − 5x + 6 = 0"), QStringLiteral("x*x = 4"), QStringLiteral("x x = 4"),
        QStringLiteral("xx = 4"), QStringLiteral("x(x) = 4"), QStringLiteral("2(3(4(x))) = 48") };
    // As with unreadable(), the reference refers to the single static list.
    return texts;
}

// Tasks as the suite's other tests and the help write them, and more of the kind.
const QStringList &examples()
{
    // Same once-built static pattern. ASCII forms (^, -, >=) and typeset forms (², −, ≥) both
    // appear, and braces group systems as they also do in edges(). "x² − 5x + 6 = 0" is also in
    // numbers(), so the two lists overlap. "x^2 = " and "sin(x) = 0" sit in this list, not in
    // unreadable().
    static const QStringList texts = { QStringLiteral("3(x − 1) = 2x + 5"),
        QStringLiteral("3(x − 1) − 2(x + 4) = 5"), QStringLiteral("x² = 4x"),
        QStringLiteral("(x² − 9)/(x − 3) = 0"), QStringLiteral("(x − 2)/(x + 3) ≥ 0"),
        QStringLiteral("x² − 5x + 6 = 0"), QStringLiteral("x/2 + 1/3 = 1"),
        QStringLiteral("x + y = 5; 2x − y = 1"), QStringLiteral("x² + 1 = 0"),
        QStringLiteral("(x+1)/2 − (x−1)/3 = 1"), QStringLiteral("5x + 3 = 2x − 9"),
        QStringLiteral("3 − 2x > 7"), QStringLiteral("x^2 - 5x + 3 = 0"),
        QStringLiteral("x^4 + x^2 - 2 = 0"), QStringLiteral("x³ − 6x² + 11x − 6 = 0"),
        QStringLiteral("3/(x − 2) = 2/(x + 1)"), QStringLiteral("x² − 5x + 6 > 0"),
        QStringLiteral("(x − 3)²(x − 5) ≥ 0"), QStringLiteral("1 ≤ 3 − 2x < 7"),
        QStringLiteral("(x² − 9)/(x − 3) ≥ 0"), QStringLiteral("x² + 1 > 0"),
        QStringLiteral("{x + y = 5; x² + y² = 13}"), QStringLiteral("{2x − 4 > 0; 3 − x ≥ −1}"),
        QStringLiteral("2x + 3y = 7; 5x + 2y = 12"), QStringLiteral("x + y = 5; x + y = 7"),
        QStringLiteral("xy = 6; x + y = 5"), QStringLiteral("x^2 + y^2 - 4y = 0; x = y"),
        QStringLiteral("2a = 4"), QStringLiteral("2x = 7,5"), QStringLiteral("x^4 = (x - 2)^2"),
        QStringLiteral("x/(x-1) = 1/(x-1)"), QStringLiteral("x^2/(x-2) = 4/(x-2)"),
        QStringLiteral("0.3x = 0.1"), QStringLiteral("(x-2)/(x+3) >= 0"),
        QStringLiteral("x^2 = -4"), QStringLiteral("x^2 = 4"), QStringLiteral("(x-1)^2 = 3"),
        QStringLiteral("−3 < 2x + 1 ≤ 5"), QStringLiteral("(x − 3)^2 > 0"),
        QStringLiteral("(x − 3)^2 <= 0"), QStringLiteral("x^2 + 1 < 0"),
        QStringLiteral("x > 1; x < 5"), QStringLiteral("x^2 + y^2 = 13; x + y = 5"),
        QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("x + y = 5; 2x + 2y = 10"),
        QStringLiteral("x + y = 5; x + y = 6"), QStringLiteral("3x + 7 = 0"),
        QStringLiteral("x^2 - 1 = 0"), QStringLiteral("(x - 1)^2 = x^2 - 2x + 1"),
        QStringLiteral("x/x = 1"), QStringLiteral("2x − 4 ≤ 4"), QStringLiteral("x^2 <= 4"),
        QStringLiteral("(x − 2)(x − 3) >= 0"), QStringLiteral("−2x + 4 ≤ 0"),
        QStringLiteral("x^2 - 2x - 2 = 0"), QStringLiteral("sin(x) = 0"), QStringLiteral("x^2 = "),
        QStringLiteral("x^2 - 2x - 7 = 0"), QStringLiteral("6x^2 - 5x + 1 = 0"),
        QStringLiteral("x³ − 5x² + 8x − 4 = 0"), QStringLiteral("x^4 - 16 = 0"),
        QStringLiteral("x³ − 2x² − 9x + 18 = 0"), QStringLiteral("(x² + x)² − 8(x² + x) + 12 = 0"),
        QStringLiteral("x⁴ − 5x² + 4 < 0"), QStringLiteral("(x^2-4)/(x^2-9) <= 0"),
        QStringLiteral("{x > 1; x < 5; x ≠ 3}"), QStringLiteral("{(x − 1)(x − 4) < 0; x ≥ 2}"),
        QStringLiteral("{x^2 > 1; x < 0}"), QStringLiteral("{x + 1 > 0; x − 1 < 0}"),
        QStringLiteral("{x > 5; x < 1}"), QStringLiteral("{x + y = 3; x − y = 1}"),
        QStringLiteral("{y = x²; y = x + 2}"), QStringLiteral("{x² + y² = 25; x + y = 7}"),
        QStringLiteral("{x² + y² = 1; x + y = 5}") };
    return texts;
}

// Tasks that reach the rarer sentences of the solver.
const QStringList &edges()
{
    // Static and built once. Entries cover systems with identical or contradictory equations or a
    // third unknown z, and chained inequalities with empty or one-point ranges such as "2 < x < 1"
    // and "1 <= x <= 1". Others are statements without x such as "0 = 0" and "1 = 2", negative
    // exponents, fractions whose factors cancel, and exponents padded with long runs of zeros. Two
    // entries carry outer spaces ("x(x - 1) = 0 " and " { x > 1; x < 2 } "), so that whitespace
    // belongs to the test text.
    static const QStringList texts = { QStringLiteral("y = x + 1; (y - x)^2 = 5"),
        QStringLiteral("y = x + 1; (y - x)^2 = 1"), QStringLiteral("(x^2 + 1)(x^2 + 4) = 0"),
        QStringLiteral("x = 1E+300^1000"), QStringLiteral("x^2 + y = 1; x + y^2 = 1"),
        QStringLiteral("xy = 1; x^2 + y^2 = 2"), QStringLiteral("x^2 + xy = 1; y^2 + xy = 3"),
        QStringLiteral("x + y = 1; x + z = 2"), QStringLiteral("x = 2^(1/2)"),
        QStringLiteral("{x > 1; x < 10; x < 8; x < 6}"),
        QStringLiteral("{x > 1; x < 10; x < 8; x < 6; x > 2}"), QStringLiteral("0x >= 0"),
        QStringLiteral("x + 1 >= x + 1"), QStringLiteral("0x < 0"),
        QStringLiteral("{x > 1; 0 < x = 2}"), QStringLiteral("x^2 + 1 = 0; x + y = 1"),
        QStringLiteral("x^2 + y^2 = 0; x + y = 0"), QStringLiteral("y^2 = x; x = 4"),
        QStringLiteral("x = 3; y = 2"), QStringLiteral("y = 2; x^2 = 4"),
        QStringLiteral("x^2 - y^2 = 0; x + y = 0"), QStringLiteral("x^2 + y^2 = 4; x^2 + y^2 = 9"),
        QStringLiteral("x^2 + y^2 = 4; x^2 + y^2 = 4"),
        QStringLiteral("x^2 + y^2 = 1; y = x^2 - 1"), QStringLiteral("y = x^2; y = 2x - 1"),
        QStringLiteral("y = x^2; y = -1"), QStringLiteral("x/2 + y/3 = 1; x - y = 0.5"),
        QStringLiteral("0,5x + 0,25y = 1; x = y"),
        QStringLiteral("(x - 1)(x - 2) = (x - 1)(x + 3)"), QStringLiteral("x(x - 1) = 0 "),
        QStringLiteral("(x - 1)^2(x + 2)^3 <= 0"), QStringLiteral("(x^2 - 4)^2 > 0"),
        QStringLiteral("1/(x^2 - 4) < 0"), QStringLiteral("(x - 1)/(x - 1)^2 >= 0"),
        QStringLiteral("x^2/(x^2 + 1) <= 0"), QStringLiteral("(x^2 + x + 1)/(x - 2) > 0"),
        QStringLiteral("-x^2 - 1 < 0"), QStringLiteral("-(x - 2)^2 >= 0"),
        QStringLiteral("1 <= x <= 1"), QStringLiteral("2 < x < 1"), QStringLiteral("1 < 2x < 1"),
        QStringLiteral("-1 < -x <= 4"), QStringLiteral("0 <= 0x + 1 < 2"),
        QStringLiteral("1/3 < x/2 - 1/6 < 5/6"), QStringLiteral("x > 1; x > 1"),
        QStringLiteral("{x^2 < 4; x^2 > 1}"), QStringLiteral("{1/x > 0; x < 3}"),
        QStringLiteral("{x >= 2; x <= 2}"), QStringLiteral("{x > 2; x <= 2}"),
        QStringLiteral("{ x > 1 ; x < 2 }"), QStringLiteral(" { x > 1; x < 2 } "),
        QStringLiteral("{x > 1}"), QStringLiteral("{x = 1}"), QStringLiteral("{x + y = 1}"),
        QStringLiteral("x^2 = 0"), QStringLiteral("-x^2 = 0"), QStringLiteral("x^4 = 0"),
        QStringLiteral("x^3 = 0"), QStringLiteral("0 = x"), QStringLiteral("0 = 0"),
        QStringLiteral("1 = 2"), QStringLiteral("0 < 1"), QStringLiteral("1 > 2"),
        QStringLiteral("x = x"), QStringLiteral("x > x"), QStringLiteral("x >= x"),
        QStringLiteral("x^2 - 2x + 1 = 0"), QStringLiteral("4x^2 + 4x + 1 = 0"),
        QStringLiteral("x^2 + x + 1 = 0"), QStringLiteral("x^2 - 12 = 0"),
        QStringLiteral("x^2 = 8"), QStringLiteral("x^2 = 1/4"), QStringLiteral("x^2 = 2/3"),
        QStringLiteral("(x - 1)^2 = -1"), QStringLiteral("(x - 1)^2 = 0"),
        QStringLiteral("(2x + 1)^2 = 8"), QStringLiteral("x^4 - 13x^2 + 36 = 0"),
        QStringLiteral("x^4 + 5x^2 + 4 = 0"), QStringLiteral("x^4 - 3x^2 = 0"),
        QStringLiteral("x^4 - 2x^2 - 3 = 0"), QStringLiteral("x^4 - 4x^2 + 2 = 0"),
        QStringLiteral("(x + 1)/(x - 1) = (x - 1)/(x + 1)"), QStringLiteral("1/x = 1/x"),
        QStringLiteral("1/(x - 1) + 1/(x + 1) = 2/(x^2 - 1)"),
        QStringLiteral("x/(x - 2) - 2/(x - 2) = 1"), QStringLiteral("(x^2 - 1)/(x + 1) = x - 1"),
        QStringLiteral("(x^3 - 1)/(x - 1) = 3"), QStringLiteral("x^2/(x + 1)^2 = 1"),
        QStringLiteral("1/x^2 = 4"), QStringLiteral("x^-2 = 4"), QStringLiteral("(x - 2)^-1 = 1"),
        QStringLiteral("3/(2x - 1) = 1/(x + 2)"), QStringLiteral("(x - 1)(x - 2)/(x - 3) = 0"),
        QStringLiteral("(x - 1)(x - 2)/((x - 1)(x - 3)) = 0"), QStringLiteral("x³ = x"),
        QStringLiteral("x^3 - x^2 - x + 1 = 0"), QStringLiteral("2x^3 - x^2 - 2x + 1 = 0"),
        QStringLiteral("x^3 - 3x^2 + 3x - 1 = 0"), QStringLiteral("x^4 - 1 = 0"),
        QStringLiteral("2x^3 - 3x^2 - 3x + 2 = 0"), QStringLiteral("6x^3 - 11x^2 + 6x - 1 = 0"),
        QStringLiteral("x^4 - 2x^3 - x^2 + 2x = 0"), QStringLiteral("(x^2 - 1)^2 = (x + 1)^2"),
        QStringLiteral("(x - 1)^2 = (1 - x)^2"), QStringLiteral("(x - 1)^2 = (x + 1)^2"),
        QStringLiteral("(x + 2)^4 - 5(x + 2)^2 + 4 = 0"), QStringLiteral("(x^2 - x)^2 = 4"),
        QStringLiteral("x(x + 1)(x + 2)(x + 3) = 24"), QStringLiteral("x = 1E-10001"),
        QStringLiteral("x = 1E-99999999999999999999"),
        QStringLiteral("x = 1E+00000000000000000000000005") };
    return texts;
}

// A few tasks of a few thousand characters.
QStringList longTasks()
{
    // Not static, unlike the other lists. Each call builds all ten strings again, one per append
    // below, and returns the list by value.
    QStringList texts;
    QString sum;
    // Adds 1000 x terms. The first is bare and the rest have " + " before them, so the text has 1
    // + 999 × 4 = 3997 characters before " = 251".
    for (int i = 0; i < 1000; ++i)
        sum += i == 0 ? QStringLiteral("x") : QStringLiteral(" + x");
    // The 1000 terms add up to 1000x, so the task asks for 1000x = 251.
    texts << sum + QStringLiteral(" = 251");
    // QString(n, c) repeats one character n times, so this is "x = " followed by 3000 sevens, 3004
    // characters in all.
    texts << QStringLiteral("x = ") + QString(3000, QLatin1Char('7'));
    QString fractions;
    // Runs i from 2 to 59, which gives the 58 terms x/2 through x/59. Only the term at i == 2 has
    // no " + " before it, so the sum starts with "x/2".
    for (int i = 2; i < 60; ++i)
        fractions += (i == 2 ? QString() : QStringLiteral(" + ")) + QStringLiteral("x/")
            + QString::number(i);
    texts << fractions + QStringLiteral(" = 1");
    // Wraps x in 99 matched bracket pairs, 203 characters with " = 1". The next append does the
    // same with 150 pairs, 305 characters.
    texts << QString(99, QLatin1Char('(')) + QStringLiteral("x") + QString(99, QLatin1Char(')'))
            + QStringLiteral(" = 1");
    texts << QString(150, QLatin1Char('(')) + QStringLiteral("x") + QString(150, QLatin1Char(')'))
            + QStringLiteral(" = 1");
    QString ones;
    // Writes 1200 copies of "1+" and then a last "1", so the left side adds 1201 ones in 2401
    // characters before " = x".
    for (int i = 0; i < 1200; ++i)
        ones += QStringLiteral("1+");
    texts << ones + QStringLiteral("1 = x");
    QString products;
    // Uses i % 7, so the 40 factors cycle (x - 1) through (x - 6), then (x - 0), then (x - 1)
    // again. Because 40 = 5 × 7 + 5, the values 1 to 5 each appear six times and 0 and 6 each
    // appear five times, giving roots of high multiplicity.
    for (int i = 1; i <= 40; ++i)
        products += QStringLiteral("(x - ") + QString::number(i % 7) + QLatin1Char(')');
    texts << products + QStringLiteral(" = 0");
    QString system;
    // Builds "x > 0; x > 1; … x > 199; " with a separator at the end, which the closing "x < 1000"
    // follows, so the system has 201 parts.
    for (int i = 0; i < 200; ++i)
        system += QStringLiteral("x > ") + QString::number(i) + QStringLiteral("; ");
    texts << system + QStringLiteral("x < 1000");
    // Puts 2500 minus signs before the 1. The next line puts 4000 leading spaces before a short
    // task.
    texts << QStringLiteral("x = ") + QString(2500, QLatin1Char('-')) + QStringLiteral("1");
    texts << QString(4000, QLatin1Char(' ')) + QStringLiteral("x = 1");
    // The list belongs to this call alone, so callers receive a new copy each time.
    return texts;
}

// Answers that cannot be read, whatever the task.
const QStringList &unreadableAnswers()
{
    // Static and built once. Besides malformed notation it holds a null QString() and a blank
    // string, Russian words and phrases, and exponents far past the double range such as 1E+99999.
    // It also has a text with a newline, one with a tab, and an emoji. The last two entries are a
    // 2001-digit run of ones and the digit 2 inside 900 matched bracket pairs, 1801 characters.
    static const QStringList texts = { QStringLiteral("2 # 3"), QStringLiteral("два"),
        QStringLiteral("x = "), QStringLiteral("√-4"), QStringLiteral("(3; 2)"),
        QStringLiteral("(1; +∞]"), QStringLiteral("[−∞; 1)"), QStringLiteral("(5 - 1"),
        QStringLiteral("1/0"), QString(), QStringLiteral("  "), QStringLiteral("√2 + √3"),
        QStringLiteral("1E+99999"), QStringLiteral("1E+99999999999"), QStringLiteral("x1=2 x2"),
        QStringLiteral(")(;;]][[{{∪∪"), QStringLiteral("x = 2 или"),
        QStringLiteral("x < 2 и x > 3 или x = 1"), QStringLiteral("(1; 2; 3)"),
        QStringLiteral("(1 2)"), QStringLiteral("x ∈ 5"), QStringLiteral("x ≥ 1 ≥ 2"),
        QStringLiteral("1 < x > 2"), QStringLiteral("x = ±(1; 2)"), QStringLiteral("(±1; 2)"),
        QStringLiteral("x < ±2"), QStringLiteral("y = 2"),
        QStringLiteral("бесконечно много решений"), QStringLiteral("1, 2, 3 ..."),
        QStringLiteral("x = 2 = 3"), QStringLiteral("x ≠ 2 < 3"), QStringLiteral("{1; 2"),
        QStringLiteral("любое число кроме"), QStringLiteral("любое число 5"), QStringLiteral("√"),
        QStringLiteral("√x"), QStringLiteral("2√"), QStringLiteral("(2)(3)"),
        QStringLiteral("2(3)"), QStringLiteral("--2"), QStringLiteral("+-+2"),
        QStringLiteral("1.2.3"), QStringLiteral("1,2,3"), QStringLiteral("Ответ:"),
        QStringLiteral("Ответ: ."), QStringLiteral("..."), QStringLiteral("x1,2 = ±"),
        QStringLiteral("x₁ = 2, x₂ ="), QStringLiteral("(2; 3), 4"), QStringLiteral("x = 2, y ="),
        QStringLiteral("x = 1\ny = 2"), QStringLiteral("x\t= 1"), QStringLiteral("😀"),
        QStringLiteral("1E+10001"), QStringLiteral("0,0000000001E-9999"), QStringLiteral("√(1/3)"),
        QStringLiteral("√1E+400"), QStringLiteral("(1 + √2)/(1 - √2)"),
        QStringLiteral("1/(√2 - √2)"), QStringLiteral("2√2√2"), QStringLiteral("√2 · √3"),
        QString(2001, QLatin1Char('1')),
        QString(900, QLatin1Char('(')) + QStringLiteral("2") + QString(900, QLatin1Char(')')) };
    return texts;
}

// Answers that reach the rarer verdicts and reading errors.
const std::vector<std::pair<QString, QString>> &edgeAnswers()
{
    // Each pair is a task followed by an answer written for it, built once into a static vector in
    // initializer order. One task often appears with many answers, and each stays a separate pair.
    // The task need not be in GoldenWrittenTasks(): plain "x > 1", used by many pairs, is in none
    // of the five task lists.
    static const std::vector<std::pair<QString, QString>> answers = {
        { QStringLiteral("{x > 1; x < 10; x < 8; x < 6}"), QStringLiteral("(1; 10)") },
        { QStringLiteral("{x > 1; x < 10; x < 8; x < 6}"), QStringLiteral("(1; 7)") },
        { QStringLiteral("{x > 1; x < 10; x < 8; x < 6; x > 2}"), QStringLiteral("(0; 9)") },
        { QStringLiteral("0x >= 0"), QStringLiteral("x > 0") },
        { QStringLiteral("x + 1 >= x + 1"), QStringLiteral("x < 5") },
        { QStringLiteral("0x < 0"), QStringLiteral("x > 0") },
        { QStringLiteral("x > 1"), QStringLiteral("1 < x ≠ 3") },
        { QStringLiteral("x > 1"), QStringLiteral("x [1; 2]") },
        { QStringLiteral("x > 1"), QStringLiteral("[1 2]") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("y = 2, x = 3") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("x = 1, x = 2, y = 3") },
        { QStringLiteral("x > 1"), QStringLiteral("x 3 > 1") },
        { QStringLiteral("x > 1"), QStringLiteral("x ∈") },
        { QStringLiteral("x > 1"), QStringLiteral("(1;") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("√(1 + √2)") },
        { QStringLiteral("x > 1"), QStringLiteral("(1; -∞)") },
        { QStringLiteral("x > 1"), QStringLiteral("(+∞; 1)") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("(2 3)") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("x ≠") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("2 <") },
        { QStringLiteral("x > 1"), QStringLiteral("x > 1 и x < 5") },
        { QStringLiteral("x > 1"), QStringLiteral("x > 1 и x > 0") },
        { QStringLiteral("x > 1"), QStringLiteral("1 > x > 0") },
        { QStringLiteral("x > 1"), QStringLiteral("x = 1") },
        { QStringLiteral("x > 1"), QStringLiteral("1 = x") },
        { QStringLiteral("x > 1"), QStringLiteral("1 < x = 2") },
        { QStringLiteral("x > 1"), QStringLiteral("x ≠ 2, x ≠ 3") },
        { QStringLiteral("x > 1"), QStringLiteral("{2; 3}") },
        { QStringLiteral("x > 1"), QStringLiteral("x ∈ (1; +∞)") },
        { QStringLiteral("x > 1"), QStringLiteral("х ∈ (1; +∞)") },
        { QStringLiteral("x > 1"), QStringLiteral("x є (1; +∞)") },
        { QStringLiteral("x > 1"), QStringLiteral("x ⩾ 1") },
        { QStringLiteral("x > 1"), QStringLiteral("(1; ±2)") },
        { QStringLiteral("x/x = 1"), QStringLiteral("x — любое число, кроме 0") },
        { QStringLiteral("x/x = 1"), QStringLiteral("x ≠ 0") },
        { QStringLiteral("x/x = 1"), QStringLiteral("любое число") },
        { QStringLiteral("x/x = 1"), QStringLiteral("0") },
        { QStringLiteral("x/x = 1"), QStringLiteral("1; 0") },
        { QStringLiteral("x/x = 1"), QStringLiteral("x ∈ (0; +∞)") },
        { QStringLiteral("(x - 1)^2 = x^2 - 2x + 1"), QStringLiteral("x > 0") },
        { QStringLiteral("(x - 1)^2 = x^2 - 2x + 1"), QStringLiteral("все числа, кроме 1") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("любое число, кроме 1") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("x — любое число кроме 5 и 6") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("x = 2 или x = -2") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("x₁,₂ = ±2") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("x1,2=+-2") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("±2; 2") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("√4; -√4") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("2 ≈ 2") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("x ≈ 2,0; x ≈ -2,00") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("2,0000000001; -2") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("бесконечно много") },
        { QStringLiteral("x^2 - 5x + 3 = 0"), QStringLiteral("(5 ± √13)/2") },
        { QStringLiteral("x^2 - 5x + 3 = 0"), QStringLiteral("2,5 ± √3,25") },
        { QStringLiteral("x^2 - 5x + 3 = 0"), QStringLiteral("5/2 ± √13/2") },
        { QStringLiteral("x^2 - 5x + 3 = 0"), QStringLiteral("(5 - √13)/2 + √2") },
        { QStringLiteral("x^2 - 12 = 0"), QStringLiteral("±2√3") },
        { QStringLiteral("x^2 - 12 = 0"), QStringLiteral("±√12") },
        { QStringLiteral("x^2 - 12 = 0"), QStringLiteral("±sqrt(12)") },
        { QStringLiteral("x^2 - 12 = 0"), QStringLiteral("±3,464") },
        { QStringLiteral("x^2 - 12 = 0"), QStringLiteral("±3,4") },
        { QStringLiteral("x^2 = 1/4"), QStringLiteral("±0,5") },
        { QStringLiteral("x^2 = 1/4"), QStringLiteral("±1/2") },
        { QStringLiteral("x^2 = 1/4"), QStringLiteral("±√(1/4)") },
        { QStringLiteral("x^2 = 1/4"), QStringLiteral("±√0,25") },
        { QStringLiteral("3x = 1"), QStringLiteral("0,(3)") },
        { QStringLiteral("3x = 1"), QStringLiteral("0,333333333333") },
        { QStringLiteral("3x = 1"), QStringLiteral("1:3") },
        { QStringLiteral("3x = 1"), QStringLiteral("2/6") },
        { QStringLiteral("3x = 1"), QStringLiteral("1/3 и 1/3") },
        { QStringLiteral("3x = 1"), QStringLiteral("x = 1/3.") },
        { QStringLiteral("3x = 1"), QStringLiteral("ОТВЕТ 1/3") },
        { QStringLiteral("3x = 1"), QStringLiteral("Ответ - 1/3") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"), QStringLiteral("бесконечно много решений") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: y = 5 − x") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: x = 5 - y") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: y = x^2") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: 1/y = x") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: 0 = 0") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: y =") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"), QStringLiteral("(1; 4), (2; 3)") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"), QStringLiteral("(1; 4), (2; 4)") },
        { QStringLiteral("x + y = 5; 2x + 2y = 10"),
            QStringLiteral("бесконечно много решений: z = 5") },
        { QStringLiteral("x + y = 5; x + y = 6"), QStringLiteral("бесконечно много решений") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("бесконечно много решений") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("(3; 2); (3; 2)") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("x = 3; y = 2") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("x = 3 y = 2") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("(3, 2)") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("(3; 2") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("x = ±3, y = 2") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("(±3; 2)") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("любое число") },
        { QStringLiteral("x + y = 5; x - y = 1"), QStringLiteral("3") },
        { QStringLiteral("1/x + y = 2; x + y = 2"), QStringLiteral("(1; 1)") },
        { QStringLiteral("xy = 6; x + y = 5"), QStringLiteral("(0; 5)") },
        { QStringLiteral("1/(x - 1) = 1/(x - 1)"), QStringLiteral("1") },
        { QStringLiteral("1/(x - 1) = 1/(x - 1)"), QStringLiteral("x ≠ 1") },
        { QStringLiteral("1/(x - 1) = 1/(x - 1)"), QStringLiteral("x ≠ 2") },
        { QStringLiteral("(x - 2)/(x + 3) ≥ 0"), QStringLiteral("x ≠ -3") },
        { QStringLiteral("(x - 2)/(x + 3) ≥ 0"), QStringLiteral("-3") },
        { QStringLiteral("(x - 2)/(x + 3) ≥ 0"), QStringLiteral("x ∈ (−∞; −3) ∪ [2; +∞) ∪ {5}") },
        { QStringLiteral("(x - 2)/(x + 3) ≥ 0"), QStringLiteral("x ∈ (−∞; −3) ∪ (−3; +∞)") },
        { QStringLiteral("(x - 2)/(x + 3) ≥ 0"), QStringLiteral("(1E+400; 1E+401)") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("x²") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("x = x") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("y = 1") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("∞") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("-∞") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("(1; 2) ∪") },
        { QStringLiteral("x^2 + 1 = 0"), QStringLiteral("√-1") },
        { QStringLiteral("x^2 = 4"), QStringLiteral("1; 3; 4; 5; 6; 7; 8") },
        { QStringLiteral("x + y = 5; x - y = 1"),
            QStringLiteral("(1;1),(2;2),(4;4),(5;5),(6;6),(7;7)") },
        { QStringLiteral("x > 1"), QStringLiteral("x > 1; 2") },
        { QStringLiteral("x > 1"), QStringLiteral("x ∈ [1; 2] x") },
    };
    // A const reference to the static vector. The copy is made only by GoldenWrittenAnswers.
    return answers;
}

} // namespace

// longTasks() runs on every call, so each call repeats that string building before the
// concatenation below.
QStringList GoldenWrittenTasks()
{
    // Joins the lists in this fixed order: examples, numbers, unreadable, long tasks, edges. Each
    // task therefore keeps the same index from run to run. Duplicates are not removed, so "x² − 5x
    // + 6 = 0", found in both examples() and numbers(), appears twice.
    return examples() + numbers() + unreadable() + longTasks() + edges();
}

// Returns a copy of the static list. QStringList is implicitly shared, so the copy shares its data
// until one side is changed.
QStringList GoldenUnreadableAnswers()
{
    return unreadableAnswers();
}

// Returns the static vector by value. Each call deep-copies every pair, so callers can change
// their copy without touching the static one.
std::vector<std::pair<QString, QString>> GoldenWrittenAnswers()
{
    return edgeAnswers();
}
