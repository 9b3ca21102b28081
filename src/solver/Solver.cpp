// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace pakta::solver {

namespace {

constexpr int kPipTotals = 13;  // 0..12
constexpr int kTarget = kPairTotal;
constexpr unsigned kLowTotals = (1u << (kTarget / 2 + 1)) - 1;  // 0..6: one of each complement pair
// Tiles of the whole set by pip total: one of 0, 1, 11 and 12, two of 2, 3, 9 and 10, three of
// 4, 5, 7 and 8, four of 6.
constexpr std::array<std::uint8_t, kPipTotals> kSetCounts = {1, 1, 2, 2, 3, 3, 4, 3, 3, 2, 2, 1, 1};

// Where a free tile lies: a grid column 0..4, or side slot i (26 + i) as kSide + i. At most one
// tile of each place is free, so a set of free tiles is an 8-bit mask of places.
constexpr int kSide = kColumnCount;
constexpr int kPlaces = kColumnCount + kSideSlotCount;

#if defined(__x86_64__) && !defined(__POPCNT__)
// Generic x86-64 has no bit-count instruction, and std::popcount becomes a library call that
// costs more than the test around it; the masks here have 8 bits, so a table does it.
constexpr std::array<std::uint8_t, 256> kBitCounts = [] {
    std::array<std::uint8_t, 256> t{};
    for (unsigned i = 1; i < 256; ++i)
        t[i] = static_cast<std::uint8_t>(t[i / 2] + (i & 1));
    return t;
}();

inline int bitCount(unsigned mask)
{
    return kBitCounts[mask & 0xFF];
}
#else
inline int bitCount(unsigned mask)
{
    return std::popcount(mask);  // one instruction where the processor has it
}
#endif

// For a set of pip totals, those of 0..6 whose complement 12 - x is in it, so that a total and
// its complement can be tested together: bits 6..12 reversed, by one lookup in a table.
constexpr std::array<std::uint8_t, 128> kReversedSevenBits = [] {
    std::array<std::uint8_t, 128> t{};
    for (unsigned i = 0; i < 128; ++i) {
        for (unsigned bit = 0; bit < 7; ++bit)
            t[i] = static_cast<std::uint8_t>(t[i] | (((i >> bit) & 1u) << (6 - bit)));
    }
    return t;
}();

inline unsigned lowComplements(unsigned totals)
{
    return kReversedSevenBits[(totals >> (kTarget / 2)) & 0x7F];
}

// Keys multisets of tiles by products of primes, which need no sorting: one prime per pip total
// for the tiles in top cells, and others for the side's tiles, which are not alike (taking a
// tile from a top cell empties the cell).
constexpr int kGrid = 0;
constexpr int kOnSide = 1;
constexpr std::array<std::array<std::uint64_t, kPipTotals>, 2> kPrimes = {{
    {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43},
    {47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103},
}};
// Their inverses modulo 2^64 (they are odd): multiplying a product by one divides it exactly,
// so a tile leaves a key without a division instruction.
constexpr auto kInversePrimes = [] {
    auto inverses = kPrimes;
    for (auto& set : inverses) {
        for (std::uint64_t& x : set) {
            const std::uint64_t prime = x;  // right in the lowest 3 bits; each step doubles that
            for (int step = 0; step < 5; ++step)
                x *= 2 - prime * x;
        }
    }
    return inverses;
}();
static_assert([] {
    for (std::size_t set = 0; set < kPrimes.size(); ++set) {
        for (std::size_t i = 0; i < kPipTotals; ++i) {
            if (kPrimes[set][i] * kInversePrimes[set][i] != 1)
                return false;
        }
    }
    return true;
}());

// A position between two actions, with its free tiles kept up to date as tiles leave. A grid
// column is a stack: its tiles are the top `left[c]` of the dealt column, except that the top
// cell may hold a tile parked there, so when one tile is left it is the free tile `pip[c]` that
// counts.
// Which column is which does not matter for a column down to its top cell, which is what makes
// empty cells interchangeable.
struct Position {
    std::array<std::uint8_t, kPipTotals> at{};     // bit w: the free tile at place w has this total
    std::array<std::int8_t, kPipTotals> hidden{};  // covered tiles per pip total
    std::array<std::int8_t, kPlaces> pip{};        // the total of the free tile at each place
    std::array<std::uint8_t, kPlaces> left{};  // tiles left at each place (a side slot: 0 or 1)
    // Sets of pip totals, bit x for total x.
    std::uint16_t covered = 0;
    std::uint16_t freeTotals = 0;
    std::uint8_t deep = 0;        // bit c: taking column c's free tile uncovers one
    std::uint8_t emptyCells = 0;  // bit c: column c is down to an empty top cell
    // The table key's two parts, kept up to date as tiles come and go (see key()).
    std::uint16_t deepKey = 0;
    std::uint64_t tilesKey = 1;
};

// Positions already shown to be lost, as canonical keys. Each entry carries the number of the
// deal that wrote it, so a new deal starts by counting up instead of clearing anything. Most
// deals are decided in a few dozen positions: the table starts small enough for the processor's
// first-level cache and grows only for a deal that needs it.
class LostSet {
public:
    LostSet() { resize(kSmall); }

