#pragma once

#include <cmath>

namespace fsd {

// How a study compares numbers: two that differ by no more than the tolerance are equal.
class ComparisonTolerance {
public:
    bool Equal(double a, double b) const { return std::abs(a - b) <= tolerance_; }
    bool Above(double a, double b) const { return a - b > tolerance_; }
    bool Below(double a, double b) const { return Above(b, a); }
    bool AtMost(double a, double b) const { return a - b <= tolerance_; }
    bool AtLeast(double a, double b) const { return AtMost(b, a); }

    bool Zero(double x) const { return Equal(x, 0); }
    bool Positive(double x) const { return Above(x, 0); }
    bool Negative(double x) const { return Below(x, 0); }
    // Zero has no sign, so it is neither the same nor the opposite of anything.
    bool SameSign(double a, double b) const {
        return (Positive(a) && Positive(b)) || (Negative(a) && Negative(b));
    }
    bool OppositeSign(double a, double b) const { return SameSign(a, -b); }

    double* address() { return &tolerance_; }

private:
    double tolerance_ = 10000 * 0x1p-52;
};

// Loop counters and offsets in bars have a fixed tolerance of their own.
inline constexpr double kCounterTolerance = 1e-12;

constexpr bool CounterAtMost(double a, double b) { return a - b <= kCounterTolerance; }

}  // namespace fsd
