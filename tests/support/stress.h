// The stress tests run in a short form by default; scripts/stress runs the long one.
#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

namespace zam::test {

inline int rounds(int short_form, int long_form) { return std::getenv("ZAM_LONG_STRESS") ? long_form : short_form; }

// The same seed makes the same run: ZAM_SEED chooses another.
class Dice {
public:
    explicit Dice(unsigned offset = 0)
        : engine_(offset + (std::getenv("ZAM_SEED") ? std::atoi(std::getenv("ZAM_SEED")) : 1)) {}

    int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
    bool one_in(int chances) { return below(chances) == 0; }
    auto one_of(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 engine_;
};

}  // namespace zam::test