    void begin()
    {
        if (++stamp_ == 0) {
            // After 2^32 deals: start the numbering again on a clean table.
            resize(slots_.size());
            stamp_ = 1;
        }
        used_ = 0;
    }

    // False when the key was already there.
    bool insert(std::uint64_t key)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        return place(key);
    }

private:
    static constexpr std::size_t kSmall = 1024;

    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t stamp = 0;  // 0: never written
    };

    bool place(std::uint64_t key)
    {
        std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;
        for (;;) {
            Entry& e = slots_[i];
            if (e.stamp != stamp_) {
                e = {key, stamp_};
                ++used_;
                return true;
            }
            if (e.key == key)
                return false;
            i = (i + 1) & (slots_.size() - 1);
        }
    }

    void resize(std::size_t capacity)
    {
        slots_.assign(capacity, Entry{});
        shift_ = 64 - std::countr_zero(capacity);
    }

    void grow()
    {
        std::vector<std::uint64_t> keys;
        keys.reserve(used_);
        for (const Entry& e : slots_) {
            if (e.stamp == stamp_)
                keys.push_back(e.key);
        }
        resize(slots_.size() * 2);
        used_ = 0;
        for (std::uint64_t key : keys)
            place(key);
    }

    std::vector<Entry> slots_;
    std::size_t used_ = 0;
    std::uint32_t stamp_ = 0;
    int shift_ = 0;
};

// Keeps the line of play only when asked to by `kKeepsLine`: sampling asks only whether a deal
// can be cleared, and then the search carries no test for it.
template <bool kKeepsLine>
class Search {
public:
    // Throws std::invalid_argument unless `totals` are those of the whole set.
    Search(const PipTotals& totals, LostSet& lost, std::vector<Action>* line)
        : lost_(lost), line_(line)
    {
        // A count for every byte value, so no tile needs a range test of its own: a total over
        // 12 leaves one of 0..12 short of the set's count. (Loops of fixed length run at every
        // deal are unrolled.)
        std::array<std::uint8_t, 256> count{};
#pragma GCC unroll 28
        for (const std::uint8_t t : totals)
            ++count[t];
        if (!std::equal(kSetCounts.begin(), kSetCounts.end(), count.begin()))
            throw std::invalid_argument("the pip totals are not those of the whole set");
        // Kept row by row as dealt: a column's tile at depth k is a fixed stride away.
        dealt_ = totals;
        // Rows 1 to 4 are covered at the start, row 5 and the side free.
        constexpr std::size_t kCoveredSlots = kColumnCount * (kRowCount - 1);
        unsigned covered = 0;
#pragma GCC unroll 20
        for (std::size_t n = 0; n < kCoveredSlots; ++n) {
            const int t = dealt_[n];
            ++start_.hidden[static_cast<std::size_t>(t)];
            covered |= 1u << t;
        }
        start_.covered = static_cast<std::uint16_t>(covered);
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            start_.left[c] = kRowCount;
            setFree(start_, static_cast<int>(c), dealt_[kCoveredSlots + c]);
        }
        start_.deep = (1u << kColumnCount) - 1;
        for (std::size_t c = 0; c < kColumnCount; ++c)
            start_.deepKey = static_cast<std::uint16_t>(start_.deepKey | (kRowCount << (3 * c)));
        for (std::size_t i = 0; i < kSideSlotCount; ++i) {
            const std::uint8_t t = dealt_[kGridSlotCount + i];
            setFree(start_, static_cast<int>(kSide + i), t);
            start_.left[kSide + i] = 1;
            start_.tilesKey *= kPrimes[kOnSide][t];
        }
    }

    bool run()
    {
        Position p = start_;
        return explore(p);
    }
    std::uint64_t positions() const { return positions_; }

