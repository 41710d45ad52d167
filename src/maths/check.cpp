#include "maths/check.h"

#include "maths/answer_p.h"

#include <algorithm>
#include <array>

namespace exact {

namespace {

// At most this many reasons are listed; the rest are counted.
constexpr int listedReasons = 5;

Surd scaled(const Surd &value, const numeric &by)
{
    return { value.p * by, value.q * by, value.m };
}

bool equal(const Surd &a, const Surd &b)
{
    return compare(a, b) == 0;
}

// A short rational number inside the stretch between two points (none for an
// infinite end): 0 where it lies there, else a whole number, else a decimal
// with as few places as will do.
std::optional<Surd> insideOf(const std::optional<Surd> &left, const std::optional<Surd> &right)
{
    const Surd zero = Surd::rational(0);
    if ((!left || compare(*left, zero) < 0) && (!right || compare(zero, *right) < 0))
        return zero;
    if (!left)
        return Surd::rational(floorOf(*right) - 1);
    if (!right)
        return Surd::rational(floorOf(*left) + 1);
    numeric scale = 1;
    for (int places = 0; places < 60; ++places, scale *= 10) {
        numeric candidate = floorOf(scaled(*right, scale)) / scale;
        if (equal(Surd::rational(candidate), *right))
            candidate -= numeric(1) / scale;
        if (compare(*left, Surd::rational(candidate)) < 0)
            return Surd::rational(candidate);
    }
    const std::optional<Surd> middle = sum(*left, *right);
    if (!middle)
        return std::nullopt;
    return scaled(*middle, numeric(1, 2));
}

int signOfSurd(const Surd &value)
{
    return signOf(value.p, value.q, value.m);
}

const QString ordinals[] = { QStringLiteral("первое"), QStringLiteral("второе"),
    QStringLiteral("третье"), QStringLiteral("четвёртое"), QStringLiteral("пятое") };

class Checker
{
public:
    Checker(const SolvedTask &solved)
        : m_solved(solved)
    {
    }

    QStringList reasons;

    // An answer to an equation, whatever the pupil wrote.
    void equation(const PupilAnswer &pupil);
    void roots(const std::vector<Surd> &right, std::vector<PupilNumber> pupil);
    void sets(const RealSet &right, const RealSet &pupil);
    // text is the pupil's answer.
    void pairs(const Pairs &right, const PupilAnswer &pupil, QStringView text);

private:
    // One comparison of the task at x: the sides of a line and its sign.
    struct Comparison {
        std::size_t line;
        std::size_t side;
        int sign; // of the left side minus the right one
        bool holds;
    };
    // Each comparison of the task at x; none where it has no value there.
    std::optional<std::vector<Comparison>> comparisonsAt(const Surd &x) const;
    bool singleInequality() const
    {
        return m_solved.lines.size() == 1 && m_solved.lines.front().size() == 2;
    }
    QString comparisonText(const Comparison &comparison) const;
    // "выражение отрицательно", "левая часть меньше правой".
    QString signText(int sign) const;
    // Why x is or is not in the answer, after "при x = …" or "на нём".
    QString whyOut(const Surd &x, bool stretch) const;
    QString whyIn(const Surd &x, bool stretch) const;
    // "при подстановке получается 4 = 0"; with named, "при x = 1 получается …".
    QString equalityAt(const Surd &x, bool named = false) const;
    bool sameLine(QStringView written) const;

