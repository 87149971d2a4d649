#pragma once
// One seeded generator for the rules; effects keep their own so that drawing never changes a run.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : _engine(seed) {}
    void Seed(uint64_t seed) { _engine.seed(seed); }

    /// Uniform in [0, 1], both ends possible.
    float Value() {
        return static_cast<float>(static_cast<double>(_engine() >> 11) /
                                  static_cast<double>((1ull << 53) - 1));
    }
    /// Uniform in [min, max); min when the two are equal.
    int Range(int min, int max) {
        if (max <= min) return min;
        return min + static_cast<int>(_engine() % static_cast<uint64_t>(max - min));
    }
    /// Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A point of the unit disc.
    void InsideUnitCircle(float& x, float& y) {
        do {
            x = Range(-1.f, 1.f);
            y = Range(-1.f, 1.f);
        } while (x * x + y * y > 1.f);
    }
    uint64_t Next() { return _engine(); }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
