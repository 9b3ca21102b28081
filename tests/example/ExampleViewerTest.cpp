/*
 * Tests the example viewer window, ScrollerForm, which reads SOUND/example.gif from the fake
 * services' file directory. It shows the picture in an inner picture box inside a bordered outer
 * frame, and adds a vertical scroll bar whose values run from 0 down to negative offsets. Each
 * test writes a picture into a fresh temporary directory through the ExampleViewer fixture, then
 * opens the form, so the file must exist before Open is called. PictureColor colours every
 * picture, so a grab of the frame shows which rows and columns are in view. GifBytes feeds the
 * real GIF decoder, and the bad-picture cases cover files that cannot be shown.
 */
#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace pakta {
namespace {

using testing::FakeServices;

// These four colours double as the GIF palette in GifBytes and must stay distinct, because indexOf
// maps a colour back to its palette slot by equality.
const QColor kTop(255, 0, 0);
const QColor kBody(0, 160, 0);
const QColor kBottom(0, 0, 255);
const QColor kRight(255, 255, 255);

// The colour of a test picture's pixel: the first row red, the last row blue, the last
// column white, the rest green, so that what the frame shows can be told by looking.
QColor PictureColor(int x, int y, QSize size)
{
    // Rows are checked before the column, so the first and last rows win at the corners and the
    // white column runs only from row 1 to height−2: in a 5×320 picture (4,0) is red and (4,100)
    // is white.
    if (y == 0)
        return kTop;
    if (y == size.height() - 1)
        return kBottom;
    if (x == size.width() - 1)
        return kRight;
    return kBody;
}

// A GIF89a with a four-colour table, LZW-coded with a clear code before every second pixel
// so that every code stays 3 bits wide: valid, if not small.
QByteArray GifBytes(QSize size)
{
    const QColor palette[4] = {kBody, kTop, kBottom, kRight};
    auto indexOf = [&](int x, int y) {
        const QColor c = PictureColor(x, y, size);
        for (int i = 0; i < 4; ++i) {
            if (palette[i] == c)
                return i;
        }
        return 0;
    };
    // Standard GIF order: signature, logical screen descriptor (little-endian width and height,
    // packed flags, background index, aspect), a four-entry RGB colour table, an image descriptor
    // at 0,0 with no local table, LZW data, then the ';' trailer.
    QByteArray out("GIF89a");
    auto le16 = [&out](int v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>((v >> 8) & 0xFF));
    };
    le16(size.width());
    le16(size.height());
    out.append(static_cast<char>(0xF1));  // global table of 4 colours
    out.append('\0');
    out.append('\0');
    for (const QColor& c : palette) {
        out.append(static_cast<char>(c.red()));
        out.append(static_cast<char>(c.green()));
        out.append(static_cast<char>(c.blue()));
    }
    out.append(',');
    le16(0);
    le16(0);
    le16(size.width());
    le16(size.height());
    out.append('\0');
    // With a minimum code size of 2, codes 0–3 are the four colours, 4 is clear and 5 is end of
    // information, and codes start 3 bits wide.
    out.append('\x02');  // minimum code size

    QByteArray data;
    std::uint32_t bits = 0;
    int count = 0;
    // Codes are packed least significant bit first, as GIF requires, and each byte is flushed as
    // soon as 8 bits are filled.
    auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // For 5×320 this makes 800 clear codes, 1600 colour codes and one end code: 2401 × 3 = 7203
    // bits, which is 900 full bytes plus a final partial byte.
    int n = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x, ++n) {
            if (n % 2 == 0)
                put(4);  // clear
            put(indexOf(x, y));
        }
    }
    put(5);  // end of information
    if (count > 0)
        data.append(static_cast<char>(bits & 0xFF));
    // The data goes out in sub-blocks of at most 255 bytes, each preceded by its length, so 901
    // bytes become 255, 255, 255 and 136; the zero-length block below ends the sequence.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(static_cast<char>(block.size()));
        out.append(block);
    }
    out.append('\0');
    out.append(';');
    return out;
}

// Builds the same colour pattern as GifBytes, but as a QImage that WritePicture saves as PNG.
QImage TestImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, PictureColor(x, y, size));
    }
    return image;
}

class ExampleViewer : public ::testing::Test {
protected:
    ExampleViewer()
    {
        // The form looks for its files under dir. SOUND is created here so pictures can be saved
        // into it, and QTemporaryDir removes everything when the fixture is destroyed.
        fake.files.dir = dir.path();
        QDir(dir.path()).mkdir(QStringLiteral("SOUND"));
    }

