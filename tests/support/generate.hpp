// Inputs built from a compact description: a shape, a value class and a seed.
#ifndef TARNVELL_TESTS_GENERATE_HPP
#define TARNVELL_TESTS_GENERATE_HPP

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/reference.hpp"

namespace support {

enum class Values {
    random,   // uniform in [-1, 1)
    integers, // small integers, many exact ties and cancellations
    special,  // random mixed with +-0, +-inf, NaN, denormals, huge and tiny values
    zeros,    // +0.0 and -0.0 only
    huge,     // magnitudes near the top of the range, so sums overflow
};

inline const char* name(Values v)
{
    switch (v) {
    case Values::random:
        return "random";
    case Values::integers:
        return "integers";
    case Values::special:
        return "special";
    case Values::zeros:
        return "zeros";
    case Values::huge:
        return "huge";
    }
    return "?";
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : engine(seed) {}

    double value(Values kind)
    {
        switch (kind) {
        case Values::random:
            return uniform();
        case Values::integers:
            return static_cast<double>(pick(7)) - 3.0;
        case Values::zeros:
            return pick(2) ? 0.0 : -0.0;
        case Values::huge:
            return (pick(2) ? 1.0 : -1.0) * std::numeric_limits<double>::max() * (0.5 + 0.5 * uniform01());
        case Values::special: {
            static const double specials[] = {0.0,
                                              -0.0,
                                              std::numeric_limits<double>::infinity(),
                                              -std::numeric_limits<double>::infinity(),
                                              std::numeric_limits<double>::quiet_NaN(),
                                              std::numeric_limits<double>::denorm_min(),
                                              -std::numeric_limits<double>::denorm_min() * 3,
                                              std::numeric_limits<double>::min() / 2,
                                              std::numeric_limits<double>::max(),
                                              -std::numeric_limits<double>::max(),
                                              1e-300,
                                              1.0,
                                              -1.0};
            const unsigned n = sizeof specials / sizeof specials[0];
            return pick(3) == 0 ? specials[pick(n)] : uniform();
        }
        }
        return 0.0;
    }

    reference::Vec vec(int n, Values kind)
    {
        reference::Vec v(static_cast<std::size_t>(n));
        for (double& e : v)
            e = value(kind);
        return v;
    }

    reference::Mat mat(int rows, int cols, Values kind)
    {
        reference::Mat m(rows, cols);
        for (reference::Vec& c : m.columns)
            for (double& e : c)
                e = value(kind);
        return m;
    }

    // A permutation matrix whose entries are +-1, +-2 or +-0.5.
    reference::Mat permutation(int n)
    {
        static const double entries[] = {1.0, -1.0, 2.0, -2.0, 0.5, -0.5};
        reference::Mat m(n, n);
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            order[static_cast<std::size_t>(i)] = i;
        for (int i = n - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)], order[pick(static_cast<unsigned>(i) + 1)]);
        for (int i = 0; i < n; ++i)
            m.at(i, order[static_cast<std::size_t>(i)]) = entries[pick(6)];
        return m;
    }

    // The draws are written out instead of taken from <random>'s distributions,
    // whose algorithms each standard library chooses: a seed gives the same inputs
    // with libstdc++ and libc++ (Emscripten's), so their results can be compared.
    unsigned pick(unsigned n) { return static_cast<unsigned>(engine() % n); }

private:
    double uniform01() { return static_cast<double>(engine() >> 11) * 0x1p-53; } // [0, 1), exact
    double uniform() { return 2.0 * uniform01() - 1.0; }                         // [-1, 1), exact

    std::mt19937_64 engine;
};

} // namespace support

#endif
