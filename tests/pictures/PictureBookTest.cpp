// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureBook.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pakta {
namespace {

const QColor kTileYellow(254, 210, 98);
const QColor kBoardYellow(255, 214, 99);
const QColor kBoardFrame(29, 43, 48);

// Draws the picture with a fresh book at the given ratio, so nothing is shared between tests. The
// returned image keeps the pixmap's ratio, which At reads back to find device pixels.
QImage Render(Picture which, qreal dpr = 1.0)
{
    return PictureBook(dpr).picture(which).toImage();
}

QImage RenderFace(Domino domino, qreal dpr = 1.0)
{
    return PictureBook(dpr).tileFace(domino).toImage();
}
// The colour of a logical pixel, read at its centre in a picture rendered for any ratio.
QColor At(const QImage& image, qreal x, qreal y)
{
    // The centre of a logical pixel is scaled by the ratio and truncated. At 1.5, logical x 47
    // becomes (47.5 × 1.5) = 71.25, which reads device pixel 71. At 1x, x 35.5 becomes 36.
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>((x + 0.5) * dpr), static_cast<int>((y + 0.5) * dpr));
}

bool IsWhite(const QColor& c)
{
    // Only fully opaque pixels count, so antialiased or translucent edge pixels fail both IsWhite
    // and IsBlack.
    return c.alpha() == 255 && c.red() > 230 && c.green() > 230 && c.blue() > 230;
}

bool IsBlack(const QColor& c)
{
    return c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool IsOrangeRed(const QColor& c)
{
    // Alpha is not checked, so a faint but correctly tinted pixel still counts as lettering.
    return c.red() > 200 && c.green() > 30 && c.green() < 110 && c.blue() < 60;
}

// The bounding box of the pixels (in a 1x picture) inside a region that satisfy a test.
QRect InkBounds(const QImage& image, const QRect& region, const std::function<bool(const QColor&)>& ink)
{
    // Starts as a null rectangle, and a union with a null rectangle yields the other one. It
    // therefore stays null when no pixel passes, and the tests use that to assert "nothing drawn
    // here". Coordinates are device pixels, so the results match logical positions only in 1x
    // images.
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (ink(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// --- Sizes ---------------------------------------------------------------------------------

struct SizeCase {
    // Shown as the test name and by PrintTo, in place of gtest's raw byte dump of the struct.
    const char* name;
    Picture picture;
    // The expected logical size, in device-independent pixels.
    QSize size;
};

// Found by gtest through argument-dependent lookup in this namespace, so failures print the
// picture's name.
void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case pairs one picture with one device pixel ratio.
class PictureSizes : public ::testing::TestWithParam<std::tuple<SizeCase, qreal>> {};

TEST_P(PictureSizes, HaveTheirLogicalSizeAtEveryRatio)
{
    const auto& [c, dpr] = GetParam();
    // The static size must agree with the drawn size, so callers can lay out without drawing.
    EXPECT_EQ(PictureBook::naturalSize(c.picture), c.size);
    PictureBook book(dpr);
    const QPixmap& pixmap = book.picture(c.picture);
    // The logical size is the device size divided by the ratio, then rounded. For EmptyCell at
    // 1.5: 144×83 device pixels / 1.5 = 96×55.33, which rounds to 96×55.
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), c.size);
    // Multiplying a QSize by a qreal rounds each side. For EmptyCell at 1.5: 96×55 becomes
    // 144×82.5, which rounds to 144×83.
    EXPECT_EQ(pixmap.size(), c.size * dpr) << "device pixels grow with the ratio";
    EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
}

// Seven pictures times three ratios gives 21 test cases.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizes,
    ::testing::Combine(::testing::Values(SizeCase{"Board", Picture::Board, {604, 444}},
                                         SizeCase{"CrownIcon", Picture::CrownIcon, {32, 32}},
                                         SizeCase{"EmptyCell", Picture::EmptyCell, {96, 55}},
                                         SizeCase{"WellDone", Picture::WellDone, {404, 124}},
                                         SizeCase{"HandPointer", Picture::HandPointer, {32, 32}},
                                         SizeCase{"MakerLogo", Picture::MakerLogo, {136, 98}},
                                         SizeCase{"Funnel", Picture::Funnel, {104, 134}}),
                       ::testing::Values(1.0, 1.5, 2.0)),
    [](const auto& info) {
        // Test names may not contain a decimal point, so the ratio becomes a whole percentage. For
        // example, Board at 1.5 becomes "BoardAt150".
        const int percent = static_cast<int>(std::get<1>(info.param) * 100);
        return std::string(std::get<0>(info.param).name) + "At" + std::to_string(percent);
    });

// Checks both the static tileFaceSize and the drawn pixmap, for every domino at each of the three
// ratios.
TEST(TileFaceSizes, AreNarrowerOnlyForTheZeroZeroFaceAtEveryRatio)
{
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        PictureBook book(dpr);
        for (Domino domino : dominoSet()) {
            // Only the 0-0 face is one logical pixel narrower, 95 instead of 96; the height is 55
            // for all faces.
            const QSize expected = domino == Domino{0, 0} ? QSize(95, 55) : QSize(96, 55);
            EXPECT_EQ(PictureBook::tileFaceSize(domino), expected) << domino.low << "-" << domino.high;
            const QPixmap& face = book.tileFace(domino);
            EXPECT_EQ(face.deviceIndependentSize().toSize(), expected) << domino.low << "-" << domino.high << " at " << dpr;
            EXPECT_EQ(face.size(), expected * dpr) << domino.low << "-" << domino.high << " at " << dpr;
            EXPECT_EQ(face.devicePixelRatio(), dpr);
        }
    }
}