    QString PicturePath() const { return dir.filePath(QStringLiteral("SOUND/example.gif")); }

    // Qt writes no GIF, but reads by content: a PNG under the GIF's name does for layout.
    void WritePicture(QSize size) { ASSERT_TRUE(TestImage(size).save(PicturePath(), "PNG")); }
    void WriteBytes(const QByteArray& bytes)
    {
        QFile f(PicturePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A failed ASSERT here returns only from this helper, so the calling test goes on and Open
        // sees whatever file is left.
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    std::unique_ptr<ScrollerForm> Open() { return LoadForm<ScrollerForm>(); }

    static PictureBox* Outer(const ScrollerForm& v) { return v.PictureBoxControl(QStringLiteral("picOuter")); }
    static PictureBox* Inner(const ScrollerForm& v) { return v.PictureBoxControl(QStringLiteral("picInner")); }
    static VScrollBar* Bar(const ScrollerForm& v) { return v.ScrollBarControl(QStringLiteral("vbarScroller")); }

    // What the frame shows inside its border.
    static QImage Visible(const ScrollerForm& v)
    {
        // contentsRect leaves out the frame's border, so row 0 of the grab is the frame's first
        // inner row.
        return Outer(v)->grab(Outer(v)->contentsRect()).toImage();
    }

    FakeServices fake;
    QTemporaryDir dir;
};

// One layout expectation: the picture's size, whether the scroll bar should show, and the bar's
// expected Max.
struct LayoutCase {
    QSize picture;
    bool scrollBar;
    int max;
};

// Makes gtest print each case by its picture size in failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.picture.width() << "x" << c.picture.height();
}

class ExampleLayout : public ExampleViewer, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ExampleLayout, FitsFrameAndScrollBarToThePicture)
{
    const LayoutCase& c = GetParam();
    WritePicture(c.picture);
    const auto viewer = Open();
    EXPECT_EQ(Inner(*viewer)->geometry(), QRect(QPoint(0, 0), c.picture));
    EXPECT_FALSE(Inner(*viewer)->Picture().isNull());
    // With the bar shown, the frame gives up the bar's 17 pixels: 349 − 17 = 332.
    const int frameWidth = c.scrollBar ? 332 : 349;
    EXPECT_EQ(Outer(*viewer)->geometry(), QRect(0, 0, frameWidth, 316));
    // ScaleHeight, the frame's inner height, is 312 of its 316 pixels, and only a picture taller
    // than that needs the bar.
    EXPECT_EQ(Outer(*viewer)->ScaleHeight(), 312);
    EXPECT_EQ(Bar(*viewer)->isVisibleTo(viewer.get()), c.scrollBar);
    if (c.scrollBar) {
        EXPECT_EQ(Bar(*viewer)->geometry(), QRect(332, 0, 17, 316));
    }
    EXPECT_EQ(Bar(*viewer)->Min(), 0);
    // Max is 312 minus the picture height, so 312 − 729 = −417; a short picture gives a positive
    // Max with no bar, for example 312 − 50 = 262.
    EXPECT_EQ(Bar(*viewer)->Max(), c.max);
    EXPECT_EQ(Bar(*viewer)->LargeChange(), 312);
    EXPECT_EQ(Bar(*viewer)->SmallChange(), 62);
    EXPECT_EQ(Bar(*viewer)->Value(), 0);
    EXPECT_EQ(viewer->size(), QSize(349, 316)) << "the window keeps its size";
}

// 312 rows fit exactly (Max 0, no bar) and 313 need one pixel of scrolling. 312 − 33080 = −32768,
// the lowest 16-bit value; 33081 would give −32769, so Max stays at −32768.
INSTANTIATE_TEST_SUITE_P(Heights, ExampleLayout,
                         ::testing::Values(LayoutCase{{100, 50}, false, 262}, LayoutCase{{327, 312}, false, 0},
                                           LayoutCase{{327, 313}, true, -1}, LayoutCase{{327, 729}, true, -417},
                                           // The deepest picture the 16-bit range still reaches.
                                           LayoutCase{{2, 33080}, true, -32768},
                                           // Taller ones scroll as far as the range goes.
                                           LayoutCase{{2, 33081}, true, -32768},
                                           LayoutCase{{1, 40000}, true, -32768}));

