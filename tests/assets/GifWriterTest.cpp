// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifFile.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

using pakta::tools::WriteGif;

QImage ReadBack(const QString& path)
{
    // Converting to RGB32 lets pixels be compared by colour, whatever indexed format the reader
    // returns.
    QImageReader reader(path, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// This is the largest difference in any one channel at any pixel. For (10,20,30) against
// (12,20,25) it is 5. It reads b at a's coordinates, so callers check the sizes first.
int WorstChannelError(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// Distinct RGB values are counted, which shows whether the written palette held at most 256.
int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

struct PictureCase {
    const char* name;
    std::function<QImage()> make;
    int maxChannelError;  // 0: every pixel must come back exactly
};

// Google Test prints the case's name in failure messages instead of raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

QImage Filled(QSize size, const std::function<QRgb(int, int)>& colourAt)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colourAt(x, y));
    }
    return image;
}

// The last case is 327 by 200 pixels. Red runs from 0 at x 0 to 255 at x 326, and each channel may
// come back off by up to 40.
const PictureCase kPictures[] = {
    {"OnePixel", [] { return Filled({1, 1}, [](int, int) { return qRgb(12, 200, 7); }); }, 0},
    {"OneColour", [] { return Filled({17, 5}, [](int, int) { return qRgb(255, 255, 255); }); }, 0},
    // Exactly 256 colours, each once in every row: a full palette must keep every one of them.
    {"FullPaletteExactly",
     [] { return Filled({256, 3}, [](int x, int) { return qRgb(x, (x * 7) & 0xFF, 255 - x); }); }, 0},
    // Odd width and a tall strip, so that rows cannot line up with LZW code boundaries by luck.
    {"TallStrip", [] { return Filled({3, 900}, [](int x, int y) { return qRgb(x * 100, (y / 30) * 8, 40); }); }, 0},
    // Far more than 256 colours: a smooth field must come back close and without stray pixels.
    {"SmoothGradient",
     [] { return Filled({327, 200}, [](int x, int y) { return qRgb(x * 255 / 326, y * 255 / 199, (x + y) % 256); }); },
     40},
};

class GifWriterRoundTrip : public ::testing::TestWithParam<PictureCase> {};

TEST_P(GifWriterRoundTrip, QtReadsBackThePicture)
{
    const PictureCase& c = GetParam();
    const QImage original = c.make();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.gif"));

    QString error;
    ASSERT_TRUE(WriteGif(original, path, &error)) << error.toStdString();
    const QImage back = ReadBack(path);

    ASSERT_EQ(back.size(), original.size());
    EXPECT_LE(ColourCount(back), 256);
    EXPECT_LE(WorstChannelError(original, back), c.maxChannelError);
}

// Each case's name becomes the test name's suffix, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, GifWriterRoundTrip, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GifWriter, WritingTheSamePictureTwiceGivesTheSameBytes)
{
    // Index 4 is SmoothGradient, the case that needs colour reduction. Reordering kPictures
    // changes which picture this test checks.
    const QImage picture = kPictures[4].make();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.gif"));
    const QString b = dir.filePath(QStringLiteral("b.gif"));
    ASSERT_TRUE(WriteGif(picture, a));
    ASSERT_TRUE(WriteGif(picture, b));
    QFile fa(a);
    QFile fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    EXPECT_EQ(fa.readAll(), fb.readAll());
}

TEST(GifWriter, ReportsWhatWentWrongInsteadOfWriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    // A null image must fail and still leave a message.
    EXPECT_FALSE(WriteGif(QImage(), dir.filePath(QStringLiteral("empty.gif")), &error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    const QImage picture = kPictures[1].make();
    // A path into folders that do not exist must fail the same way.
    EXPECT_FALSE(WriteGif(picture, dir.filePath(QStringLiteral("no/such/folder/x.gif")), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
