/*
 * Wraps a std::array so items are addressed 1..N and any other index is rejected; the items start
 * value-initialized, which GameModule's arrays rely on.
 */
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace pakta {

// A fixed array indexed 1..N, as the game numbers its slots and deal.
template <typename T, std::size_t N>
class OneBased {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = static_cast<int>(N);

    T& operator()(int n) { return items_.at(Offset(n)); }
    const T& operator()(int n) const { return items_.at(Offset(n)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    static constexpr std::size_t size() { return N; }

    friend bool operator==(const OneBased&, const OneBased&) = default;

private:
    // For N = 28, index 1 maps to offset 0 and 28 to 27, while 0 or 29 throws std::out_of_range.
    static std::size_t Offset(int n)
    {
        if (n < kFirst || n > kLast)
            throw std::out_of_range("index outside 1..N");
        return static_cast<std::size_t>(n - 1);
    }

    std::array<T, N> items_{};
};

}  // namespace pakta