private:
    static void setFree(Position& p, int where, int pip)
    {
        p.pip[static_cast<std::size_t>(where)] = static_cast<std::int8_t>(pip);
        p.at[static_cast<std::size_t>(pip)] = static_cast<std::uint8_t>(p.at[static_cast<std::size_t>(pip)] | (1u << where));
        p.freeTotals = static_cast<std::uint16_t>(p.freeTotals | (1u << pip));
    }

    static void clearFree(Position& p, int where, int pip)
    {
        auto& at = p.at[static_cast<std::size_t>(pip)];
        at = static_cast<std::uint8_t>(at & ~(1u << where));
        // Without a branch: whether that was the last free tile of its total is unpredictable.
        p.freeTotals = static_cast<std::uint16_t>(p.freeTotals & ~((at == 0 ? 1u : 0u) << pip));
    }

    // A covered tile of total `pip` comes free.
    static void uncover(Position& p, int where, int pip)
    {
        setFree(p, where, pip);
        // Without a branch, as whether it was the last covered tile of its total is a toss-up.
        const unsigned last = --p.hidden[static_cast<std::size_t>(pip)] == 0 ? 1u : 0u;
        p.covered = static_cast<std::uint16_t>(p.covered & ~(last << pip));
    }

    static int slotOf(const Position& p, int where)
    {
        if (where >= kSide)
            return kFirstSideSlot + where - kSide;
        const int k = p.left[static_cast<std::size_t>(where)];
        return gridSlot(k - 1, where);
    }

    // The free tile at `where` leaves its place; a column's next tile becomes free.
    void lift(Position& p, int where, int pip) const
    {
        clearFree(p, where, pip);
        const auto c = static_cast<std::size_t>(where);
        const int k = --p.left[c];
        if (k == 0) {
            // A top cell or a side slot is left empty; only a cell takes a tile again. One branch
            // for both, as which it is cannot be foreseen.
            p.emptyCells = static_cast<std::uint8_t>(p.emptyCells | ((1u << where) & ((1u << kColumnCount) - 1)));
            p.tilesKey *= kInversePrimes[where >= kSide ? kOnSide : kGrid][static_cast<std::size_t>(pip)];
            return;
        }
        const int next = dealt_[static_cast<std::size_t>(k - 1) * kColumnCount + c];
        uncover(p, where, next);
        if (k == 1) {
            p.deep = static_cast<std::uint8_t>(p.deep & ~(1u << where));
            p.deepKey = static_cast<std::uint16_t>(p.deepKey - (2u << (3 * c)));
            p.tilesKey *= kPrimes[kGrid][static_cast<std::size_t>(next)];
        } else {
            p.deepKey = static_cast<std::uint16_t>(p.deepKey - (1u << (3 * c)));
        }
    }

    void pair(Position& p, int a, int b, int pipA, int pipB)
    {
        if constexpr (kKeepsLine)
            record(Action::Kind::Pair, slotOf(p, a), slotOf(p, b));
        lift(p, a, pipA);
        lift(p, b, pipB);
    }

    // When every tile left of a pip total and of its complement is free, they can all be paired
    // at once: they pair only among themselves, and taking free tiles early never hurts, as it
    // only uncovers tiles and empties cells sooner. Groups are taken in rounds, lowest total
    // first, so that the line comes out in one fixed order.
    void takeSettledTotals(Position& p)
    {
        for (;;) {
            // Totals with free tiles and nothing covered of them or of their complements (there
            // are always as many tiles of a total as of its complement, since each pair takes
            // one of both).
            const unsigned settled = p.freeTotals & ~p.covered & ~lowComplements(p.covered) & kLowTotals;
            if (settled == 0)
                return;
            // A group taken here leaves every other settled group as it was, so the round can
            // take them all before looking again.
            for (unsigned m = settled; m != 0; m &= m - 1) {
                const int x = std::countr_zero(m);
                const int y = kTarget - x;
                const unsigned xs = p.at[static_cast<std::size_t>(x)];
                if (x == y) {
                    for (unsigned n = xs; n != 0;) {
                        const int a = std::countr_zero(n);
                        n &= n - 1;
                        const int b = std::countr_zero(n);
                        n &= n - 1;
                        pair(p, a, b, x, x);
                    }
                } else {
                    for (unsigned mx = xs, my = p.at[static_cast<std::size_t>(y)]; mx != 0; mx &= mx - 1, my &= my - 1)
                        pair(p, std::countr_zero(mx), std::countr_zero(my), x, y);
                }
            }
        }
    }

    // The depth of each column still two or more deep (3 bits each, 0 for the others), and the
    // multisets of tiles in top cells and on the side, as one product. Empty cells need no
    // factor: their number is what the other columns leave.
    static std::uint64_t key(const Position& p)
    {
        // 15 bits of deep columns, and a product under 2^48 (43^5 * 103^3).
        return p.deepKey | (p.tilesKey << 15);
    }

    // Searches on from `p`, which it uses up: each caller hands over a copy made before its
    // changes, so that the copy is not read back just after being written byte by byte.
    bool explore(Position& p)
    {
        const std::size_t mark = kKeepsLine ? line_->size() : 0;
        takeSettledTotals(p);
        if ((p.freeTotals | p.covered) == 0)
            return true;  // no tile left
        // Most searches end in positions with nothing to do: those are told apart faster than
        // they are looked up, and need no entry in the table.
        const unsigned pairable = p.freeTotals & lowComplements(p.freeTotals);
        const bool twoSixes = bitCount(p.at[kTarget / 2]) >= 2;
        const bool canMove = p.emptyCells != 0 && p.deep != 0;
        if ((pairable & ~(1u << (kTarget / 2))) == 0 && !twoSixes && !canMove) {
            ++positions_;
            unwind(mark);
            return false;
        }
        if (!lost_.insert(key(p))) {
            unwind(mark);
            return false;
        }
        ++positions_;
        const std::size_t settled = kKeepsLine ? line_->size() : 0;

        // Pairs first, those that uncover two tiles before those that uncover one or none. They
        // are listed as found, with a mask of list entries for each count uncovered; the three
        // masks side by side in one word give the order to try them in, in a single loop. At
        // most 16 pairs: four free tiles of a total against four of its complement.
        struct Candidate {
            std::uint8_t a, b, x;
        };
        std::array<Candidate, 16> found;
        std::uint64_t order = 0;  // bits 0..15: uncovering two, 16..31: one, 32..47: none
        unsigned count = 0;
        for (unsigned totals = pairable; totals != 0; totals &= totals - 1) {
            const int x = std::countr_zero(totals);
            const unsigned ys = p.at[static_cast<std::size_t>(kTarget - x)];
            for (unsigned mx = p.at[static_cast<std::size_t>(x)]; mx != 0; mx &= mx - 1) {
                const int a = std::countr_zero(mx);
                // Sixes pair among themselves: each pair once.
                for (unsigned my = x == kTarget / 2 ? ys & ~((2u << a) - 1) : ys; my != 0; my &= my - 1) {
                    const int b = std::countr_zero(my);
                    const unsigned uncovered = ((p.deep >> a) & 1u) + ((p.deep >> b) & 1u);
                    order |= std::uint64_t{1} << (16 * (2 - uncovered) + count);
                    found[count++] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                      static_cast<std::uint8_t>(x)};
                }
            }
        }
        for (; order != 0; order &= order - 1) {
            const Candidate c = found[static_cast<std::size_t>(std::countr_zero(order) % 16)];
            Position next = p;
            pair(next, c.a, c.b, c.x, kTarget - c.x);
            if (explore(next))
                return true;
            unwind(settled);
        }

        // Moves into an empty cell. All empty cells are alike, so one target will do; only a
        // tile that uncovers another is worth moving: a side tile or a tile already in a top
        // cell is free where it is, and parking it only uses up the cell.
        if (p.emptyCells != 0) {
            const int empty = std::countr_zero(static_cast<unsigned>(p.emptyCells));
            for (unsigned m = p.deep; m != 0; m &= m - 1) {
                const int c = std::countr_zero(m);
                const int pip = p.pip[static_cast<std::size_t>(c)];
                Position next = p;
                if constexpr (kKeepsLine)
                    record(Action::Kind::Move, slotOf(p, c), empty + 1);
                lift(next, c, pip);
                next.left[static_cast<std::size_t>(empty)] = 1;
                next.tilesKey *= kPrimes[kGrid][static_cast<std::size_t>(pip)];
                next.emptyCells = static_cast<std::uint8_t>(next.emptyCells & ~(1u << empty));
                setFree(next, empty, pip);
                if (explore(next))
                    return true;
                unwind(settled);
            }
        }
        unwind(mark);
        return false;
    }

    // Kept out of line, so that the search around it stays small.
