#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The golden inputs' only source of chance: the raw output of std::mt19937,
// which the standard fixes bit for bit, mapped to ranges here rather than by
// the standard distributions, whose results differ between libraries.
class GoldenRandom
{
public:
    explicit GoldenRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    // 0 … count − 1.
    int below(int count) { return int(m_engine() % std::uint32_t(count)); }
    // low … high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    // Not zero: −high … −1, 1 … high.
    int nonZero(int high) { return (chance(50) ? -1 : 1) * between(1, high); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::mt19937 m_engine;
};
