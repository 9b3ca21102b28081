// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace pakta::solver {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr int kSideSlots = 3;
constexpr int kFirstSideSlot = 26;
constexpr int kPipTotals = 13;  // 0..12
constexpr int kTarget = 12;

// Sorts the first n values in place; n is at most 5 here, where insertion sort is quickest.
template <typename T, std::size_t N>
void SortFirst(std::array<T, N>& values, int n)
{
    for (int i = 1; i < n; ++i) {
        const T v = values[static_cast<std::size_t>(i)];
        int j = i;
        for (; j > 0 && values[static_cast<std::size_t>(j - 1)] > v; --j)
            values[static_cast<std::size_t>(j)] = values[static_cast<std::size_t>(j - 1)];
        values[static_cast<std::size_t>(j)] = v;
    }
}

// Bits set in an 8-bit mask, by table: without a processor instruction for it, a call to the
// library's general count costs more than the rest of the test it sits in.
constexpr std::array<std::uint8_t, 256> kBitCounts = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned i = 1; i < 256; ++i)
        t[i] = static_cast<std::uint8_t>(t[i / 2] + (i & 1));
    return t;
}();

inline int BitCount(unsigned mask)
{
    return kBitCounts[mask & 0xFF];
}

// Where a free tile lies: a grid column 0..4, or side slot i (26 + i) as kSide + i.
constexpr int kSide = kColumns;
constexpr int kPlaces = kColumns + kSideSlots;

// A position between two actions. A grid column is a stack: its tiles are the top `left[c]`
// of the dealt column, except that the top cell may hold a tile parked there, so when one tile
// is left it is `top[c]` that counts. Which column is which does not matter for a column
// down to its top cell, which is what makes empty cells interchangeable.
struct Position {
    std::array<std::uint8_t, kColumns> left{};
    std::array<std::int8_t, kColumns> top{};
    std::uint8_t side = 0;  // bit i: side slot 26 + i still holds its tile
    std::uint8_t tiles = 0;
    std::array<std::int8_t, kPipTotals> count{};  // tiles left per pip total
};

// The free tiles of a position by place: at most one per column and the three side slots.
struct FreeTiles {
    std::array<std::int8_t, kPlaces> pip{};
    std::array<std::uint8_t, kPipTotals> at{};  // bit w: the free tile at place w has this total
    std::uint8_t deep = 0;                      // bit c: taking column c's free tile uncovers one
    std::uint8_t emptyCells = 0;                // bit c: column c is down to an empty top cell
};

// Positions already shown to be lost, as canonical keys. Most deals are decided in a few dozen
// positions, so the table starts small enough to stay in the processor's first-level cache and
// forgets only the entries it wrote.
class LostSet {
public:
    LostSet() { Resize(kSmall); }

    void Begin()
    {
        if (slots_.size() > kSmall) {
            Resize(kSmall);
        } else {
            for (std::uint32_t i : used_)
                slots_[i] = kEmpty;
        }
        used_.clear();
    }

    // False when the key was already there.
    bool Insert(std::uint64_t key)
    {
        if (2 * (used_.size() + 1) > slots_.size())
            Grow();
        return Place(key);
    }

private:
    static constexpr std::size_t kSmall = 1024;
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};  // no key has all bits set

    bool Place(std::uint64_t key)
    {
        std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;
        for (;;) {
            const std::uint64_t have = slots_[i];
            if (have == key)
                return false;
            if (have == kEmpty) {
                slots_[i] = key;
                used_.push_back(static_cast<std::uint32_t>(i));
                return true;
            }
            i = (i + 1) & (slots_.size() - 1);
        }
    }

    void Resize(std::size_t capacity)
    {
        slots_.assign(capacity, kEmpty);
        shift_ = 64 - std::countr_zero(capacity);
    }

    void Grow()
    {
        std::vector<std::uint64_t> keys;
        keys.reserve(used_.size());
        for (std::uint32_t i : used_)
            keys.push_back(slots_[i]);
        Resize(slots_.size() * 2);
        used_.clear();
        for (std::uint64_t key : keys)
            Place(key);
    }

    std::vector<std::uint64_t> slots_;
    std::vector<std::uint32_t> used_;
    int shift_ = 0;
};