    const SolvedTask &m_solved;
};

std::optional<std::vector<Checker::Comparison>> Checker::comparisonsAt(const Surd &x) const
{
    if (zeroDenominator(m_solved.domain, x))
        return std::nullopt;
    std::vector<Comparison> comparisons;
    for (std::size_t line = 0; line < m_solved.lines.size(); ++line) {
        const std::vector<Written> &sides = m_solved.lines[line];
        for (std::size_t side = 0; side + 1 < sides.size(); ++side) {
            const std::optional<Surd> left = valueAt(sides[side].value, { x, Surd::rational(0) });
            const std::optional<Surd> right
                = valueAt(sides[side + 1].value, { x, Surd::rational(0) });
            if (!left || !right)
                return std::nullopt;
            const std::optional<Surd> difference = sum(*left, { -right->p, -right->q, right->m });
            if (!difference)
                return std::nullopt;
            const int sign = signOfSurd(*difference);
            comparisons.push_back(
                { line, side, sign, holdsFor(sign, m_solved.relations[line][side]) });
        }
    }
    return comparisons;
}

QString Checker::comparisonText(const Comparison &comparison) const
{
    const std::vector<Written> &sides = m_solved.lines[comparison.line];
    return writtenText(sides[comparison.side]) + QLatin1Char(' ')
        + relationText(m_solved.relations[comparison.line][comparison.side]) + QLatin1Char(' ')
        + writtenText(sides[comparison.side + 1]);
}

QString Checker::signText(int sign) const
{
    if (m_solved.lines.front()[1].isZeroNumber())
        return sign > 0 ? QStringLiteral("выражение положительно")
            : sign < 0  ? QStringLiteral("выражение отрицательно")
                        : QStringLiteral("выражение равно нулю");
    return sign > 0 ? QStringLiteral("левая часть больше правой")
        : sign < 0  ? QStringLiteral("левая часть меньше правой")
                    : QStringLiteral("левая часть равна правой");
}

QString Checker::whyOut(const Surd &x, bool stretch) const
{
    const QString at = stretch ? QStringLiteral("на нём ")
                               : QStringLiteral("при x = ") + surdText(x) + QLatin1Char(' ');
    if (!stretch && zeroDenominator(m_solved.domain, x))
        return at + QStringLiteral("знаменатель обращается в нуль");
    const std::optional<std::vector<Comparison>> comparisons = comparisonsAt(x);
    if (!comparisons)
        return QString();
    if (singleInequality()) {
        const Comparison &only = comparisons->front();
        if (!stretch && only.sign == 0 && isStrict(m_solved.relations.front().front()))
            return QStringLiteral("неравенство строгое");
        return at + signText(only.sign);
    }
    for (const Comparison &comparison : *comparisons) {
        if (comparison.holds)
            continue;
        if (m_solved.lines.size() > 1 && comparison.line < std::size(ordinals))
            return at + QStringLiteral("не выполняется ") + ordinals[comparison.line]
                + QStringLiteral(" неравенство системы");
        return at + QStringLiteral("не выполняется неравенство ") + comparisonText(comparison);
    }
    return QString();
}

QString Checker::whyIn(const Surd &x, bool stretch) const
{
    const QString at = stretch ? QStringLiteral("на нём ")
                               : QStringLiteral("при x = ") + surdText(x) + QLatin1Char(' ');
    const std::optional<std::vector<Comparison>> comparisons = comparisonsAt(x);
    if (!comparisons)
        return QString();
    if (!stretch) {
        // A point where a comparison turns into an equality is in the answer
        // because that sign allows equality.
        for (const Comparison &comparison : *comparisons) {
            const FormulaRelation relation = m_solved.relations[comparison.line][comparison.side];
            if (comparison.sign == 0 && relation != FormulaRelation::Equal)
                return QStringLiteral("неравенство нестрогое");
        }
    }
    if (singleInequality())
        return at + signText(comparisons->front().sign);
    return at + QStringLiteral("верны все неравенства");
}

QString Checker::equalityAt(const Surd &x, bool named) const
{
    if (zeroDenominator(m_solved.domain, x))
        return QStringLiteral("при x = ") + surdText(x)
            + QStringLiteral(" знаменатель обращается в нуль");
    const std::vector<Written> &sides = m_solved.lines.front();
    const std::optional<Surd> left = valueAt(sides[0].value, { x, Surd::rational(0) });
    const std::optional<Surd> right = valueAt(sides[1].value, { x, Surd::rational(0) });
    const QString at = named ? QStringLiteral("при x = ") + surdText(x) + QLatin1Char(' ')
                             : QStringLiteral("при подстановке ");
    if (!left || !right)
        return at + QStringLiteral("равенство неверно");
    return at + QStringLiteral("получается ") + surdText(*left) + QStringLiteral(" = ")
        + surdText(*right);
}

void Checker::roots(const std::vector<Surd> &right, std::vector<PupilNumber> pupil)
{
    // The same root written twice counts once.
    std::vector<PupilNumber> distinct;
    for (const PupilNumber &number : pupil) {
        if (std::none_of(distinct.begin(), distinct.end(),
                [&number](const PupilNumber &seen) { return equal(seen.value, number.value); }))
            distinct.push_back(number);
    }
    std::vector<bool> found(right.size(), false);
    for (const PupilNumber &number : distinct) {
        for (std::size_t i = 0; i < right.size(); ++i) {
            if (!found[i] && equal(right[i], number.value))
                found[i] = true;
        }
    }
    QStringList later;
    bool approximateSaid = false;
    for (const PupilNumber &number : distinct) {
        if (std::any_of(right.begin(), right.end(),
                [&number](const Surd &root) { return equal(root, number.value); }))
            continue;
        bool close = false;
        if (number.decimal) {
            // Within one unit of the last place written: the same root,
            // rounded.
            const numeric unit = numeric(1) / numeric(10).power(number.decimals);
            for (std::size_t i = 0; i < right.size() && !close; ++i) {
                if (found[i])
                    continue;
                const std::optional<Surd> difference
                    = sum(right[i], { -number.value.p, -number.value.q, number.value.m });
                if (!difference)
                    continue;
                if (signOf(difference->p - unit, difference->q, difference->m) < 0
                    && signOf(difference->p + unit, difference->q, difference->m) > 0) {
                    found[i] = true;
                    close = true;
                    if (right[i].isRational()) {
                        later << QStringLiteral("Корень ") + surdText(number.value)
                                + QStringLiteral(" записан неточно");
                    } else if (!approximateSaid) {
                        later << QStringLiteral("Это приближённое значение. Запишите точный "
                                                "ответ через корень: …√…");
                        approximateSaid = true;
                    }
                }
            }
        }
        if (!close)
            later << QStringLiteral("Лишний корень: ") + surdText(number.value)
                    + QStringLiteral(" — ") + equalityAt(number.value);
    }
    const auto missing = std::count(found.begin(), found.end(), false);
    if (missing > 0)
        reasons << QStringLiteral("Не хватает корней: ") + QString::number(missing);
    reasons << later;
}

namespace {

// Where a point or a stretch stands in a set: whether it belongs to it.
bool pointIn(const RealSet &set, const Surd &x)
{
    std::size_t i = 0;
    for (; i < set.points.size(); ++i) {
        const int order = compare(x, set.points[i]);
        if (order == 0)
            return set.pointIn[i];
        if (order < 0)
            break;
    }
    return set.stretchIn[i];
}

// The stretch of a set that holds the open stretch starting at left (none
// for −∞), whose points are among the set's points or finer.
bool stretchIn(const RealSet &set, const std::optional<Surd> &left)
{
    std::size_t i = 0;
    if (left) {
        while (i < set.points.size() && compare(set.points[i], *left) <= 0)
            ++i;
    }
    return set.stretchIn[i];
}

QString endText(const std::optional<Surd> &end, bool lower)
{
    if (!end)
        return lower ? QStringLiteral("−∞") : QStringLiteral("+∞");
    return surdText(*end);
}

} // namespace

void Checker::sets(const RealSet &right, const RealSet &pupil)
{
    std::vector<Surd> points = right.points;
    points.insert(points.end(), pupil.points.begin(), pupil.points.end());
    std::sort(points.begin(), points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    points.erase(std::unique(points.begin(), points.end(), equal), points.end());
    const bool equation = m_solved.kind == SolvedTask::Kind::Equation;

    // The elements of the line in order: stretch, point, stretch, … point,
    // stretch, each in the right answer or not and in the pupil's.
    struct Element {
        bool point;
        std::optional<Surd> left; // a stretch's ends; a point's value is left
        std::optional<Surd> right;
        bool inRight;
        bool inPupil;
        bool rightPoint; // a point of the right answer's own line
    };
    std::vector<Element> elements;
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const std::optional<Surd> left = i > 0 ? std::optional<Surd>(points[i - 1]) : std::nullopt;
        const std::optional<Surd> end
            = i < points.size() ? std::optional<Surd>(points[i]) : std::nullopt;
        elements.push_back(
            { false, left, end, stretchIn(right, left), stretchIn(pupil, left), false });
        if (end) {
            const bool own = std::any_of(right.points.begin(), right.points.end(),
                [&end](const Surd &point) { return equal(point, *end); });
            elements.push_back({ true, end, end, pointIn(right, *end), pointIn(pupil, *end), own });
        }
    }

    // Every stretch taken the other way round: the sign is turned.
    if (!equation && right.points.size() > 0) {
        bool turned = true;
        bool someIn = false;
        for (const Element &element : elements) {
            if (!element.point) {
                turned = turned && element.inRight != element.inPupil;
                someIn = someIn || element.inRight;
            }
        }
        if (turned && someIn) {
            reasons << QStringLiteral(
                "Знак перевёрнут: в ответ взяты промежутки, на которых неравенство неверно");
            return;
        }
    }

    // Pieces that differ, broken at the right answer's own points: inside
    // one stretch of the right answer the reason is the same. A point of its
    // own with a reason of its own (the domain, the sign strict or not)
    // stands apart; another joins the stretch beside it.
    std::vector<bool> apart(elements.size(), false);
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Element &element = elements[k];
        if (!element.rightPoint || element.inRight == element.inPupil)
            continue;
        const Surd &x = *element.left;
        const QString why = element.inPupil ? whyOut(x, false) : whyIn(x, false);
        const bool own = equation || zeroDenominator(m_solved.domain, x)
            || why == u"неравенство строгое" || why == u"неравенство нестрогое";
        const auto sameWay = [&](std::size_t j) {
            return j < elements.size() && elements[j].inRight != elements[j].inPupil
                && elements[j].inPupil == element.inPupil;
        };
        apart[k] = own || (!sameWay(k - 1) && !sameWay(k + 1));
    }
    std::size_t i = 0;
    while (i < elements.size()) {
        const Element &first = elements[i];
        if (first.inRight == first.inPupil) {
            ++i;
            continue;
        }
        if (apart[i]) {
            const Surd &x = *first.left;
            const QString name = QStringLiteral("Число ") + surdText(x);
            if (equation) {
                reasons << name
                        + (first.inPupil
                                ? QStringLiteral(" не входит в ответ: ") + equalityAt(x, true)
                                : QStringLiteral(" должно входить в ответ: при x = ") + surdText(x)
                                    + QStringLiteral(" равенство верно"));
            } else {
                const QString why = first.inPupil ? whyOut(x, false) : whyIn(x, false);
                reasons << name
                        + (first.inPupil ? QStringLiteral(" не входит в ответ")
                                         : QStringLiteral(" должно входить в ответ"))
                        + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
            }
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < elements.size() && !apart[last + 1]
            && elements[last + 1].inRight != elements[last + 1].inPupil
            && elements[last + 1].inPupil == first.inPupil)
            ++last;
        const Element &end = elements[last];
        const bool extra = first.inPupil;
        std::optional<Surd> test;
        for (std::size_t k = i; k <= last && !test; ++k) {
            if (!elements[k].point)
                test = insideOf(elements[k].left, elements[k].right);
        }
        QString piece;
        if (i == last && first.point) {
            piece = QStringLiteral("Число ") + surdText(*first.left);
            test = first.left;
        } else {
            piece = QStringLiteral("Промежуток ")
                + (first.point ? QStringLiteral("[") : QStringLiteral("("))
                + endText(first.left, true) + QStringLiteral("; ") + endText(end.right, false)
                + (end.point ? QStringLiteral("]") : QStringLiteral(")"));
        }
        const bool stretch = !(i == last && first.point);
        QString why;
        if (test) {
            if (equation) {
                why = extra ? equalityAt(*test, true)
                    : stretch ? QStringLiteral("равенство верно при каждом x из него")
                              : QStringLiteral("при x = ") + surdText(*test)
                        + QStringLiteral(" равенство верно");
            } else {
                why = extra ? whyOut(*test, stretch) : whyIn(*test, stretch);
            }
        }
        reasons << piece
                + (extra ? QStringLiteral(" не входит в ответ")
                         : (stretch ? QStringLiteral(" тоже входит в ответ")
                                    : QStringLiteral(" должно входить в ответ")))
                + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        i = last + 1;
    }
}

namespace {

// The coefficients of x, y and the free term of a linear expression in x
// and y; none for another expression.
std::optional<std::array<numeric, 3>> lineCoefficients(const ex &value)
{
    const ex expanded = value.expand();
    const GiNaC::symbol &x = unknown();
    const GiNaC::symbol &y = secondUnknown();
    if (!expanded.is_polynomial(GiNaC::lst { x, y }) || expanded.degree(x) > 1
        || expanded.degree(y) > 1 || !expanded.coeff(x, 1).coeff(y, 1).is_zero())
        return std::nullopt;
    const ex parts[] = { expanded.coeff(x, 1), expanded.coeff(y, 1),
        expanded.subs(GiNaC::lst { x == 0, y == 0 }) };
    std::array<numeric, 3> coefficients;
    for (int i = 0; i < 3; ++i) {
        if (!GiNaC::is_a<numeric>(parts[i]))
            return std::nullopt;
        coefficients[std::size_t(i)] = GiNaC::ex_to<numeric>(parts[i]);
    }
    return coefficients;
}

} // namespace

// Whether the line the pupil wrote is the line of the system's solutions.
bool Checker::sameLine(QStringView written) const
{
    TaskLine reading = readTaskLine(written);
    if (!reading.error.isEmpty() || reading.relations.size() != 1
        || reading.relations.front() != FormulaRelation::Equal)
        return false;
    std::vector<Excluded> domain;
    std::vector<Written> &sides = reading.sides;
    try {
        evaluate(sides, domain, true);
    } catch (const Refusal &) {
        return false;
    } catch (const Senseless &) {
        return false;
    }
    if (!domain.empty())
        return false;
    const std::optional<std::array<numeric, 3>> pupil
        = lineCoefficients(sides[0].value - sides[1].value);
    if (!pupil || (pupil->at(0).is_zero() && pupil->at(1).is_zero()))
        return false;
    for (const std::vector<Written> &line : m_solved.lines) {
        const std::optional<std::array<numeric, 3>> system
            = lineCoefficients(line[0].value - line[1].value);
        if (!system || (system->at(0).is_zero() && system->at(1).is_zero()))
            continue;
        // Proportional coefficients: the same line.
        for (std::size_t i = 0; i < 3; ++i) {
            for (std::size_t j = i + 1; j < 3; ++j) {
                if (pupil->at(i) * system->at(j) != pupil->at(j) * system->at(i))
                    return false;
            }
        }
        return true;
    }
    return false;
}

void Checker::pairs(const Pairs &right, const PupilAnswer &pupil, QStringView text)
{
    if (pupil.kind == PupilAnswer::Kind::Infinite) {
        if (right.line.isEmpty())
            reasons << (right.values.empty() ? QStringLiteral("Это неверно: у системы нет решений")
                                             : QStringLiteral("Это неверно: решений у системы "
                                                              "конечное число"));
        else if (pupil.linePosition >= 0
            && !sameLine(text.mid(pupil.linePosition, pupil.lineLength)))
            reasons << QStringLiteral("Решений бесконечно много, но их прямая записана неверно");
        return;
    }
    std::vector<PupilPair> distinct;
    for (const PupilPair &pair : pupil.pairs) {
        if (std::none_of(distinct.begin(), distinct.end(), [&pair](const PupilPair &seen) {
                return equal(seen.x.value, pair.x.value) && equal(seen.y.value, pair.y.value);
            }))
            distinct.push_back(pair);
    }
    const auto isRight = [&right](const Surd &x, const Surd &y) {
        return std::any_of(right.values.begin(), right.values.end(),
            [&](const Pair &pair) { return equal(pair.x, x) && equal(pair.y, y); });
    };
    std::size_t found = 0;
    QStringList later;
    for (const PupilPair &pair : distinct) {
        const Arguments at { pair.x.value, pair.y.value };
        if (right.line.isEmpty() && isRight(at.x, at.y)) {
            ++found;
            continue;
        }
        // Which equation the pair breaks.
        QString why;
        for (std::size_t line = 0; line < m_solved.lines.size() && why.isEmpty(); ++line) {
            const std::vector<Written> &sides = m_solved.lines[line];
            const std::optional<Surd> left = valueAt(sides[0].value, at);
            const std::optional<Surd> rightSide = valueAt(sides[1].value, at);
            const QString which = line == 0 ? QStringLiteral("в первом уравнении")
                                            : QStringLiteral("во втором уравнении");
            if (!left || !rightSide) {
                if (zeroDenominator(m_solved.domain, at.x))
                    why = which + QStringLiteral(" знаменатель обращается в нуль");
                continue;
            }
            if (!equal(*left, *rightSide))
                why = which + QStringLiteral(" получается ") + surdText(*left)
                    + QStringLiteral(" = ") + surdText(*rightSide);
        }
        if (why.isEmpty()) {
            if (!right.line.isEmpty())
                ++found;
            continue;
        }
        if (right.line.isEmpty() && isRight(at.y, at.x))
            why += QStringLiteral("; первым в паре пишут x");
        later << QStringLiteral("Пара (") + surdText(at.x) + QStringLiteral("; ") + surdText(at.y)
                + QStringLiteral(") не подходит: ") + why;
    }
    if (!right.line.isEmpty()) {
        reasons << later;
        reasons << QStringLiteral("Не хватает решений: их бесконечно много");
        return;
    }
    if (found < right.values.size())
        reasons << QStringLiteral("Не хватает решений: ")
                + QString::number(right.values.size() - found);
    reasons << later;
}

RealSet pointSet(const std::vector<PupilNumber> &numbers)
{
    RealSet set;
    for (const PupilNumber &number : numbers)
        set.points.push_back(number.value);
    std::sort(set.points.begin(), set.points.end(),
        [](const Surd &a, const Surd &b) { return compare(a, b) < 0; });
    set.points.erase(std::unique(set.points.begin(), set.points.end(), equal), set.points.end());
    set.pointIn.assign(set.points.size(), true);
    set.stretchIn.assign(set.points.size() + 1, false);
    return set;
}

RealSet emptySet()
{
    return { {}, {}, { false } };
}

// What the pupil wrote, as a set of numbers.
RealSet setOf(const PupilAnswer &pupil)
{
    return pupil.kind == PupilAnswer::Kind::Set    ? pupil.set
        : pupil.kind == PupilAnswer::Kind::Numbers ? pointSet(pupil.numbers)
                                                   : emptySet();
}

void Checker::equation(const PupilAnswer &pupil)
{
    const bool written = pupil.kind != PupilAnswer::Kind::Set; // roots or words
    if (!m_solved.roots) {
        // Every x is a root, but perhaps a few.
        if (!written) {
            sets(m_solved.set, pupil.set);
            return;
        }
        reasons << QStringLiteral("Не хватает корней: их бесконечно много");
        for (const PupilNumber &number : pupil.numbers) {
            if (zeroDenominator(m_solved.domain, number.value))
                reasons << QStringLiteral("Лишний корень: ") + surdText(number.value)
                        + QStringLiteral(" — ") + equalityAt(number.value);
        }
        return;
    }
    const std::vector<Surd> &right = *m_solved.roots;
    if (written) {
        roots(right, pupil.numbers);
        return;
    }
    const RealSet &set = pupil.set;
    if (std::none_of(set.stretchIn.begin(), set.stretchIn.end(), [](bool in) { return in; })) {
        // "{2; 3}", "x = 2 или x = 3": roots all the same.
        std::vector<PupilNumber> numbers;
        for (std::size_t k = 0; k < set.points.size(); ++k) {
            if (set.pointIn[k])
                numbers.push_back({ set.points[k] });
        }
        roots(right, numbers);
        return;
    }
    if (!set.points.empty() || !set.stretchIn.front()) {
        reasons << QStringLiteral("Корни уравнения — отдельные числа, а не промежутки");
        return;
    }
    // "x — любое число" where the roots are a few: one x shows it.
    Surd x = Surd::rational(0);
    for (int k = 0; k < 100
         && std::any_of(
             right.begin(), right.end(), [&x](const Surd &root) { return equal(root, x); });
         ++k)
        x = Surd::rational(x.p + 1);
    reasons << QStringLiteral("Равенство верно не при любом x: ") + equalityAt(x, true);
}

} // namespace

} // namespace exact