// --- Tile faces ----------------------------------------------------------------------------

// The pip grid of a face: three columns per half, three rows; pip patterns as on dice.
constexpr std::array<qreal, 3> kLeftColumns = {13, 24, 35.5};
// Logical x positions of the pip centres on the right half. The divider checked at x 47 separates
// these from the left half's columns.
constexpr std::array<qreal, 3> kRightColumns = {55, 66, 77};
// Logical y positions of the three pip rows, shared by both halves; fractional values land on a
// whole pixel once At adds its half-pixel offset.
constexpr std::array<qreal, 3> kRows = {11, 23.5, 36};
using Grid = std::array<std::array<bool, 3>, 3>;  // [row][column]

// Builds the dice pattern for n pips. Trace for n = 5: odd, so the centre; at least 2, so
// top-right and bottom-left; at least 4, so top-left and bottom-right; five pips. n = 0 gives an
// empty grid. n = 6 skips the centre and adds the middle of the top and bottom rows.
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

// A grid point counts as a pip exactly when the face is white there; each half is read on its own
// column set.
Grid ReadHalf(const QImage& face, const std::array<qreal, 3>& columns)
{
    Grid g{};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            g[r][c] = IsWhite(At(face, columns[c], kRows[r]));
    return g;
}

// Returns the first count from 0 to 6 whose pattern matches. The seven patterns all differ, so at
// most one can match. A stray or missing pip gives nullopt, which never equals the expected int,
// so the EXPECT_EQ fails.
std::optional<int> DecodeHalf(const Grid& g)
{
    for (int n = 0; n <= 6; ++n)
        if (Dice(n) == g)
            return n;
    return std::nullopt;
}

struct FaceCase {
    Domino domino;
    qreal dpr;
};

// Prints the case as, for example, "2-5 at 1.5x".
void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.domino.low << "-" << c.domino.high << " at " << c.dpr << "x";
}

// Ratios form the outer loop, so all dominoes at 1x come first; the case count is three times the
// size of dominoSet.
std::vector<FaceCase> EveryFace()
{
    std::vector<FaceCase> cases;
    for (qreal dpr : {1.0, 1.5, 2.0})
        for (Domino domino : dominoSet())
            cases.push_back({domino, dpr});
    return cases;
}

