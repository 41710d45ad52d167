// Homogeneous systems with numbers on the right, a·x² + b·xy + c·y² = r
// with r not zero in both equations: x = 0 examined first, then y = kx
// turns each equation into x²·A(k) = r; the first divided by the second
// leaves an equation in k, and each k gives x² and with it x and y. Where
// x = 0 gives pairs, the same is done with x = ky, y = 0 examined.

#include "maths/solver_p.h"

#include <algorithm>
#include <array>

namespace exact {

namespace {

const GiNaC::symbol &x = unknown();
const GiNaC::symbol &y = secondUnknown();

// a·x² + b·xy + c·y² = r.
struct Homogeneous {
    std::array<numeric, 3> q;
    numeric r;
};

std::optional<Homogeneous> homogeneousOf(const ex &polynomial)
{
    if (!polynomial.is_polynomial(GiNaC::lst { x, y }))
        return std::nullopt;
    const GiNaC::symbol t;
    const ex scaled = polynomial.subs(GiNaC::lst { x == t * x, y == t * y }).expand();
    if (scaled.degree(t) != 2 || scaled.ldegree(t) != 0 || !scaled.coeff(t, 1).is_zero())
        return std::nullopt;
    const ex free = scaled.coeff(t, 0);
    const ex square = scaled.coeff(t, 2);
    const ex a = square.coeff(x, 2);
    const ex b = square.coeff(x, 1).coeff(y, 1);
    const ex c = square.coeff(y, 2);
    for (const ex &number : { free, a, b, c }) {
        if (!GiNaC::is_a<numeric>(number))
            return std::nullopt;
    }
    if (free.is_zero())
        return std::nullopt;
    return Homogeneous { { GiNaC::ex_to<numeric>(a), GiNaC::ex_to<numeric>(b),
                             GiNaC::ex_to<numeric>(c) },
        -GiNaC::ex_to<numeric>(free) };
}

// Whether the system has a pair with the unknown at index lead (0 for x) equal
// to zero: the other one's square then satisfies c·t² = r in both.
bool pairsAtZero(const std::array<Homogeneous, 2> &system, int lead)
{
    const std::size_t other = lead == 0 ? 2 : 0;
    const numeric &c1 = system[0].q[other];
    const numeric &c2 = system[1].q[other];
    if (c1.is_zero() || c2.is_zero())
        return false;
    const numeric square = system[0].r / c1;
    return square == system[1].r / c2 && square.is_positive();
}

} // namespace

std::optional<Pairs> solveHomogeneousSystem(
    const std::vector<Written> &first, const std::vector<Written> &second, Steps &steps)
{
    const std::optional<Homogeneous> h1 = homogeneousOf(first[0].value - first[1].value);
    const std::optional<Homogeneous> h2 = homogeneousOf(second[0].value - second[1].value);
    if (!h1 || !h2)
        return std::nullopt;
    const std::array<Homogeneous, 2> system = { *h1, *h2 };
    // y = kx where x = 0 gives no pair, else x = ky where y = 0 gives none.
    int lead = 0;
    if (pairsAtZero(system, 0)) {
        if (pairsAtZero(system, 1))
            return std::nullopt;
        lead = 1;
    }
    const QString leadName = lead == 0 ? QStringLiteral("x") : QStringLiteral("y");
    try {
        Steps own;
        Step &zero = own.add(Move::HomogeneousAtZero);
        zero.letter = leadName;
        // A(k) of each equation, written in x for the steps: with y = kx,
        // a + b·k + c·k²; with x = ky, c + b·k + a·k².
        std::array<ex, 2> factor;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::array<numeric, 3> &q = system[i].q;
            const numeric &atZero = lead == 0 ? q[2] : q[0];
            zero.numbers.push_back(atZero);
            zero.numbers.push_back(system[i].r);
            factor[i] = lead == 0 ? q[0] + q[1] * x + q[2] * x * x : q[2] + q[1] * x + q[0] * x * x;
        }
        const numeric &r1 = system[0].r;
        const numeric &r2 = system[1].r;
        const ex equation = (r2 * factor[0] - r1 * factor[1]).expand();
        const std::vector<numeric> c = coefficientsOf(equation);
        if (c.size() < 2)
            return std::nullopt;
        const ex whole = (equation / contentOf(c)).expand();
        Step &put = own.add(Move::ProportionalUnknowns);
        put.letter = leadName;
        put.parts = { Expression::polynomial(factor[0], QStringLiteral("k")),
            Expression::polynomial(factor[1], QStringLiteral("k")),
            Expression::polynomial(whole, QStringLiteral("k")) };
        put.numbers = { r1, r2 };
        const Roots ks = solvePolynomial(whole, own, QStringLiteral("k"));
        Pairs pairs;
        for (const Surd &k : ks.values) {
            if (!k.isRational())
                return std::nullopt;
            std::size_t which = 0;
            numeric a = GiNaC::ex_to<numeric>(factor[0].subs(x == k.p));
            if (a.is_zero()) {
                which = 1;
                a = GiNaC::ex_to<numeric>(factor[1].subs(x == k.p));
                if (a.is_zero())
                    return std::nullopt;
            }
            const numeric &r = system[which].r;
            Step &at = own.add(Move::ProportionalCase);
            at.letter = leadName;
            at.numbers = { k.p, a, r };
            Step square(Move::SquareRoot);
            square.letter = leadName;
            square.numbers = { a, -r, r / a };
            if ((r / a).is_positive())
                square.roots = quadraticRoots(a, 0, -r);
            for (const Surd &root : square.roots) {
                const Surd other { k.p * root.p, k.p * root.q, root.m };
                at.values.push_back(other);
                pairs.values.push_back(lead == 0 ? Pair { root, other } : Pair { other, root });
            }
            at.substeps = { std::move(square) };
        }
        std::sort(pairs.values.begin(), pairs.values.end(), [](const Pair &p, const Pair &q) {
            const int byX = compare(p.x, q.x);
            return byX != 0 ? byX < 0 : compare(p.y, q.y) < 0;
        });
        for (const Step &step : own.list())
            steps.add(step);
        return pairs;
    } catch (const Refusal &) {
        return std::nullopt;
    }
}

} // namespace exact