class Search {
public:
    Search(const Deal& deal, LostSet& lost, std::vector<Action>* line)
        : lost_(lost), line_(line)
    {
        for (int n = 0; n < kSlotCount; ++n) {
            const auto pip = static_cast<std::int8_t>(deal[static_cast<std::size_t>(n)].pipTotal());
            if (n < kColumns * kRows)
                pip_[static_cast<std::size_t>(n % kColumns)][static_cast<std::size_t>(n / kColumns)] = pip;
            else
                sidePip_[static_cast<std::size_t>(n - kColumns * kRows)] = pip;
            ++start_.count[static_cast<std::size_t>(pip)];
        }
        for (std::size_t c = 0; c < kColumns; ++c) {
            start_.left[c] = kRows;
            start_.top[c] = pip_[c][0];
        }
        start_.side = (1u << kSideSlots) - 1;
        start_.tiles = kSlotCount;
        // Side tiles of equal totals are interchangeable: the side is keyed by the sorted totals
        // still there.
        for (unsigned mask = 0; mask < (1u << kSideSlots); ++mask) {
            std::array<std::uint8_t, kSideSlots> pips{};
            int n = 0;
            for (std::size_t i = 0; i < kSideSlots; ++i) {
                if (mask & (1u << i))
                    pips[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(sidePip_[i] + 1);
            }
            SortFirst(pips, n);
            std::uint64_t key = 0;
            for (int i = 0; i < n; ++i)
                key = (key << 4) | pips[static_cast<std::size_t>(i)];
            sideKey_[mask] = key;
        }
    }

    bool Run() { return Explore(start_); }
    std::uint64_t positions() const { return positions_; }

private:
    FreeTiles Free(const Position& p) const
    {
        FreeTiles f;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const int k = p.left[c];
            if (k == 0) {
                f.emptyCells = static_cast<std::uint8_t>(f.emptyCells | (1u << c));
                continue;
            }
            const std::int8_t pip = k == 1 ? p.top[c] : pip_[c][static_cast<std::size_t>(k - 1)];
            f.pip[c] = pip;
            f.at[static_cast<std::size_t>(pip)] = static_cast<std::uint8_t>(f.at[static_cast<std::size_t>(pip)] | (1u << c));
            if (k >= 2)
                f.deep = static_cast<std::uint8_t>(f.deep | (1u << c));
        }
        for (std::size_t i = 0; i < kSideSlots; ++i) {
            if (p.side & (1u << i)) {
                const std::int8_t pip = sidePip_[i];
                f.pip[kSide + i] = pip;
                f.at[static_cast<std::size_t>(pip)] =
                    static_cast<std::uint8_t>(f.at[static_cast<std::size_t>(pip)] | (1u << (kSide + i)));
            }
        }
        return f;
    }

    static int SlotOf(const Position& p, int where)
    {
        if (where >= kSide)
            return kFirstSideSlot + where - kSide;
        const int k = p.left[static_cast<std::size_t>(where)];
        return (k == 1 ? 0 : (k - 1) * kColumns) + where + 1;
    }

    static void Take(Position& p, int where, int pip)
    {
        if (where >= kSide)
            p.side = static_cast<std::uint8_t>(p.side & ~(1u << (where - kSide)));
        else
            --p.left[static_cast<std::size_t>(where)];
        --p.count[static_cast<std::size_t>(pip)];
        --p.tiles;
    }

    void Pair(Position& p, int a, int b, int pipA, int pipB)
    {
        if (line_)
            line_->push_back({Action::Kind::Pair, SlotOf(p, a), SlotOf(p, b)});
        Take(p, a, pipA);
        Take(p, b, pipB);
    }

    // When every tile left of a pip total and of its complement is free, they can all be paired
    // at once: they pair only among themselves, and taking free tiles early never hurts, as it
    // only uncovers tiles and empties cells sooner.
    FreeTiles TakeSettledTotals(Position& p)
    {
        FreeTiles f = Free(p);
        for (bool changed = true; changed;) {
            changed = false;
            for (int x = 0; x <= kTarget / 2; ++x) {
                const int y = kTarget - x;
                const unsigned xs = f.at[static_cast<std::size_t>(x)];
                const unsigned ys = f.at[static_cast<std::size_t>(y)];
                if (p.count[static_cast<std::size_t>(x)] == 0 || BitCount(xs) != p.count[static_cast<std::size_t>(x)] ||
                    BitCount(ys) != p.count[static_cast<std::size_t>(y)])
                    continue;
                if (x == y) {
                    for (unsigned m = xs; m != 0;) {
                        const int a = std::countr_zero(m);
                        m &= m - 1;
                        const int b = std::countr_zero(m);
                        m &= m - 1;
                        Pair(p, a, b, x, x);
                    }
                } else {
                    for (unsigned mx = xs, my = ys; mx != 0; mx &= mx - 1, my &= my - 1)
                        Pair(p, std::countr_zero(mx), std::countr_zero(my), x, y);
                }
                changed = true;
            }
            if (changed)
                f = Free(p);
        }
        return f;
    }