class TileFace : public ::testing::TestWithParam<FaceCase> {
protected:
    // Rendered anew for each test instance from its own parameter, before the test body runs.
    QImage face = RenderFace(GetParam().domino, GetParam().dpr);
};

TEST_P(TileFace, ReadsBackAsItsDominoFromThePipGrid)
{
    const FaceCase& c = GetParam();
    // The left half must show the low value and the right half the high value.
    EXPECT_EQ(DecodeHalf(ReadHalf(face, kLeftColumns)), c.domino.low) << "left half";
    EXPECT_EQ(DecodeHalf(ReadHalf(face, kRightColumns)), c.domino.high) << "right half";
}

TEST_P(TileFace, HasTheDividerTheShiftedSideAndTheYellowCorners)
{
    // Last logical column: 94 for the narrower 0-0 face, 95 for all the others.
    const int right = PictureBook::tileFaceSize(GetParam().domino).width() - 1;
    // The divider's column is white over rows 3 to 43.
    for (int y = 3; y <= 43; ++y)
        EXPECT_TRUE(IsWhite(At(face, 47, y))) << "divider at row " << y;
    // Black on both sides, two pixels away, bounds the white divider to at most three pixels wide
    // at row 20.
    EXPECT_TRUE(IsBlack(At(face, 45, 20)) && IsBlack(At(face, 49, 20))) << "the divider is a thin line";
    EXPECT_TRUE(IsWhite(At(face, 0, 20)) && IsWhite(At(face, 1, 20))) << "white left edge";
    EXPECT_TRUE(IsWhite(At(face, 30, 0))) << "white top edge";
    // Dark bands right of and below the white body show the face drawn offset up and to the left
    // of its pixmap.
    EXPECT_TRUE(IsBlack(At(face, right - 2, 30))) << "side band to the right";
    EXPECT_TRUE(IsBlack(At(face, 40, 50))) << "side band below";
    // The corners the offset body leaves uncovered must be exactly tile yellow, not a blend.
    EXPECT_EQ(At(face, right, 0), kTileYellow) << "top-right corner";
    EXPECT_EQ(At(face, right - 3, 3), kTileYellow) << "top-right corner";
    EXPECT_EQ(At(face, 0, 51), kTileYellow) << "bottom-left corner";
    EXPECT_EQ(At(face, 3, 49), kTileYellow) << "bottom-left corner";
    // The two bottom rows are tile yellow across the full width, the last column included.
    for (int x = 0; x <= right; ++x) {
        EXPECT_EQ(At(face, x, 53), kTileYellow) << "second last row at " << x;
        EXPECT_EQ(At(face, x, 54), kTileYellow) << "last row at " << x;
    }
}

// The name runs low digit, high digit, then the ratio in percent, for example "Domino25At150".
INSTANTIATE_TEST_SUITE_P(EveryDomino, TileFace, ::testing::ValuesIn(EveryFace()), [](const auto& info) {
    const FaceCase& c = info.param;
    return "Domino" + std::to_string(c.domino.low) + std::to_string(c.domino.high) + "At" +
           std::to_string(static_cast<int>(c.dpr * 100));
});

// --- The other pictures --------------------------------------------------------------------

TEST(Board, IsAYellowFieldInATwoPixelFrameWithTheSlotAreaEmpty)
{
    // Rendered at 1x, so pixelColor indexes logical pixels directly, with no need for At.
    const QImage board = Render(Picture::Board);
    // The top and bottom two rows of the 604×444 board, checked against the exact frame colour.
    for (int x = 0; x < 604; ++x)
        for (int y : {0, 1, 442, 443})
            ASSERT_EQ(board.pixelColor(x, y), kBoardFrame) << x << ", " << y;
    for (int y = 0; y < 444; ++y)
        for (int x : {0, 1, 602, 603})
            ASSERT_EQ(board.pixelColor(x, y), kBoardFrame) << x << ", " << y;
    // The tile rows and the side column lie over this part: nothing may be drawn there.
    const QRect empty(2, 2, 600, 300);
    // Any pixel that is not exactly board yellow, even a faint antialiased one, makes the bounds
    // non-null and fails the test.
    EXPECT_TRUE(InkBounds(board, empty, [](const QColor& c) { return c != kBoardYellow; }).isNull());
}

