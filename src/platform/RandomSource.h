#pragma once

namespace pakta {

// The random source the deal draws from: single-precision values r with 0 <= r < 1.
// Plain C++ so that the rules and the solver can use it without Qt.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Next value, 0 <= r < 1.
    virtual float Rnd() = 0;
    // Reseeds from the system clock; the caller passes no seed.
    virtual void Randomize() = 0;
};

}  // namespace pakta