    std::uint64_t Key(const Position& p) const
    {
        std::uint64_t deep = 0;
        std::array<std::uint8_t, kColumns> cells{};
        int n = 0;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const int k = p.left[c];
            if (k >= 2)
                deep |= static_cast<std::uint64_t>(k) << (3 * c);
            else
                cells[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(k == 0 ? 0 : p.top[c] + 1);
        }
        SortFirst(cells, n);
        std::uint64_t cellKey = 0;
        for (int i = 0; i < n; ++i)
            cellKey = (cellKey << 4) | cells[static_cast<std::size_t>(i)];
        return deep | (cellKey << 15) | (sideKey_[p.side] << 35);
    }

    bool Explore(Position p)
    {
        const std::size_t mark = line_ ? line_->size() : 0;
        const FreeTiles f = TakeSettledTotals(p);
        if (p.tiles == 0)
            return true;
        if (!lost_.Insert(Key(p))) {
            Unwind(mark);
            return false;
        }
        ++positions_;
        const std::size_t settled = line_ ? line_->size() : 0;

        // Pairs first, those that uncover two tiles before those that uncover one or none.
        struct Candidate {
            std::uint8_t a, b, x;
        };
        std::array<std::array<Candidate, 16>, 3> byUncovered{};
        std::array<int, 3> found{};
        for (int x = 0; x <= kTarget / 2; ++x) {
            const unsigned ys = f.at[static_cast<std::size_t>(kTarget - x)];
            for (unsigned mx = f.at[static_cast<std::size_t>(x)]; mx != 0 && ys != 0; mx &= mx - 1) {
                const int a = std::countr_zero(mx);
                // Sixes pair among themselves: each pair once.
                for (unsigned my = x == kTarget / 2 ? ys & ~((2u << a) - 1) : ys; my != 0; my &= my - 1) {
                    const int b = std::countr_zero(my);
                    const auto uncovered = static_cast<std::size_t>(((f.deep >> a) & 1) + ((f.deep >> b) & 1));
                    byUncovered[uncovered][static_cast<std::size_t>(found[uncovered]++)] = {
                        static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(x)};
                }
            }
        }
        for (int uncovered = 2; uncovered >= 0; --uncovered) {
            for (int i = 0; i < found[static_cast<std::size_t>(uncovered)]; ++i) {
                const Candidate c = byUncovered[static_cast<std::size_t>(uncovered)][static_cast<std::size_t>(i)];
                Position next = p;
                Pair(next, c.a, c.b, c.x, kTarget - c.x);
                if (Explore(next))
                    return true;
                Unwind(settled);
            }
        }

        // Moves into an empty cell. All empty cells are alike, so one target will do; only a
        // tile that uncovers another is worth moving: a side tile or a tile already in a top
        // cell is free where it is, and parking it only uses up the cell.
        if (f.emptyCells != 0) {
            const int empty = std::countr_zero(static_cast<unsigned>(f.emptyCells));
            for (unsigned m = f.deep; m != 0; m &= m - 1) {
                const int c = std::countr_zero(m);
                Position next = p;
                if (line_)
                    line_->push_back({Action::Kind::Move, SlotOf(p, c), empty + 1});
                --next.left[static_cast<std::size_t>(c)];
                next.left[static_cast<std::size_t>(empty)] = 1;
                next.top[static_cast<std::size_t>(empty)] = f.pip[static_cast<std::size_t>(c)];
                if (Explore(next))
                    return true;
                Unwind(settled);
            }
        }
        Unwind(mark);
        return false;
    }

    void Unwind(std::size_t mark)
    {
        if (line_)
            line_->resize(mark);
    }

    LostSet& lost_;
    std::vector<Action>* line_;
    std::array<std::array<std::int8_t, kRows>, kColumns> pip_{};
    std::array<std::int8_t, kSideSlots> sidePip_{};
    std::array<std::uint64_t, 1u << kSideSlots> sideKey_{};
    Position start_;
    std::uint64_t positions_ = 0;
};

}  // namespace

struct Solver::Impl {
    LostSet lost;
};

Solver::Solver()
    : impl_(std::make_unique<Impl>())
{
}

Solver::~Solver() = default;

Solution Solver::solve(const Deal& deal)
{
    if (!isCompleteDeal(deal))
        throw std::invalid_argument("a deal holds each domino of the set once");
    Solution solution;
    impl_->lost.Begin();
    Search search(deal, impl_->lost, &solution.actions);
    solution.winnable = search.Run();
    solution.positions = search.positions();
    if (!solution.winnable)
        solution.actions.clear();
    return solution;
}

bool Solver::isWinnable(const Deal& deal)
{
    if (!isCompleteDeal(deal))
        throw std::invalid_argument("a deal holds each domino of the set once");
    impl_->lost.Begin();
    Search search(deal, impl_->lost, nullptr);
    return search.Run();
}

}  // namespace pakta::solver