AnswerVerdict CheckAnswer(QStringView task, QStringView answer)
{
    using namespace exact;
    AnswerVerdict verdict;
    const SolvedTask solved = solveTaskExactly(task);
    if (solved.kind == SolvedTask::Kind::None) {
        verdict.taskProblem = !solved.solution.readingError.isEmpty()
            ? QStringLiteral("Не удалось прочитать задание: ") + solved.solution.readingError
            : solved.solution.refusal;
        return verdict;
    }
    const PupilAnswer pupil = readAnswer(answer, solved.kind == SolvedTask::Kind::EquationSystem);
    if (!pupil.error.isEmpty()) {
        verdict.readingError = pupil.error;
        verdict.errorPosition = pupil.errorPosition;
        verdict.errorLength = pupil.errorLength;
        return verdict;
    }
    Checker checker(solved);
    try {
        if (solved.kind == SolvedTask::Kind::EquationSystem)
            checker.pairs(solved.pairs, pupil, answer);
        else if (solved.kind == SolvedTask::Kind::Equation)
            checker.equation(pupil);
        else
            checker.sets(solved.set, setOf(pupil));
    } catch (const std::exception &) {
        verdict.taskProblem
            = QStringLiteral("Этот ответ не удалось проверить: его не удалось вычислить точно.");
        return verdict;
    } catch (const Refusal &) {
        verdict.taskProblem
            = QStringLiteral("Этот ответ не удалось проверить: его не удалось вычислить точно.");
        return verdict;
    }
    verdict.right = checker.reasons.isEmpty();
    if (checker.reasons.size() > listedReasons) {
        const qsizetype more = checker.reasons.size() - (listedReasons - 1);
        checker.reasons = checker.reasons.mid(0, listedReasons - 1);
        checker.reasons << QStringLiteral("И ещё ошибок: ") + QString::number(more);
    }
    verdict.reasons = checker.reasons;
    return verdict;
}
