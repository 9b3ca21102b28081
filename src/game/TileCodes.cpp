/*
 * Maps the 28 tile codes to dominoes and to picture-store faces. kCodes pairs each code with its
 * domino in deal order and serves lookups both ways by linear search, while DecodeTileCode groups
 * codes by value and divides them down to a face index that equals the pip total.
 */
#include "game/TileCodes.h"

#include "game/Int16Math.h"

#include <algorithm>

namespace pakta {

namespace {

struct CodeEntry {
    std::int16_t code;
    Domino domino;
};

// Tile code and the domino it stands for, in the initial deal order.
constexpr std::array<CodeEntry, kTileCount> kCodes = {{
    {0, {0, 0}},    {1, {0, 1}},    {2, {0, 2}},    {3, {0, 3}},    {4, {0, 4}},
    {5, {0, 5}},    {6, {0, 6}},    {10, {4, 6}},   {11, {5, 6}},   {12, {6, 6}},
    {40, {1, 1}},   {60, {1, 2}},   {80, {1, 3}},   {100, {1, 4}},  {120, {1, 5}},
    {140, {1, 6}},  {400, {2, 2}},  {500, {2, 3}},  {600, {2, 4}},  {700, {2, 5}},
    {800, {2, 6}},  {6000, {3, 3}}, {7000, {3, 4}}, {8000, {3, 5}}, {9000, {3, 6}},
    {1600, {4, 4}}, {1800, {4, 5}}, {2500, {5, 5}},
}};

// The float quotient goes through RoundToInt16, so ties round to even and a 16-bit overflow
// throws; 140 / 20 gives exactly 7.
std::int16_t Quotient(std::int16_t code, float divisor)
{
    // The division runs on the code as a single-precision number; every listed quotient is exact.
    return RoundToInt16(static_cast<double>(static_cast<float>(code) / divisor));
}

}  // namespace

std::optional<TileFace> DecodeTileCode(std::int16_t code)
{
    switch (code) {
    // Store 1 uses the code itself as index and total: code 11, domino 5-6, is face 11 with total
    // 11.
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 10: case 11: case 12:
        return TileFace{1, code, code};
    case 40: case 60: case 80: case 100: case 120: case 140: {
        const std::int16_t k = Quotient(code, 20.0f);
        return TileFace{2, k, k};
    }
    case 400: case 500: case 600: case 700: case 800: {
        const std::int16_t k = Quotient(code, 100.0f);
        return TileFace{3, k, k};
    }
    case 6000: case 7000: case 8000: case 9000: {
        const std::int16_t k = Quotient(code, 1000.0f);
        return TileFace{4, k, k};
    }
    case 1600: case 1800: {
        const std::int16_t k = Quotient(code, 200.0f);
        return TileFace{5, k, k};
    }
    // Domino 5-5 is the only code decoding to store 6, at index 10.
    case 2500:
        return TileFace{6, 10, 10};
    default:
        return std::nullopt;
    }
}

std::optional<Domino> DominoOfCode(std::int16_t code)
{
    const auto it = std::find_if(kCodes.begin(), kCodes.end(), [code](const CodeEntry& e) { return e.code == code; });
    if (it == kCodes.end())
        return std::nullopt;
    return it->domino;
}

std::optional<std::int16_t> CodeOfDomino(Domino domino)
{
    // kCodes lists each domino low half first, so {6, 4} is sorted to {4, 6} before the search
    // finds code 10.
    const Domino sorted{std::min(domino.low, domino.high), std::max(domino.low, domino.high)};
    const auto it = std::find_if(kCodes.begin(), kCodes.end(), [&](const CodeEntry& e) { return e.domino == sorted; });
    if (it == kCodes.end())
        return std::nullopt;
    return it->code;
}

std::optional<Domino> DominoOfStoreMember(int store, int index)
{
    // Decodes every code in turn; a store index no code reaches, such as store 2 index 0, gives
    // nothing.
    for (const CodeEntry& e : kCodes) {
        const auto face = DecodeTileCode(e.code);
        if (face && face->store == store && face->faceIndex == index)
            return e.domino;
    }
    return std::nullopt;
}

int StoreLastIndex(int store)
{
    static constexpr std::array<int, kStoreCount> kLast = {12, 7, 8, 9, 9, 10};
    if (store < 1 || store > kStoreCount)
        return -1;
    return kLast[static_cast<std::size_t>(store - 1)];
}

}  // namespace pakta
