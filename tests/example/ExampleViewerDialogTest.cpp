// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeSystemServices.h"
#include "ui/ExampleViewer.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace pakta {
namespace {

const QColor kTop(255, 0, 0);
const QColor kBody(0, 160, 0);
const QColor kBottom(0, 0, 255);
const QColor kRight(255, 255, 255);

// The colour of a test picture's pixel: the first row red, the last row blue, the last column
// white, the rest green, so that what the frame shows can be told by looking.
QColor pictureColor(int x, int y, QSize size)
{
    // Rows win over the column, so the top-right pixel is red and the bottom-right blue. For 5 x
    // 320, (4, 0) is kTop, (4, 319) is kBottom and (4, 100) is kRight.
    if (y == 0)
        return kTop;
    if (y == size.height() - 1)
        return kBottom;
    if (x == size.width() - 1)
        return kRight;
    return kBody;
}

// A GIF89a with a four-colour table, LZW-coded with a clear code before every second pixel so
// that every code stays 3 bits wide: valid, if not small.
QByteArray gifBytes(QSize size)
{
    // The order gives each colour its GIF index: body is 0, top 1, bottom 2, right 3. The table
    // must hold exactly four entries to match the header's flag byte.
    const QColor palette[4] = {kBody, kTop, kBottom, kRight};
    // pictureColor returns only these four colours, so the fallback of 0 is not reached.
    auto indexOf = [&](int x, int y) {
        const QColor c = pictureColor(x, y, size);
        for (int i = 0; i < 4; ++i) {
            if (palette[i] == c)
                return i;
        }
        return 0;
    };
    QByteArray out("GIF89a");
    // GIF stores 16-bit fields low byte first.
    auto le16 = [&out](int v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>((v >> 8) & 0xFF));
    };
    le16(size.width());
    le16(size.height());
    out.append(static_cast<char>(0xF1));  // global table of 4 colours
    // Background colour index and pixel aspect byte, both zero.
    out.append('\0');
    out.append('\0');
    for (const QColor& c : palette) {
        out.append(static_cast<char>(c.red()));
        out.append(static_cast<char>(c.green()));
        out.append(static_cast<char>(c.blue()));
    }
    // Image descriptor: the image is placed at 0,0 at full size, followed by a flag byte with no
    // local table and no interlace.
    out.append(',');
    le16(0);
    le16(0);
    le16(size.width());
    le16(size.height());
    out.append('\0');
    // With minimum code size 2, codes 0 to 3 are the colours, 4 is clear and 5 is end, so new
    // codes start at 6. Clearing before every second pixel keeps the table from reaching 8, which
    // would widen codes to 4 bits.
    out.append('\x02');  // minimum code size

    QByteArray data;
    std::uint32_t bits = 0;
    int count = 0;
    // Packs 3-bit codes least significant bit first and flushes each whole byte.
    auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // n counts pixels across rows, so the clear codes keep their rhythm over row ends.
    int n = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x, ++n) {
            if (n % 2 == 0)
                put(4);  // clear
            put(indexOf(x, y));
        }
    }
    put(5);  // end of information
    // Pads the last partial byte with zero bits.
    if (count > 0)
        data.append(static_cast<char>(bits & 0xFF));
    // Data goes out in sub-blocks of at most 255 bytes, each led by its length. For 5 x 320 there
    // are 800 clears, 1600 pixels and 1 end code, which makes 7203 bits or 901 bytes, sent as
    // blocks of 255, 255, 255 and 136.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(static_cast<char>(block.size()));
        out.append(block);
    }
    // A zero-length block ends the image data, and ';' ends the file.
    out.append('\0');
    out.append(';');
    return out;
}

// The same pixels as gifBytes, as a Qt image that can be saved in a format Qt writes.
QImage testImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, pictureColor(x, y, size));
    }
    return image;
}

class ExampleViewerTest : public ::testing::Test {
protected:
    ExampleViewerTest()
    {
        // The viewer looks for its picture under this temporary directory, in the SOUND folder
        // created next.
        fake.files.dir = dir.path();
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
    }

    QString picturePath() const { return dir.filePath(QStringLiteral("SOUND/example.gif")); }