TEST_F(ExampleViewer, IsCentredOnTheScreen)
{
    WritePicture({327, 729});
    fake.metrics.screenPixels = {1024, 768};
    const auto viewer = Open();
    // 349 x 316 inside a 1-pixel frame and a 16-pixel tool caption: 351 x 333 outside.
    EXPECT_EQ(viewer->pos(), QPoint(337, 218));
    fake.metrics.screenPixels = {300, 200};
    // A screen smaller than the window gives negative coordinates: (300 − 351) / 2 = −25.5 gives
    // −26 and (200 − 333) / 2 = −66.5 gives −67.
    EXPECT_EQ(Open()->pos(), QPoint(-26, -67));
}

TEST_F(ExampleViewer, ScrollsByArrowTroughAndThumbWithinTheRange)
{
    WritePicture({327, 729});
    const auto viewer = Open();
    QScrollBar* bar = Bar(*viewer)->Bar();
    auto top = [&] { return Inner(*viewer)->y(); };

    QImage shown = Visible(*viewer);
    EXPECT_EQ(shown.pixelColor(10, 0), kTop) << "the picture's first row is the frame's first";

    // Scrolling down makes the value more negative, and the inner picture's y follows it exactly.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Bar(*viewer)->Value(), -62);
    EXPECT_EQ(top(), -62);
    // A page step is the frame's inner height: −62 − 312 = −374.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(top(), -374);
    // −374 − 312 = −686 would pass the end, so the value stops at Max, −417.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Bar(*viewer)->Value(), -417) << "never past the maximum";
    EXPECT_EQ(top(), -417);
    shown = Visible(*viewer);
    // At −417 the frame's last row, 311, shows picture row 417 + 311 = 728, the last row of 729.
    EXPECT_EQ(shown.pixelColor(10, 311), kBottom) << "the picture's last row is the frame's last";
    EXPECT_EQ(shown.pixelColor(10, 310), kBody);

    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(top(), 0);

    // The picture follows the thumb while it is dragged, not only at its release.
    bar->setSliderDown(true);
    bar->setSliderPosition(100);
    EXPECT_EQ(top(), -100);
    bar->setSliderPosition(250);
    EXPECT_EQ(top(), -250);
    bar->setSliderDown(false);
    EXPECT_EQ(top(), -250);
}

TEST_F(ExampleViewer, ScrollsATooTallPictureToTheEndOfTheRangeWithoutOverflow)
{
    // 312 − 40000 = −39688 would fall below the 16-bit range, so the bar must stop at −32768.
    WritePicture({1, 40000});
    const auto viewer = Open();
    Bar(*viewer)->Bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Bar(*viewer)->Value(), -32768);
    EXPECT_EQ(Inner(*viewer)->y(), -32768);
}

TEST_F(ExampleViewer, CutsAWidePictureOffAtTheRight)
{
    for (const int height : {200, 729}) {
        SCOPED_TRACE(height);
        WritePicture({400, height});
        const auto viewer = Open();
        viewer->Show();
        // The inner area is 328 wide with the bar and 345 without it; heights 200 and 729 exercise
        // both cases.
        const int innerWidth = height > 312 ? 328 : 345;
        EXPECT_EQ(Outer(*viewer)->Inner()->width(), innerWidth);
        EXPECT_EQ(Inner(*viewer)->width(), 400);
        const QImage shown = Visible(*viewer);
        ASSERT_EQ(shown.width(), innerWidth);
        // The frame's last column shows the picture's body, not its right edge.
        EXPECT_EQ(shown.pixelColor(innerWidth - 1, 100), kBody);
        EXPECT_EQ(Bar(*viewer)->Bar()->orientation(), Qt::Vertical);
    }
}

TEST_F(ExampleViewer, ShowsARealGif)
{
    // The real decoder path: 5×320 is 8 rows taller than 312, so Max is −8 and the bar shows.
    WriteBytes(GifBytes({5, 320}));
    const auto viewer = Open();
    ASSERT_EQ(Inner(*viewer)->size(), QSize(5, 320));
    EXPECT_TRUE(Bar(*viewer)->isVisibleTo(viewer.get()));
    EXPECT_EQ(Bar(*viewer)->Max(), -8);
    const QImage picture = Inner(*viewer)->Picture().toImage();
    EXPECT_EQ(picture.pixelColor(1, 0), kTop);
    EXPECT_EQ(picture.pixelColor(1, 100), kBody);
    EXPECT_EQ(picture.pixelColor(4, 100), kRight);
    EXPECT_EQ(picture.pixelColor(1, 319), kBottom);
}