TEST(Board, WritesTheNameAndSubtitleWhereTheyBelong)
{
    const QImage board = Render(Picture::Board);
    // The name's orange-red ink must start within 2 pixels of x 43 and span about rows 343 to 399.
    const QRect name = InkBounds(board, QRect(2, 330, 400, 72), IsOrangeRed);
    EXPECT_NEAR(name.top(), 343, 1);
    EXPECT_NEAR(name.bottom(), 399, 1);
    EXPECT_NEAR(name.left(), 43, 2);
    // A separate band below the name's region, so the name's ink cannot be mistaken for the
    // subtitle's.
    const QRect subtitle = InkBounds(board, QRect(2, 403, 400, 30), IsOrangeRed);
    EXPECT_NEAR(subtitle.top(), 407, 1);
    EXPECT_NEAR(subtitle.bottom(), 425, 1);
    EXPECT_NEAR(subtitle.left(), 43, 2);
    EXPECT_NEAR(subtitle.right(), 305, 2);
}

TEST(Board, KeepsTheShipInsideItsCorner)
{
    const QImage board = Render(Picture::Board);
    // Every non-yellow pixel in the bottom-right corner inside the frame counts as ship.
    const QRect ship = InkBounds(board, QRect(404, 302, 198, 140), [](const QColor& c) { return c != kBoardYellow; });
    // The allowed box spans x 414 to 597 and y 322 to 438, because right = 414 + 184 − 1 and
    // bottom = 322 + 117 − 1.
    EXPECT_TRUE(QRect(414, 322, 184, 117).contains(ship)) << ship.x() << "," << ship.y() << " " << ship.width()
                                                          << "x" << ship.height();
    // Together with the containment test above, this keeps the ship from shrinking to a speck.
    EXPECT_GT(ship.width(), 170);
    // From the foremast's head down to the sea at the foot of its corner.
    EXPECT_EQ(ship.top(), 322);
    EXPECT_EQ(ship.bottom(), 438);
}

TEST(WellDone, IsBlackLetteringInAFramedWhiteField)
{
    const QImage picture = Render(Picture::WellDone);
    // The 400×120 field inside a two-pixel black frame.
    const QRect inside(2, 2, 400, 120);
    for (int x = 0; x < 404; ++x)
        for (int y : {0, 1, 122, 123})
            ASSERT_TRUE(IsBlack(picture.pixelColor(x, y))) << x << ", " << y;
    for (int y = 0; y < 124; ++y)
        for (int x : {0, 1, 402, 403})
            ASSERT_TRUE(IsBlack(picture.pixelColor(x, y))) << x << ", " << y;
    // Red below 128 marks ink, since the white field has red at 255; antialiased edge pixels count
    // only when dark.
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
    const QImage hand = Render(Picture::HandPointer);
    // These three samples pin the fingertip to the point the cursor test below gives as the hot
    // spot.
    EXPECT_TRUE(IsWhite(hand.pixelColor(12, 9))) << "inside the fingertip";
    EXPECT_TRUE(IsBlack(hand.pixelColor(12, 8))) << "the tip's outline";
    EXPECT_EQ(hand.pixelColor(12, 6).alpha(), 0) << "nothing above the tip";
    EXPECT_EQ(hand.pixelColor(0, 0).alpha(), 0);
}