    // Qt writes no GIF, but reads by content: a PNG under the GIF's name does for layout.
    void writePicture(QSize size) { ASSERT_TRUE(testImage(size).save(picturePath(), "PNG")); }
    // Truncates, so each write replaces what was there before.
    void writeBytes(const QByteArray& bytes)
    {
        QFile f(picturePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    std::unique_ptr<ExampleViewer> open()
    {
        // The plain widget stands in for the board as the viewer's parent.
        auto viewer = std::make_unique<ExampleViewer>(fake.services, &board);
        viewer->show();
        return viewer;
    }

    // What the frame shows inside its border.
    static QImage visible(const ExampleViewer& v) { return v.frame()->grab(v.frame()->contentsRect()).toImage(); }
    // Where the picture's top row is, in the frame's inside: 0 at the start, negative scrolled.
    static int top(const ExampleViewer& v) { return v.picture()->y(); }

    testing::FakeSystemServices fake;
    QTemporaryDir dir;
    QWidget board;
};

// One layout expectation per picture size.
struct LayoutCase {
    QSize picture;
    bool scrollBar;
    // Equals the picture height minus the 312-pixel inside height, with a floor of 0 and a cap of
    // 32768.
    int deepest;  // how far down the picture scrolls
};

// Names each case by its picture size in the test output.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.picture.width() << "x" << c.picture.height();
}

class ExampleLayout : public ExampleViewerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ExampleLayout, FitsFrameAndScrollBarToThePicture)
{
    const LayoutCase& c = GetParam();
    writePicture(c.picture);
    const auto viewer = open();
    EXPECT_EQ(viewer->picture()->geometry(), QRect(QPoint(0, 0), c.picture));
    // With the bar, the frame gives up 17 pixels to it: 332 + 17 = 349, the window's width in both
    // cases.
    const int frameWidth = c.scrollBar ? 332 : 349;
    EXPECT_EQ(viewer->frame()->geometry(), QRect(0, 0, frameWidth, 316));
    // 316 minus a 2-pixel border at top and bottom.
    EXPECT_EQ(viewer->frame()->contentsRect().height(), 312);
    QScrollBar* bar = viewer->scrollBar();
    EXPECT_EQ(bar->isVisible(), c.scrollBar);
    if (c.scrollBar) {
        EXPECT_EQ(bar->geometry(), QRect(332, 0, 17, 316));
    }
    // One page is exactly the inside height.
    EXPECT_EQ(bar->pageStep(), 312);
    EXPECT_EQ(bar->singleStep(), 62);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(viewer->size(), QSize(349, 316)) << "the window keeps its size";
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    // Scrolling to the end moves the picture up by deepest, for example 729 - 312 = 417.
    EXPECT_EQ(top(*viewer), -c.deepest);
}

// 313 is the first height that needs the bar, one pixel deeper than the inside. For 33080, 33080 -
// 312 = 32768.
INSTANTIATE_TEST_SUITE_P(Heights, ExampleLayout,
                         ::testing::Values(LayoutCase{{100, 50}, false, 0}, LayoutCase{{327, 312}, false, 0},
                                           LayoutCase{{327, 313}, true, 1}, LayoutCase{{327, 729}, true, 417},
                                           // The deepest picture the classic 16-bit range still reaches.
                                           LayoutCase{{2, 33080}, true, 32768},
                                           // Taller ones scroll as far as the range goes.
                                           LayoutCase{{2, 33081}, true, 32768}, LayoutCase{{1, 40000}, true, 32768}));