// name labels the case in test output; make prepares the bad file through the fixture.
struct BadPictureCase {
    const char* name;
    std::function<void(ExampleViewer&)> make;
};

void PrintTo(const BadPictureCase& c, std::ostream* os)
{
    *os << c.name;
}

// The using-declarations make the protected helpers public, so the case lambdas, which sit outside
// the class, can call them. The static_cast in them is valid because each fixture in this suite is
// an ExampleBadPicture.
class ExampleBadPicture : public ExampleViewer, public ::testing::WithParamInterface<BadPictureCase> {
public:
    using ExampleViewer::PicturePath;
    using ExampleViewer::WriteBytes;
};

// A GIF header that claims a picture of 60000 x 60000 and holds no pixels.
QByteArray HugeGifHeader()
{
    QByteArray b("GIF89a");
    b.append("\x60\xEA\x60\xEA", 4);
    b.append("\x00\x00\x00", 3);
    b.append(",\x00\x00\x00\x00\x60\xEA\x60\xEA\x00\x02", 11);
    b.append("\x00;", 2);
    return b;
}

TEST_P(ExampleBadPicture, OpensAnEmptyFrameWithoutScrollBarAndCloses)
{
    GetParam().make(static_cast<ExampleBadPicture&>(*this));
    const auto viewer = Open();
    EXPECT_TRUE(Inner(*viewer)->Picture().isNull());
    EXPECT_EQ(Inner(*viewer)->size(), QSize(0, 0));
    EXPECT_EQ(Outer(*viewer)->geometry(), QRect(0, 0, 349, 316));
    EXPECT_FALSE(Bar(*viewer)->isVisibleTo(viewer.get()));
    // A broken file must fail without showing any dialog.
    EXPECT_TRUE(fake.dialogs.shown.empty());
    viewer->Show();
    viewer->close();
    // Closing the shown window must also unload the form.
    EXPECT_TRUE(viewer->IsUnloaded());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExampleBadPicture,
    ::testing::Values(BadPictureCase{"missing", [](ExampleViewer&) {}},
                      BadPictureCase{"empty", [](ExampleViewer& t) { static_cast<ExampleBadPicture&>(t).WriteBytes({}); }},
                      BadPictureCase{"not_a_picture",
                                     [](ExampleViewer& t) {
                                         static_cast<ExampleBadPicture&>(t).WriteBytes("GIF89a but nothing else follows");
                                     }},
                      BadPictureCase{"huge_claim",
                                     [](ExampleViewer& t) { static_cast<ExampleBadPicture&>(t).WriteBytes(HugeGifHeader()); }},
                      BadPictureCase{"directory",
                                     [](ExampleViewer& t) {
                                         // A directory at the picture's path cannot be read as a
                                         // file.
                                         ASSERT_TRUE(QDir().mkdir(static_cast<ExampleBadPicture&>(t).PicturePath()));
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExampleViewer, RefusesAPictureAboveThePixelCap)
{
    // Real pixels, just over the cap: refused from the size in its header, never decoded.
    const int side = 4097;
    // 4097 × 4097 = 16,785,409 pixels, computed in 64 bits; the one-bit format keeps the saved PNG
    // small.
    ASSERT_GT(static_cast<qint64>(side) * side, ScrollerForm::kMaxPicturePixels);
    QImage image(side, side, QImage::Format_Mono);
    image.fill(0);
    ASSERT_TRUE(image.save(PicturePath(), "PNG"));
    // The static loader is called directly, with no form, to check that it refuses the file.
    EXPECT_TRUE(ScrollerForm::LoadExamplePicture(PicturePath()).isNull());
}

TEST_F(ExampleViewer, AMinimizedWindowSkipsThePictureAndTheLayout)
{
    WritePicture({327, 200});
    // The form is built directly rather than through Open, so the window state can be set before
    // Load runs.
    ScrollerForm viewer;
    viewer.setWindowState(Qt::WindowMinimized);
    viewer.Load();
    EXPECT_TRUE(viewer.ScaleModePixels());
    EXPECT_TRUE(Inner(viewer)->Picture().isNull());
    // The controls stay as defined.
    EXPECT_EQ(Outer(viewer)->geometry(), QRect(-1, -1, 332, 145));
    EXPECT_EQ(Inner(viewer)->geometry(), QRect(0, 0, 327, 729));
    EXPECT_EQ(Bar(viewer)->geometry(), QRect(329, -3, 17, 145));
    EXPECT_TRUE(Bar(viewer)->isVisibleTo(&viewer));
}

}  // namespace
}  // namespace pakta
