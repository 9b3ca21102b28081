// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialog fonts draw, measured in device pixels. The test program runs once per screen
// scale (QT_SCALE_FACTOR unset, 1.5 and 2): the standard font is chosen for the screen's scale.
#include "ui/DialogFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace pakta {
namespace {

struct Ink {
    int height = 0;     // rows from the highest to the lowest dark pixel
    int width = 0;      // columns from the leftmost to the rightmost dark pixel
    int widestGap = 0;  // the widest run of blank columns between dark ones
    double mass = 0;    // the ink's darkness summed over every pixel, in full-dark pixels
};

Ink measure(const QImage& image)
{
    int top = -1, bottom = -1, left = image.width(), right = -1;
    std::vector<bool> inked(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            if (top < 0)
                top = y;
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
            inked[static_cast<std::size_t>(x)] = true;
        }
    }
    Ink ink;
    if (top < 0)
        return ink;
    ink.height = bottom - top + 1;
    ink.width = right - left + 1;
    int gap = 0;
    for (int x = left; x <= right; ++x) {
        gap = inked[static_cast<std::size_t>(x)] ? 0 : gap + 1;
        ink.widestGap = std::max(ink.widestGap, gap);
    }
    const int background = qGray(image.pixel(0, 0));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink.mass += std::max(0, background - qGray(image.pixel(x, y))) / double(background);
    }
    return ink;
}

// A label of `text` in `font` (the application's when none), drawn black on white at `scale`.
QImage render(const QString& text, qreal scale, const QFont* font = nullptr)
{
    QLabel label(text);
    if (font)
        label.setFont(*font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.resize(200, 40);
    QImage image((QSizeF(label.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

qreal screenScale()
{
    return qApp->devicePixelRatio();
}

// Capitals of 8.25 points stand 8 pixels high at 96 dpi (9 in the bitmap face); a face drawn
// at the wrong size stays at its bitmap's height.
void expectCapitalHeight(const Ink& ink, qreal scale, qreal points, const char* what)
{
    const qreal capHeight = 8.0 * points / 8.25 * scale;
    EXPECT_GE(ink.height, capHeight - 1) << what << " at " << scale << "x: undersized";
    EXPECT_LE(ink.height, capHeight * 1.2 + 1) << what << " at " << scale << "x: oversized";
}

// A face drawn letter-spaced shows gaps between letters that grow with the scale, not with them.
void expectTightLetters(const Ink& ink, qreal scale, qreal points, const char* what)
{
    EXPECT_LE(ink.widestGap, 2.5 * points / 8.25 * scale + 1) << what << " at " << scale << "x: letter-spaced";
}

void expectCrisp(const Ink& ink, qreal scale, qreal points, const char* what)
{
    expectCapitalHeight(ink, scale, points, what);
    expectTightLetters(ink, scale, points, what);
}

TEST(DialogFont, TheStandardFontIsCrispAtTheScreensScale)
{
    const qreal scale = screenScale();
    for (const char* text : {"HIH", "OK", "EXIT"})
        expectCrisp(measure(render(QString::fromLatin1(text), scale)), scale, 8.25, text);
    for (const char* text : {"File", "Help", "Rules", "About"})
        expectTightLetters(measure(render(QString::fromLatin1(text), scale)), scale, 8.25, text);
    // Buttons take the same font.
    EXPECT_EQ(QPushButton().font(), QApplication::font());
}

TEST(DialogFont, AtOneToOneTheStandardFontDrawsAsTheBitmapFace)
{
    if (!qFuzzyCompare(screenScale(), 1.0))
        GTEST_SKIP() << "the bitmap face is used on unscaled screens only";
    QFont bitmap(QStringLiteral("MS Sans Serif"));
    bitmap.setPointSizeF(8.25);
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")));
    for (const char* text : {"File", "Help", "Rules", "About", "OK"}) {
        EXPECT_EQ(render(QString::fromLatin1(text), 1.0), render(QString::fromLatin1(text), 1.0, &bitmap)) << text;
    }
}

TEST(DialogFont, LabelsWithAFontOfTheirOwnDrawTheirSizeAndWeightAtEveryScale)
{
    const QFont regular = dialogFont(8.25, false);
    const QFont bold = dialogFont(8.25, true);
    const QFont large = dialogFont(12, true);
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        expectCrisp(measure(render(QStringLiteral("HIH"), scale, &regular)), scale, 8.25, "8.25 pt");
        expectCrisp(measure(render(QStringLiteral("HIH"), scale, &bold)), scale, 8.25, "8.25 pt bold");
        expectCrisp(measure(render(QStringLiteral("HIH"), scale, &large)), scale, 12, "12 pt bold");
        // Bold strokes are wider: the same letters take clearly more ink.
        const double regularInk = measure(render(QStringLiteral("HIH"), scale, &regular)).mass;
        const double boldInk = measure(render(QStringLiteral("HIH"), scale, &bold)).mass;
        EXPECT_GT(boldInk, 1.2 * regularInk) << "bold draws bold";
        EXPECT_GT(measure(render(QStringLiteral("HIH"), scale, &large)).mass, 1.2 * boldInk);
    }
}

}  // namespace
}  // namespace pakta