TEST_F(ExampleViewerTest, IsAModalToolDialogOfTheBoardWithNoIconCentredOnTheScreen)
{
    writePicture({327, 729});
    const auto viewer = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Example - Pakta Domino Solitaire"));
    EXPECT_EQ(viewer->parentWidget(), &board);
    EXPECT_EQ(viewer->windowHandle()->transientParent(), board.windowHandle());
    // Compared under the type mask, so hint flags do not affect the window type check.
    EXPECT_EQ(viewer->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(viewer->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(viewer->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(viewer->minimumSize(), viewer->maximumSize());
    const QImage icon = viewer->windowIcon().pixmap(16).toImage();
    ASSERT_FALSE(icon.isNull());
    // The expected icon is fully transparent, converted to the rendered icon's format so that only
    // the pixels are compared.
    EXPECT_EQ(icon, [] {
        QImage clear(16, 16, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }().convertToFormat(icon.format())) << "a clear icon, not the crown";
    const QRect screen = viewer->screen()->geometry();
    // One pixel of tolerance allows for rounding when a size is odd.
    const QPoint offCentre = viewer->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 1);
    EXPECT_LE(std::abs(offCentre.y()), 1);
}

TEST_F(ExampleViewerTest, ScrollsByArrowTroughAndThumbWithinTheRange)
{
    writePicture({327, 729});
    const auto viewer = open();
    QScrollBar* bar = viewer->scrollBar();

    EXPECT_EQ(visible(*viewer).pixelColor(10, 0), kTop) << "the picture's first row is the frame's first";
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One single step is 62 pixels.
    EXPECT_EQ(top(*viewer), -62);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // 62 + 312 = 374.
    EXPECT_EQ(top(*viewer), -374);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // 374 + 312 would be 686; it stops at the maximum, 729 - 312 = 417.
    EXPECT_EQ(top(*viewer), -417) << "never past the picture's end";
    const QImage shown = visible(*viewer);
    // At the end, the bottom row sits on the last inside row, 311, with body colour just above it.
    EXPECT_EQ(shown.pixelColor(10, 311), kBottom) << "the picture's last row is the frame's last";
    EXPECT_EQ(shown.pixelColor(10, 310), kBody);

    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(top(*viewer), 0);

    // The picture follows the thumb while it is dragged, not only at its release.
    bar->setSliderDown(true);
    // While the slider is held down, each position change moves the picture at once.
    bar->setSliderPosition(100);
    EXPECT_EQ(top(*viewer), -100);
    bar->setSliderPosition(250);
    EXPECT_EQ(top(*viewer), -250);
    bar->setSliderDown(false);
    EXPECT_EQ(top(*viewer), -250);
}

TEST_F(ExampleViewerTest, TheKeysScrollByTheBarsSteps)
{
    writePicture({327, 729});
    const auto viewer = open();
    const struct {
        Qt::Key key;
        int top;
    } table[] = {
        {Qt::Key_Down, -62},  {Qt::Key_Down, -124},     {Qt::Key_Up, -62},  {Qt::Key_PageDown, -374},
        {Qt::Key_PageDown, -417}, {Qt::Key_PageUp, -105}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0},
        {Qt::Key_End, -417},  {Qt::Key_Down, -417},
    };
    for (const auto& row : table) {
        QTest::keyClick(viewer.get(), row.key);
        EXPECT_EQ(top(*viewer), row.top) << "after key " << row.key;
    }
    EXPECT_TRUE(viewer->isVisible());
    QTest::keyClick(viewer.get(), Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible()) << "Escape closes it";
}

TEST_F(ExampleViewerTest, TheWheelOverThePictureScrollsAsOverTheBar)
{
    writePicture({327, 729});
    const auto viewer = open();
    auto turn = [&](QWidget* over, int notches) {
        // 120 units of angle delta make one notch; negative means turned toward the user, which
        // scrolls down.
        const QPointF at(5, 5);
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
    };
    turn(viewer->scrollBar(), -1);
    const int step = top(*viewer);
    ASSERT_LT(step, 0) << "a notch down over the bar scrolls down";
    turn(viewer->scrollBar(), 1);
    ASSERT_EQ(top(*viewer), 0);
    // The same notch over the picture must move it by the same step as over the bar.
    turn(viewer->picture(), -1);
    EXPECT_EQ(top(*viewer), step);
    turn(viewer->picture(), 1);
    EXPECT_EQ(top(*viewer), 0);
}

TEST_F(ExampleViewerTest, CutsAWidePictureOffAtTheRight)
{
    for (const int height : {200, 729}) {
        SCOPED_TRACE(height);
        writePicture({400, height});
        const auto viewer = open();
        // The inside is the frame width minus 4 border pixels: 332 - 4 = 328 with a bar (heights
        // above 312), and 349 - 4 = 345 without.
        const int innerWidth = height > 312 ? 328 : 345;
        EXPECT_EQ(viewer->frame()->contentsRect().width(), innerWidth);
        // The picture label keeps its full width of 400; the frame clips it.
        EXPECT_EQ(viewer->picture()->width(), 400);
        const QImage shown = visible(*viewer);
        ASSERT_EQ(shown.width(), innerWidth);
        // The frame's last column shows the picture's body, not its right edge.
        EXPECT_EQ(shown.pixelColor(innerWidth - 1, 100), kBody);
    }
}

TEST_F(ExampleViewerTest, ShowsARealGif)
{
    // A GIF written byte for byte, so the viewer's real GIF decoding is exercised.
    writeBytes(gifBytes({5, 320}));
    const auto viewer = open();
    ASSERT_EQ(viewer->picture()->size(), QSize(5, 320));
    EXPECT_TRUE(viewer->scrollBar()->isVisible());
    // 320 - 312 = 8.
    EXPECT_EQ(viewer->scrollBar()->maximum(), 8);
    const QImage shown = visible(*viewer);
    // The picture is only 5 pixels wide, so x = 4 is its right column.
    EXPECT_EQ(shown.pixelColor(1, 0), kTop);
    EXPECT_EQ(shown.pixelColor(1, 100), kBody);
    EXPECT_EQ(shown.pixelColor(4, 100), kRight);
    viewer->scrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(visible(*viewer).pixelColor(1, 311), kBottom);
    // Read out as the window opens, for a player who cannot see the picture.
    EXPECT_EQ(viewer->accessibleDescription(), ExampleViewer::sampleGameDescription());
    EXPECT_EQ(viewer->picture()->accessibleDescription(), ExampleViewer::sampleGameDescription());
}

// A GIF header that claims a picture of 60000 x 60000 and holds no pixels.
QByteArray hugeGifHeader()
{
    // The width and height pair appears in both the screen descriptor and the image descriptor. A
    // flag byte of zero means no colour table, and the empty data block and trailer that follow
    // mean no pixel data.
    QByteArray b("GIF89a");
    b.append("\x60\xEA\x60\xEA", 4);
    b.append("\x00\x00\x00", 3);
    b.append(",\x00\x00\x00\x00\x60\xEA\x60\xEA\x00\x02", 11);
    b.append("\x00;", 2);
    return b;
}

// make prepares the picture file, or leaves it absent, before the viewer opens.
struct BadPictureCase {
    const char* name;
    std::function<void(ExampleViewerTest&)> make;
};

void PrintTo(const BadPictureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Makes the protected helpers public so the case lambdas can call them.
class ExampleBadPicture : public ExampleViewerTest, public ::testing::WithParamInterface<BadPictureCase> {
public:
    using ExampleViewerTest::picturePath;
    using ExampleViewerTest::writeBytes;
};

TEST_P(ExampleBadPicture, OpensAtOnceAnEmptyFrameWithoutScrollBar)
{
    GetParam().make(*this);
    const auto viewer = open();
    // The viewer must show nothing for the file and must not report a message.
    EXPECT_TRUE(viewer->picture()->pixmap().isNull());
    EXPECT_EQ(viewer->picture()->size(), QSize(0, 0));
    EXPECT_EQ(viewer->frame()->geometry(), QRect(0, 0, 349, 316));
    EXPECT_FALSE(viewer->scrollBar()->isVisible());
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_TRUE(viewer->accessibleDescription().isEmpty()) << "no words for a picture that is not shown";
    // Nothing of a picture in the frame: every pixel is the frame's own background.
    const QImage shown = visible(*viewer);
    // The first pixel serves as the background; every seventh pixel in each direction is sampled
    // against it.
    const QRgb background = shown.pixel(0, 0);
    for (int y = 0; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 7)
            ASSERT_EQ(shown.pixel(x, y), background) << x << "," << y;
    }
    viewer->close();
    EXPECT_FALSE(viewer->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExampleBadPicture,
    ::testing::Values(
        BadPictureCase{"missing", [](ExampleViewerTest&) {}},
        BadPictureCase{"empty", [](ExampleViewerTest& t) { static_cast<ExampleBadPicture&>(t).writeBytes({}); }},
        BadPictureCase{"not_a_picture",
                       [](ExampleViewerTest& t) { static_cast<ExampleBadPicture&>(t).writeBytes("GIF89a but nothing else follows"); }},
        BadPictureCase{"huge_claim", [](ExampleViewerTest& t) { static_cast<ExampleBadPicture&>(t).writeBytes(hugeGifHeader()); }},
        BadPictureCase{"directory",
                       [](ExampleViewerTest& t) { ASSERT_TRUE(QDir().mkdir(static_cast<ExampleBadPicture&>(t).picturePath())); }},
        // A pipe with no writer blocks a plain open for ever: the viewer must not even open it.
        BadPictureCase{"pipe",
                       [](ExampleViewerTest& t) {
                           // Creates a named pipe, readable and writable by the owner, at the
                           // picture's path.
                           ASSERT_EQ(::mkfifo(QFile::encodeName(static_cast<ExampleBadPicture&>(t).picturePath()), 0600), 0);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExampleViewerTest, RefusesAPictureAboveThePixelCap)
{
    // Real pixels, just over the cap: refused from the size in its header, never decoded.
    const int side = 4097;
    // 4097 x 4097 = 16785409 must exceed the cap, and 4096 x 4096 = 16777216 must be within it, so
    // the two files fall on either side of the limit.
    ASSERT_GT(static_cast<qint64>(side) * side, ExampleViewer::maxPicturePixels);
    // One bit per pixel keeps the saved file small despite its size.
    QImage image(side, side, QImage::Format_Mono);
    image.fill(0);
    ASSERT_TRUE(image.save(picturePath(), "PNG"));
    // A refused picture comes back as a null image.
    EXPECT_TRUE(ExampleViewer::loadPicture(picturePath()).isNull());
    image = QImage(4096, 4096, QImage::Format_Mono);
    image.fill(0);
    ASSERT_TRUE(image.save(picturePath(), "PNG"));
    EXPECT_EQ(ExampleViewer::loadPicture(picturePath()).size(), QSize(4096, 4096)) << "the cap itself is allowed";
}

}  // namespace
}  // namespace pakta
