// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifFile.h"

#include <QFile>
#include <QHash>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace pakta::tools {

namespace {

// One distinct colour of the picture and the number of pixels that have it.
struct ColourCount {
    QRgb rgb;
    qint64 count;
};

// Channel 0 is red, 1 is green, and any other value is blue.
int Channel(QRgb c, int channel)
{
    switch (channel) {
    case 0: return qRed(c);
    case 1: return qGreen(c);
    default: return qBlue(c);
    }
}

// A box of the colour cube, holding a run of the histogram.
struct Box {
    // Half-open range [begin, end) of the colour vector. Together the boxes always cover the whole
    // vector without overlap.
    std::size_t begin;
    std::size_t end;
    int widest = 0;  // channel with the largest spread
    int spread = 0;
};

// Spread is max minus min over the box's colours for each channel. Because the comparison is
// strict, a tie keeps the earlier channel. A box of a single colour has spread 0.
Box Measure(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end)
{
    Box box{begin, end};
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255;
        int hi = 0;
        for (std::size_t i = begin; i < end; ++i) {
            lo = std::min(lo, Channel(colours[i].rgb, ch));
            hi = std::max(hi, Channel(colours[i].rgb, ch));
        }
        if (hi - lo > box.spread) {
            box.spread = hi - lo;
            box.widest = ch;
        }
    }
    return box;
}

// Count-weighted average, rounded to nearest by adding half the weight. For example, red 10 with
// count 1 and red 20 with count 3 gives (70 + 2) / 4 = 18. The weight is never zero because every
// box holds at least one counted colour.
QRgb Mean(const std::vector<ColourCount>& colours, const Box& box)
{
    std::array<qint64, 3> sum{};
    qint64 weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch)
            sum[static_cast<std::size_t>(ch)] += Channel(colours[i].rgb, ch) * colours[i].count;
        weight += colours[i].count;
    }
    auto avg = [&](int ch) { return static_cast<int>((sum[static_cast<std::size_t>(ch)] + weight / 2) / weight); };
    return qRgb(avg(0), avg(1), avg(2));
}

// Starts from one box over all colours and splits until there are maxColours boxes or no box can
// be split. Each box becomes one palette entry, in the order the boxes were made. With fewer
// distinct colours than maxColours, every box ends up with one colour, so the palette is exact.
QList<QRgb> MedianCut(std::vector<ColourCount> colours, int maxColours)
{
    std::vector<Box> boxes{Measure(colours, 0, colours.size())};
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box with the widest spread; ties go to the earlier box, so the result
        // does not depend on anything but the picture.
        auto it = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.spread < b.spread; });
        // A spread of 0 means the box holds one distinct colour, and since it is the widest box,
        // every box does.
        if (it->spread == 0)
            break;
        const Box box = *it;
        const int ch = box.widest;
        auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        // Sorts by the widest channel and breaks ties by the whole RGB value, so the order is
        // total and repeatable.
        std::sort(first, last, [ch](const ColourCount& a, const ColourCount& b) {
            const int ca = Channel(a.rgb, ch);
            const int cb = Channel(b.rgb, ch);
            return ca != cb ? ca < cb : a.rgb < b.rgb;
        });
        // Cut at the weighted median, leaving at least one colour on each side.
        qint64 total = 0;
        for (auto i = first; i != last; ++i)
            total += i->count;
        qint64 running = 0;
        // The cut goes after the first colour at which the running count reaches half the total,
        // and it never passes end - 1. Counts 1, 1, 6 reach 2 of 8 and then stop at the loop
        // bound, so the cut leaves two colours and one. Counts 6, 1, 1 cut after the first colour.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            running += colours[i].count;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        *it = Measure(colours, box.begin, cut);
        boxes.push_back(Measure(colours, cut, box.end));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(Mean(colours, box));
    return palette;
}

