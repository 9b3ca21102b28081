/*
 * Checks that each picture renders at its logical size for any device pixel ratio, and then checks
 * the pixels of each picture at known places. Rendered pixmaps are turned into QImages. At reads a
 * logical pixel's centre at any ratio, while InkBounds and the direct pixelColor reads assume a 1x
 * render. Store members are checked by sampling a fixed 3x3 pip grid in each half and matching it
 * against dice patterns. kStoreTable and kStoreLastIndex give the expected domino for every index.
 * The last test checks that every render gets its own cacheKey, while fillers stay pixel-identical
 * to the 0-0 face.
 */
#include "pictures/Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pakta {
namespace {

// Compared exactly with EXPECT_EQ, so the tile corners and bottom rows must be this exact colour,
// not a blend.
const QColor kTileYellow(254, 210, 98);
const QColor kBoardYellow(255, 214, 99);
const QColor kBoardFrame(29, 43, 48);

// The QImage keeps the pixmap's device pixel ratio, which At needs in order to scale its
// coordinates.
QImage Render(PictureRef ref, qreal dpr = 1.0)
{
    return RenderPicture(ref, dpr).toImage();
}

// The colour of a logical pixel, read at its centre in a picture rendered for any ratio.
QColor At(const QImage& image, qreal x, qreal y)
{
    const qreal dpr = image.devicePixelRatio();
    // Samples the middle of the logical pixel so that a ratio of 1.5 does not land on a
    // neighbour's edge: x = 10 gives (10.5 * 1.5) = 15.75, which truncates to device column 15.
    return image.pixelColor(static_cast<int>((x + 0.5) * dpr), static_cast<int>((y + 0.5) * dpr));
}

bool IsWhite(const QColor& c)
{
    // Requires full opacity, so a transparent pixel never counts as white. The thresholds let
    // near-white antialiased pixels pass.
    return c.alpha() == 255 && c.red() > 230 && c.green() > 230 && c.blue() > 230;
}

bool IsBlack(const QColor& c)
{
    return c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool IsOrangeRed(const QColor& c)
{
    // Has no alpha check. The green band sets orange-red apart from pure red (green too low) and
    // from yellow (green too high).
    return c.red() > 200 && c.green() > 30 && c.green() < 110 && c.blue() < 60;
}

// The bounding box of the pixels (in a 1x picture) inside a region that satisfy a test.
QRect InkBounds(const QImage& image, const QRect& region, const std::function<bool(const QColor&)>& ink)
{
    // Starts as a null QRect. Uniting a null rect with a pixel gives just that pixel, so a region
    // with no matching pixel stays null, which the tests read as "nothing drawn". Coordinates are
    // image pixels, so the result only means logical pixels for a 1x render.
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (ink(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// --- Sizes ---------------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    PictureRef ref;
    QSize size;
};

// Lets gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureSizes : public ::testing::TestWithParam<std::tuple<SizeCase, qreal>> {};

TEST_P(PictureSizes, HaveTheirLogicalSizeAtEveryRatio)
{
    const auto& [c, dpr] = GetParam();
    EXPECT_EQ(PictureSize(c.ref), c.size);
    const QPixmap pixmap = RenderPicture(c.ref, dpr);
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), c.size);
    // QSize times qreal scales both sides: 604x444 at 1.5 becomes 906x666 device pixels.
    EXPECT_EQ(pixmap.size(), c.size * dpr) << "device pixels grow with the ratio";
    EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizes,
    ::testing::Combine(
        ::testing::Values(SizeCase{"BoardBackground", PictureRef::Of(PictureId::BoardBackground), {604, 444}},
                          SizeCase{"CrownIcon", PictureRef::Of(PictureId::CrownIcon), {32, 32}},
                          SizeCase{"EmptySlot", PictureRef::Of(PictureId::EmptySlot), {96, 55}},
                          SizeCase{"WellDone", PictureRef::Of(PictureId::WellDone), {404, 124}},
                          SizeCase{"HandPointer", PictureRef::Of(PictureId::HandPointer), {32, 32}},
                          SizeCase{"MakerLogo", PictureRef::Of(PictureId::MakerLogo), {136, 98}},
                          SizeCase{"Funnel", PictureRef::Of(PictureId::Funnel), {104, 134}},
                          SizeCase{"ZeroZero", PictureRef::StoreMember(1, 0), {95, 55}},
                          SizeCase{"Filler", PictureRef::StoreMember(6, 9), {95, 55}},
                          SizeCase{"SixSix", PictureRef::StoreMember(1, 12), {96, 55}},
                          SizeCase{"ZeroOne", PictureRef::StoreMember(1, 1), {96, 55}}),
        ::testing::Values(1.0, 1.5, 2.0)),
    [](const auto& info) {
        // Builds names such as CrownIconAt150 (1.5 * 100 = 150), because gtest test names cannot
        // hold a decimal point.
        const int percent = static_cast<int>(std::get<1>(info.param) * 100);
        return std::string(std::get<0>(info.param).name) + "At" + std::to_string(percent);
    });

TEST(PictureNone, IsANullPixmap)
{
    // A default-constructed PictureRef names no picture: its size is empty and its render is null.
    EXPECT_TRUE(PictureSize(PictureRef{}).isEmpty());
    EXPECT_TRUE(RenderPicture(PictureRef{}, 1.0).isNull());
}

// --- Tile faces ----------------------------------------------------------------------------

// The stores as the board's definition gives them: which domino each member shows; every other
// index up to the store's last one holds a copy of the 0-0 face.
const std::map<std::pair<int, int>, std::pair<int, int>> kStoreTable = {
    {{1, 0}, {0, 0}},  {{1, 1}, {0, 1}},  {{1, 2}, {0, 2}},  {{1, 3}, {0, 3}},  {{1, 4}, {0, 4}},
    {{1, 5}, {0, 5}},  {{1, 6}, {0, 6}},  {{1, 10}, {4, 6}}, {{1, 11}, {5, 6}}, {{1, 12}, {6, 6}},
    {{2, 2}, {1, 1}},  {{2, 3}, {1, 2}},  {{2, 4}, {1, 3}},  {{2, 5}, {1, 4}},  {{2, 6}, {1, 5}},
    {{2, 7}, {1, 6}},  {{3, 4}, {2, 2}},  {{3, 5}, {2, 3}},  {{3, 6}, {2, 4}},  {{3, 7}, {2, 5}},
    {{3, 8}, {2, 6}},  {{4, 6}, {3, 3}},  {{4, 7}, {3, 4}},  {{4, 8}, {3, 5}},  {{4, 9}, {3, 6}},
    {{5, 8}, {4, 4}},  {{5, 9}, {4, 5}},  {{6, 10}, {5, 5}},
};
// Indexed by store - 1. Any index up to this limit that is missing from kStoreTable is a filler.
// For example, store 2 runs to 7 and its table starts at 2, so indices 0 and 1 are fillers. In
// store 1, indices 7 to 9 are fillers.
constexpr std::array<int, 6> kStoreLastIndex = {12, 7, 8, 9, 9, 10};

// The pip grid of a face: three columns per half, three rows; pip patterns as on dice.
constexpr std::array<qreal, 3> kLeftColumns = {13, 24, 35.5};
constexpr std::array<qreal, 3> kRightColumns = {55, 66, 77};
constexpr std::array<qreal, 3> kRows = {11, 23.5, 36};
using Grid = std::array<std::array<bool, 3>, 3>;  // [row][column]

// Builds the pip pattern for n: an odd n sets the centre, n >= 2 sets one diagonal, n >= 4 sets
// the other diagonal, and 6 adds the middle of the top and bottom rows. So 5 is the centre plus
// four corners, and 0 is empty. The seven patterns differ, so decoding is unambiguous.
Grid Dice(int n)
{
    Grid g{};
    auto set = [&g](int row, int column) { g[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true; };
    if (n % 2 == 1)
        set(1, 1);
    if (n >= 2) {
        set(0, 2);
        set(2, 0);
    }
    if (n >= 4) {
        set(0, 0);
        set(2, 2);
    }
    if (n == 6) {
        set(0, 1);
        set(2, 1);
    }
    return g;
}

// Uses At, so the same logical grid reads correctly at every ratio in the cases.
Grid ReadHalf(const QImage& face, const std::array<qreal, 3>& columns)
{
    Grid g{};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            g[r][c] = IsWhite(At(face, columns[c], kRows[r]));
    return g;
}

// Tries 0 to 6 in order. A grid matching no dice pattern, such as a stray white sample, gives
// nullopt, which never equals the expected count.
std::optional<int> DecodeHalf(const Grid& g)
{
    for (int n = 0; n <= 6; ++n)
        if (Dice(n) == g)
            return n;
    return std::nullopt;
}

// low and high are the expected left and right pip counts. filler marks an index missing from
// kStoreTable.
struct MemberCase {
    int store;
    int index;
    int low, high;
    bool filler;
    qreal dpr;
};

void PrintTo(const MemberCase& c, std::ostream* os)
{
    *os << "img_array" << c.store << "(" << c.index << ") at " << c.dpr << "x";
}

// Each ratio covers 13 + 8 + 9 + 10 + 10 + 11 = 61 members, giving 122 cases in all.
std::vector<MemberCase> EveryStoreMember()
{
    std::vector<MemberCase> cases;
    for (qreal dpr : {1.0, 2.0})
        for (int store = 1; store <= 6; ++store)
            for (int index = 0; index <= kStoreLastIndex[static_cast<std::size_t>(store - 1)]; ++index) {
                const auto it = kStoreTable.find({store, index});
                const bool filler = it == kStoreTable.end();
                // A filler is expected to read back as 0-0.
                const auto domino = filler ? std::pair(0, 0) : it->second;
                cases.push_back({store, index, domino.first, domino.second, filler, dpr});
            }
    return cases;
}

class StoreMember : public ::testing::TestWithParam<MemberCase> {
protected:
    // Rendered once per test at the case's ratio. GetParam is usable in the fixture's constructor,
    // so the member initializer can use it.
    QImage face = Render(PictureRef::StoreMember(GetParam().store, GetParam().index), GetParam().dpr);
};

TEST_P(StoreMember, ReadsBackAsItsDominoFromThePipGrid)
{
    const MemberCase& c = GetParam();
    EXPECT_EQ(DecodeHalf(ReadHalf(face, kLeftColumns)), c.low) << "left half";
    EXPECT_EQ(DecodeHalf(ReadHalf(face, kRightColumns)), c.high) << "right half";
}

TEST_P(StoreMember, IsNarrowerOnlyForTheZeroZeroFace)
{
    const MemberCase& c = GetParam();
    // Fillers and the true 0-0 face are 95 pixels wide. Every other face is 96.
    const bool zeroZero = c.filler || (c.low == 0 && c.high == 0);
    EXPECT_EQ(PictureSize(PictureRef::StoreMember(c.store, c.index)), zeroZero ? QSize(95, 55) : QSize(96, 55));
}

TEST_P(StoreMember, HasTheDividerTheShiftedSideAndTheYellowCorners)
{
    // Taken from PictureSize so the right-edge checks follow the 95- or 96-pixel width.
    const int width = PictureSize(PictureRef::StoreMember(GetParam().store, GetParam().index)).width();
    const int right = width - 1;
    // The divider is white down column 47 from row 3 to row 43. Black at columns 45 and 49 shows
    // that it is no wider than that.
    for (int y = 3; y <= 43; ++y)
        EXPECT_TRUE(IsWhite(At(face, 47, y))) << "divider at row " << y;
    EXPECT_TRUE(IsBlack(At(face, 45, 20)) && IsBlack(At(face, 49, 20))) << "the divider is a thin line";
    EXPECT_TRUE(IsWhite(At(face, 0, 20)) && IsWhite(At(face, 1, 20))) << "white left edge";
    EXPECT_TRUE(IsWhite(At(face, 30, 0))) << "white top edge";
    EXPECT_TRUE(IsBlack(At(face, right - 2, 30))) << "side band to the right";
    EXPECT_TRUE(IsBlack(At(face, 40, 50))) << "side band below";
    // The corners outside the shifted black side band show the yellow ground.
    EXPECT_EQ(At(face, right, 0), kTileYellow) << "top-right corner";
    EXPECT_EQ(At(face, right - 3, 3), kTileYellow) << "top-right corner";
    EXPECT_EQ(At(face, 0, 51), kTileYellow) << "bottom-left corner";
    EXPECT_EQ(At(face, 3, 49), kTileYellow) << "bottom-left corner";
    // The two bottom rows are yellow across the whole width at every ratio.
    for (int x = 0; x <= right; ++x) {
        EXPECT_EQ(At(face, x, 53), kTileYellow) << "second last row at " << x;
        EXPECT_EQ(At(face, x, 54), kTileYellow) << "last row at " << x;
    }
}

// Produces names such as Store3Index5At2x. The int cast is exact for the ratios 1 and 2.
INSTANTIATE_TEST_SUITE_P(Stores, StoreMember, ::testing::ValuesIn(EveryStoreMember()), [](const auto& info) {
    const MemberCase& c = info.param;
    return "Store" + std::to_string(c.store) + "Index" + std::to_string(c.index) + "At" +
           std::to_string(static_cast<int>(c.dpr)) + "x";
});

// --- The other pictures --------------------------------------------------------------------

TEST(BoardBackground, IsAYellowFieldInATwoPixelFrameWithTheSlotAreaEmpty)
{
    // Rendered at ratio 1, so pixelColor coordinates equal logical ones.
    const QImage board = Render(PictureRef::Of(PictureId::BoardBackground));
    // Checks the two-pixel frame on all four sides. ASSERT stops at the first wrong pixel, so one
    // fault does not report thousands of failures.
    for (int x = 0; x < 604; ++x)
        for (int y : {0, 1, 442, 443})
            ASSERT_EQ(board.pixelColor(x, y), kBoardFrame) << x << ", " << y;
    for (int y = 0; y < 444; ++y)
        for (int x : {0, 1, 602, 603})
            ASSERT_EQ(board.pixelColor(x, y), kBoardFrame) << x << ", " << y;
    // The tile rows and the side column lie over this part: nothing may be drawn there.
    const QRect empty(2, 2, 600, 300);
    // A null result means every pixel of the 600x300 area is exactly the board yellow.
    EXPECT_TRUE(InkBounds(board, empty, [](const QColor& c) { return c != kBoardYellow; }).isNull());
}

TEST(BoardBackground, WritesTheNameAndSubtitleWhereTheyBelong)
{
    const QImage board = Render(PictureRef::Of(PictureId::BoardBackground));
    // The regions split at row 402/403 so the name and the subtitle are measured apart. The bounds
    // allow one or two pixels of slack.
    const QRect name = InkBounds(board, QRect(2, 330, 400, 72), IsOrangeRed);
    EXPECT_NEAR(name.top(), 343, 1);
    EXPECT_NEAR(name.bottom(), 399, 1);
    EXPECT_NEAR(name.left(), 43, 2);
    const QRect subtitle = InkBounds(board, QRect(2, 403, 400, 30), IsOrangeRed);
    EXPECT_NEAR(subtitle.top(), 407, 1);
    EXPECT_NEAR(subtitle.bottom(), 425, 1);
    EXPECT_NEAR(subtitle.left(), 43, 2);
    EXPECT_NEAR(subtitle.right(), 305, 2);
}

TEST(BoardBackground, KeepsTheShipInsideItsCorner)
{
    const QImage board = Render(PictureRef::Of(PictureId::BoardBackground));
    // Searches the lower-right part inside the frame (x 404 to 601, y 302 to 441). The ship must
    // keep a margin inside it and still be large.
    const QRect ship = InkBounds(board, QRect(404, 302, 198, 140), [](const QColor& c) { return c != kBoardYellow; });
    EXPECT_TRUE(QRect(414, 322, 184, 117).contains(ship)) << ship.x() << "," << ship.y() << " " << ship.width()
                                                          << "x" << ship.height();
    EXPECT_GT(ship.width(), 170);
    EXPECT_GT(ship.height(), 100);
}

TEST(WellDone, IsBlackLetteringInAFramedWhiteField)
{
    const QImage picture = Render(PictureRef::Of(PictureId::WellDone));
    // The field inside the two-pixel black frame.
    const QRect inside(2, 2, 400, 120);
    for (int x = 0; x < 404; ++x)
        for (int y : {0, 1, 122, 123})
            ASSERT_TRUE(IsBlack(picture.pixelColor(x, y))) << x << ", " << y;
    for (int y = 0; y < 124; ++y)
        for (int x : {0, 1, 402, 403})
            ASSERT_TRUE(IsBlack(picture.pixelColor(x, y))) << x << ", " << y;
    // Treats any pixel with red below 128 as ink, which catches the letters together with their
    // darker antialiased edges.
    const QRect letters = InkBounds(picture, inside, [](const QColor& c) { return c.red() < 128; });
    EXPECT_NEAR(letters.left(), 54, 1);
    EXPECT_NEAR(letters.right(), 355, 1);
    EXPECT_NEAR(letters.top(), 24, 1);
    EXPECT_NEAR(letters.bottom(), 59, 1);
    // The win dialog's white label lies over the lower part, which stays plain white.
    EXPECT_TRUE(InkBounds(picture, QRect(2, 61, 400, 61), [](const QColor& c) { return c != Qt::white; }).isNull());
}

TEST(HandPointer, HasItsFingertipOnTheHotSpot)
{
    const QImage hand = Render(PictureRef::Of(PictureId::HandPointer));
    // The hot spot at (12, 9) must fall inside the white tip, with the outline just above it and
    // transparency two rows higher.
    EXPECT_TRUE(IsWhite(hand.pixelColor(12, 9))) << "inside the fingertip";
    EXPECT_TRUE(IsBlack(hand.pixelColor(12, 8))) << "the tip's outline";
    EXPECT_EQ(hand.pixelColor(12, 6).alpha(), 0) << "nothing above the tip";
    EXPECT_EQ(hand.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(HandPointerCursor(1.0).hotSpot(), QPoint(12, 9));
}

TEST(CrownIcon, IsABlackCrownOnATransparentGround)
{
    const QImage crown = Render(PictureRef::Of(PictureId::CrownIcon));
    EXPECT_EQ(crown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(crown.pixelColor(31, 31).alpha(), 0);
    EXPECT_TRUE(IsBlack(crown.pixelColor(16, 20)));
    // The QIcon must provide at least one size, which means it holds a pixmap.
    EXPECT_FALSE(CrownIcon().availableSizes().isEmpty());
}

TEST(EmptySlot, IsAYellowFieldWithAnOliveCrownInTheMiddle)
{
    const QImage slot = Render(PictureRef::Of(PictureId::EmptySlot));
    EXPECT_EQ(slot.pixelColor(10, 10), kTileYellow);
    EXPECT_EQ(slot.pixelColor(85, 45), kTileYellow);
    // Olive here means a green above 80 while red and green stay below 160 and blue stays low.
    auto olive = [](const QColor& c) { return c.red() < 160 && c.green() < 160 && c.blue() < 60 && c.green() > 80; };
    EXPECT_TRUE(olive(slot.pixelColor(48, 33))) << "the crown";
    // The double frame is olive at columns 1 and 4, with yellow at column 2 between the two lines.
    EXPECT_TRUE(olive(slot.pixelColor(1, 20)) && olive(slot.pixelColor(4, 20))) << "the double frame";
    EXPECT_EQ(slot.pixelColor(2, 20), kTileYellow) << "between the frame's two lines";
}

TEST(MakerLogo, IsYellowLetteringWithAWhiteTaglineOnBlack)
{
    const QImage logo = Render(PictureRef::Of(PictureId::MakerLogo));
    EXPECT_TRUE(IsBlack(logo.pixelColor(0, 0)));
    EXPECT_TRUE(IsBlack(logo.pixelColor(135, 97)));
    auto yellow = [](const QColor& c) { return c.red() > 230 && c.green() > 190 && c.blue() < 60; };
    // The top 70 rows hold the yellow name, and rows 72 to 97 hold the white tagline.
    const QRect name = InkBounds(logo, QRect(0, 0, 136, 70), yellow);
    EXPECT_GT(name.width(), 80);
    EXPECT_GT(name.height(), 40);
    EXPECT_FALSE(InkBounds(logo, QRect(0, 72, 136, 26), IsWhite).isNull()) << "the tagline";
}

TEST(Funnel, WritesTheNameOverAFunnelOnYellow)
{
    const QImage funnel = Render(PictureRef::Of(PictureId::Funnel));
    // The lower-right corner is plain board yellow, away from the diagonal name.
    EXPECT_EQ(funnel.pixelColor(100, 130), kBoardYellow);
    const QRect name = InkBounds(funnel, QRect(0, 0, 104, 134), IsOrangeRed);
    EXPECT_GT(name.width(), 60) << "the name runs across the picture";
    EXPECT_GT(name.height(), 50) << "rising diagonally";
}

// --- Identity -------------------------------------------------------------------------------

TEST(RenderPicture, GivesEveryCallAPixmapOfItsOwn)
{
    // An empty cell is recognised by holding the very picture of img_blank; no other rendering
    // may share its identity, not even another rendering of the empty slot.
    const QPixmap blank = RenderPicture(PictureRef::Of(PictureId::EmptySlot), 1.0);
    // Two renders of the empty slot plus the 61 store members make 63 renders. The set only
    // reaches 63 if no cacheKey repeats.
    std::set<qint64> keys = {blank.cacheKey()};
    keys.insert(RenderPicture(PictureRef::Of(PictureId::EmptySlot), 1.0).cacheKey());
    int rendered = 2;
    for (int store = 1; store <= 6; ++store)
        for (int index = 0; index <= kStoreLastIndex[static_cast<std::size_t>(store - 1)]; ++index) {
            keys.insert(RenderPicture(PictureRef::StoreMember(store, index), 1.0).cacheKey());
            ++rendered;
        }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(rendered));
    // Store 1 index 0 is the real 0-0 face and store 2 index 0 is a filler. Comparing images shows
    // their pixels are equal even though their keys differ.
    EXPECT_EQ(RenderPicture(PictureRef::StoreMember(1, 0), 1.0).toImage(),
              RenderPicture(PictureRef::StoreMember(2, 0), 1.0).toImage())
        << "a filler is an exact copy of the 0-0 face";
}

}  // namespace
}  // namespace pakta