TEST(HandPointer, IsAPointerWithItsHotSpotAtTheFingertipAtEveryRatio)
{
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        PictureBook book(dpr);
        const QCursor pointer = book.handPointer();
        // The hot spot is in logical pixels, so it stays (12, 9) at every ratio.
        EXPECT_EQ(pointer.hotSpot(), QPoint(12, 9)) << "at " << dpr;
        // Equal cache keys show the cursor holds the book's stored pixmap rather than a second
        // drawing.
        EXPECT_EQ(pointer.pixmap().cacheKey(), book.picture(Picture::HandPointer).cacheKey())
            << "the pointer shows the book's own picture at " << dpr;
    }
}

TEST(CrownIcon, IsABlackCrownOnATransparentGround)
{
    const QImage crown = Render(Picture::CrownIcon);
    EXPECT_EQ(crown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(crown.pixelColor(31, 31).alpha(), 0);
    EXPECT_TRUE(IsBlack(crown.pixelColor(16, 20)));
    // A static call: the icon does not depend on any book's ratio.
    const QIcon icon = PictureBook::crownIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.availableSizes().isEmpty()) << "window systems pick the sizes they send from this list";
}

QImage DevicePixels(const QPixmap& pixmap)
{
    // Gives both sides of each comparison the same pixel format and a ratio of 1, so they are
    // compared pixel by pixel.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

TEST(CrownIcon, AtTheNaturalSizeAndItsDoubleIsTheCrownPicture)
{
    const QIcon icon = PictureBook::crownIcon();
    // Asking the icon for twice the natural size at ratio 1 must give exactly the 2x picture.
    EXPECT_EQ(DevicePixels(icon.pixmap(QSize(32, 32), 1.0)), DevicePixels(PictureBook(1.0).picture(Picture::CrownIcon)));
    EXPECT_EQ(DevicePixels(icon.pixmap(QSize(64, 64), 1.0)), DevicePixels(PictureBook(2.0).picture(Picture::CrownIcon)));
    // A 32×32 logical request at ratio 2 gives 64×64 device pixels tagged with ratio 2.
    const QPixmap forScaledScreen = icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(forScaledScreen.size(), QSize(64, 64));
    EXPECT_EQ(forScaledScreen.devicePixelRatio(), 2.0);
    EXPECT_EQ(DevicePixels(forScaledScreen), DevicePixels(PictureBook(2.0).picture(Picture::CrownIcon)));
}

// Every size is painted whole: compared with a large drawing smoothly scaled down, no pixel is
// far off. A crown painted at the natural scale and cut to a small icon fails this at once.
TEST(CrownIcon, PaintsTheWholeCrownAtEverySizeAskedFor)
{
    // The crown drawn at ratio 8 is 256×256 device pixels and serves as the high-detail reference.
    const QImage large = DevicePixels(PictureBook(8.0).picture(Picture::CrownIcon));
    const QIcon icon = PictureBook::crownIcon();
    // At 256 the reference is unscaled; 100 and 22 are not multiples of the natural 32, so no
    // integer scale shortcut works.
    for (int side : {16, 22, 24, 48, 100, 256}) {
        const QImage painted = DevicePixels(icon.pixmap(QSize(side, side), 1.0));
        ASSERT_EQ(painted.size(), QSize(side, side));
        const QImage reference = large.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int worst = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                worst = std::max(worst, std::abs(painted.pixelColor(x, y).alpha() - reference.pixelColor(x, y).alpha()));
        // A difference of 128 or more, half the alpha range, means a pixel is drawn where the
        // reference has none, or missing where it has one.
        EXPECT_LT(worst, 128) << "at " << side;
        EXPECT_EQ(painted.pixelColor(0, 0).alpha(), 0) << "at " << side;
        EXPECT_EQ(painted.pixelColor(side - 1, side - 1).alpha(), 0) << "at " << side;
    }
}

TEST(EmptyCell, IsAYellowFieldWithAnOliveCrownInTheMiddle)
{
    const QImage slot = Render(Picture::EmptyCell);
    EXPECT_EQ(slot.pixelColor(10, 10), kTileYellow);
    EXPECT_EQ(slot.pixelColor(85, 45), kTileYellow);
    // Olive here means red and green below 160, green above 80 and blue below 60.
    auto olive = [](const QColor& c) { return c.red() < 160 && c.green() < 160 && c.blue() < 60 && c.green() > 80; };
    EXPECT_TRUE(olive(slot.pixelColor(48, 33))) << "the crown";
    // The frame's two lines lie at x 1 and x 4, with yellow at x 2 between them.
    EXPECT_TRUE(olive(slot.pixelColor(1, 20)) && olive(slot.pixelColor(4, 20))) << "the double frame";
    EXPECT_EQ(slot.pixelColor(2, 20), kTileYellow) << "between the frame's two lines";
}

TEST(MakerLogo, IsYellowLetteringWithAWhiteTaglineOnBlack)
{
    const QImage logo = Render(Picture::MakerLogo);
    EXPECT_TRUE(IsBlack(logo.pixelColor(0, 0)));
    EXPECT_TRUE(IsBlack(logo.pixelColor(135, 97)));
    auto yellow = [](const QColor& c) { return c.red() > 230 && c.green() > 190 && c.blue() < 60; };
    // The name lies in the top 70 rows and the tagline in rows 72 to 97.
    const QRect name = InkBounds(logo, QRect(0, 0, 136, 70), yellow);
    EXPECT_GT(name.width(), 80);
    EXPECT_GT(name.height(), 40);
    EXPECT_FALSE(InkBounds(logo, QRect(0, 72, 136, 26), IsWhite).isNull()) << "the tagline";
}

TEST(Funnel, WritesTheNameOverAFunnelOnYellow)
{
    const QImage funnel = Render(Picture::Funnel);
    // The bottom-right corner is exactly board yellow.
    EXPECT_EQ(funnel.pixelColor(100, 130), kBoardYellow);
    const QRect name = InkBounds(funnel, QRect(0, 0, 104, 134), IsOrangeRed);
    EXPECT_GT(name.width(), 60) << "the name runs across the picture";
    EXPECT_GT(name.height(), 50) << "rising diagonally";
}

TEST(CrownIcon, PaintedIntoAWideRectangleIsCentredAtItsHeight)
{
    const QIcon icon = PictureBook::crownIcon();
    // A canvas wider than it is tall: the icon should fill the height and leave equal transparent
    // margins of (40 − 24) / 2 = 8.
    QImage canvas(40, 24, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    painter.end();
    // canvas.copy keeps the premultiplied format, matching what DevicePixels produces for the
    // 24×24 icon pixmap.
    EXPECT_EQ(canvas.copy(8, 0, 24, 24), DevicePixels(icon.pixmap(QSize(24, 24), 1.0)));
    EXPECT_TRUE(InkBounds(canvas, QRect(0, 0, 8, 24), [](const QColor& c) { return c.alpha() > 0; }).isNull());
    EXPECT_TRUE(InkBounds(canvas, QRect(32, 0, 8, 24), [](const QColor& c) { return c.alpha() > 0; }).isNull());
}

// --- Sharing -------------------------------------------------------------------------------

TEST(PictureBook, HandsOutTheVerySamePixmapEveryTimeAPictureIsAskedFor)
{
    // A fractional ratio, so the sharing check also covers pixmaps whose device size was rounded.
    PictureBook book(1.5);
    const QPixmap& board = book.picture(Picture::Board);
    const QPixmap& face = book.tileFace(Domino{2, 5});
    const qint64 boardKey = board.cacheKey();
    const qint64 faceKey = face.cacheKey();
    // Asking for everything else in between moves nothing.
    for (Domino domino : dominoSet())
        book.tileFace(domino);
    for (Picture which : {Picture::EmptyCell, Picture::WellDone, Picture::CrownIcon, Picture::HandPointer,
                          Picture::MakerLogo, Picture::Funnel})
        book.picture(which);
    // Same address: the book's stored pixmaps stay where they are while other entries are created,
    // so earlier references stay valid.
    EXPECT_EQ(&book.picture(Picture::Board), &board);
    EXPECT_EQ(book.picture(Picture::Board).cacheKey(), boardKey);
    EXPECT_EQ(&book.tileFace(Domino{2, 5}), &face);
    EXPECT_EQ(book.tileFace(Domino{2, 5}).cacheKey(), faceKey);
}

TEST(PictureBook, DrawsEveryDominoAndEveryPictureDifferently)
{
    // Collects each drawing under a label, so a failing pairwise comparison names both pictures.
    PictureBook book(1.0);
    std::vector<std::pair<std::string, QImage>> drawings;
    std::set<qint64> keys;
    for (Domino domino : dominoSet()) {
        drawings.emplace_back(std::to_string(domino.low) + "-" + std::to_string(domino.high),
                              book.tileFace(domino).toImage());
        keys.insert(book.tileFace(domino).cacheKey());
    }
    for (Picture which : {Picture::Board, Picture::EmptyCell, Picture::WellDone, Picture::CrownIcon,
                          Picture::HandPointer, Picture::MakerLogo, Picture::Funnel}) {
        // Pictures are labelled by their enum's integer value.
        drawings.emplace_back("picture " + std::to_string(static_cast<int>(which)), book.picture(which).toImage());
        keys.insert(book.picture(which).cacheKey());
    }
    // The set drops duplicate keys, so equal sizes mean every drawing has its own pixmap.
    EXPECT_EQ(keys.size(), drawings.size()) << "no two pictures share a pixmap";
    // Compares every pair of images. This is quadratic, but it catches two entries that look
    // identical despite separate pixmaps.
    for (std::size_t i = 0; i < drawings.size(); ++i)
        for (std::size_t j = i + 1; j < drawings.size(); ++j)
            EXPECT_NE(drawings[i].second, drawings[j].second) << drawings[i].first << " and " << drawings[j].first;
}

// A book draws at most at the largest ratio, so no picture's memory grows without bound, and at
// 1 when the figure it is given is no ratio at all.
TEST(PictureBook, DrawsAtTheNearestRatioItCanDrawAt)
{
    // The cases show that finite ratios above 0 and up to 8 are drawable as asked. Larger finite
    // ratios are clamped to 8, while NaN, infinity, zero and negatives fall back to 1 and report
    // false.
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    const struct {
        qreal asked;
        qreal drawn;
        bool drawable;
    } cases[] = {
        {1.0, 1.0, true},   {1.25, 1.25, true}, {8.0, 8.0, true}, {8.5, 8.0, false}, {100.0, 8.0, false},
        {inf, 1.0, false},  {nan, 1.0, false},  {0.0, 1.0, false}, {-2.0, 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "asked " << c.asked);
        EXPECT_EQ(PictureBook::canDrawAt(c.asked), c.drawable);
        EXPECT_EQ(PictureBook::drawableRatio(c.asked), c.drawn);
        PictureBook book(c.asked);
        EXPECT_EQ(book.devicePixelRatio(), c.drawn);
        // The board's device size follows the ratio actually used. At 1.25, 604×444 becomes
        // 755×555; at the clamped 8 it becomes 4832×3552.
        EXPECT_EQ(book.picture(Picture::Board).size(), PictureBook::naturalSize(Picture::Board) * c.drawn);
    }
    // The icon too, whatever size is asked for.
    const QSize natural = PictureBook::naturalSize(Picture::CrownIcon);
    // Even a 100000-pixel request is capped at the natural 32×32 times the book's maximum ratio.
    EXPECT_EQ(PictureBook::crownIcon().pixmap(QSize(100000, 100000), 1.0).size(), natural * PictureBook::kMaxDevicePixelRatio);
}

}  // namespace
}  // namespace pakta