// Finds the entry with the smallest weighted squared distance; on a tie the lower index wins. The
// largest distance, 9 * 255 * 255, fits in an int.
int Nearest(const QList<QRgb>& palette, QRgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        // Weighted towards green, as the eye is.
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// The palette and the per-pixel indices that WriteGif stores.
struct IndexedPicture {
    QList<QRgb> palette;
    QImage indices;  // Format_Indexed8 over `palette`
};

// giflib's output callback. UserData is the QFile given to EGifOpen, and the result is the byte
// count from QFile::write.
int WriteToFile(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* file = static_cast<QFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(bytes), length));
}

// Colour keys are made with the alpha bits set, so pixels compare by their RGB alone.
IndexedPicture ReduceColours(const QImage& picture, int maxColours)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] | 0xFF000000u];
    }
    std::vector<ColourCount> colours;
    colours.reserve(static_cast<std::size_t>(histogram.size()));
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        colours.push_back({it.key(), it.value()});
    // A fixed order first: QHash iterates in no particular order.
    std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) { return a.rgb < b.rgb; });

    IndexedPicture result;
    // Only a picture with no pixels gets here with no colours, and it returns an empty palette and
    // a null index image.
    if (colours.empty())
        return result;
    result.palette = MedianCut(std::move(colours), maxColours);

    // Caches the nearest entry for each distinct colour, so the palette is searched once per
    // colour and not once per pixel.
    QHash<QRgb, int> lookup;
    result.indices = QImage(rgb.size(), QImage::Format_Indexed8);
    result.indices.setColorTable(result.palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = result.indices.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto found = lookup.constFind(c);
            if (found == lookup.constEnd())
                found = lookup.insert(c, Nearest(result.palette, c));
            out[x] = static_cast<uchar>(found.value());
        }
    }
    return result;
}

}  // namespace

// Steps run in order: reduce the colours, build the table, open the file, write the screen
// descriptor, the image descriptor and each row, then close. Every exit after the map is made
// frees it.
bool WriteGif(const QImage& picture, const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (picture.isNull())
        return fail(QStringLiteral("empty picture"));
    const IndexedPicture reduced = ReduceColours(picture, 256);

    // GIF colour tables hold a power of two of entries; the spare ones stay black.
    std::vector<GifColorType> table(256, GifColorType{0, 0, 0});
    // Palette entries fill the table from the start; indices never point at the black entries
    // after them.
    for (int i = 0; i < reduced.palette.size(); ++i) {
        const QRgb c = reduced.palette[i];
        table[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                              static_cast<GifByteType>(qBlue(c))};
    }
    ColorMapObject* map = GifMakeMapObject(256, table.data());
    if (map == nullptr)
        return fail(QStringLiteral("out of memory"));

    // Through QFile rather than giflib's own open, which would make the file private (0600).
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        GifFreeMapObject(map);
        return fail(file.errorString());
    }
    int code = 0;
    GifFileType* gif = EGifOpen(&file, WriteToFile, &code);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        return fail(QString::fromLatin1(GifErrorString(code)));
    }
    const int w = picture.width();
    const int h = picture.height();
    // Colour resolution 8, background index 0, and a global map; the one image covers the whole
    // screen, is not interlaced and has no local map.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(w));
    // Writing stops at the first row that fails.
    for (int y = 0; ok && y < h; ++y) {
        std::copy_n(reduced.indices.constScanLine(y), w, row.begin());
        ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
    // The error is read before EGifCloseFile, which frees gif.
    const int lastError = gif->Error;
    // The file is closed even after a failed write, so giflib's handle is released on every path.
    const bool closed = EGifCloseFile(gif, &code) == GIF_OK;
    GifFreeMapObject(map);
    if (!ok)
        return fail(QString::fromLatin1(GifErrorString(lastError)));
    if (!closed)
        return fail(QString::fromLatin1(GifErrorString(code)));
    // Buffered bytes are pushed to the file so a write failure shows up here; QFile closes when it
    // goes out of scope.
    if (!file.flush())
        return fail(file.errorString());
    return true;
}

}  // namespace pakta::tools