#if defined(__GNUC__)
    __attribute__((noinline))
#endif
    void record(Action::Kind kind, int first, int second)
    {
        line_->push_back({kind, first, second});
    }

    void unwind(std::size_t mark)
    {
        if constexpr (kKeepsLine)
            line_->resize(mark);
    }

    LostSet& lost_;
    std::vector<Action>* line_;
    PipTotals dealt_{};
    Position start_;
    std::uint64_t positions_ = 0;
};

}  // namespace

// On a cache line of its own: each thread of a sample has a solver, and its table's counters
// are written at every position.
struct alignas(64) Solver::Impl {
    LostSet lost;
};

PipTotals pipTotals(const Deal& deal)
{
    PipTotals totals{};
    std::uint32_t seen = 0;
    for (std::size_t n = 0; n < totals.size(); ++n) {
        const Domino& d = deal[n];
        if (!d.isValid())
            throw std::invalid_argument("a deal holds each domino of the set once");
        seen |= 1u << d.setIndex();
        totals[n] = static_cast<std::uint8_t>(d.pipTotal());
    }
    if (seen != (1u << kDominoCount) - 1)
        throw std::invalid_argument("a deal holds each domino of the set once");
    return totals;
}

Solver::Solver()
    : impl_(std::make_unique<Impl>())
{
}

Solver::~Solver() = default;

Solution Solver::solve(const Deal& deal)
{
    Solution solution;
    impl_->lost.begin();
    Search<true> search(pipTotals(deal), impl_->lost, &solution.actions);
    solution.winnable = search.run();
    solution.positions = search.positions();
    if (!solution.winnable)
        solution.actions.clear();
    return solution;
}

bool Solver::isWinnable(const Deal& deal)
{
    return isWinnable(pipTotals(deal));
}

bool Solver::isWinnable(const PipTotals& totals)
{
    impl_->lost.begin();
    Search<false> search(totals, impl_->lost, nullptr);
    return search.run();
}

}  // namespace pakta::solver
