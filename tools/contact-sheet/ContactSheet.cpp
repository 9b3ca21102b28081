// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every picture of the program, and the face of every domino, at several device pixel
// ratios onto one PNG, so that the drawings can be reviewed side by side.
//
//   pakta-contact-sheet OUT.png      (or: make contact-sheet)
//
// Pictures rendered for a ratio above 1 are shown at their device size, pixel for pixel.
#include "pictures/PictureBook.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using pakta::Picture;

// Sheet width in device pixels; layout() starts a new row once a picture would pass kSheetWidth -
// kMargin.
constexpr int kSheetWidth = 2700;
constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 16;
constexpr int kHeadingHeight = 28;
const QColor kSheetColour(236, 236, 236);
const QColor kCaptionColour(40, 40, 40);

// One picture on the sheet with the caption drawn under it.
struct Item {
    QString caption;
    QPixmap picture;
};

// A heading followed by its items, which are laid out in rows that wrap.
struct Section {
    QString heading;
    std::vector<Item> items;
};

// Returns six sections in a fixed order: pictures and then tile faces at 1x, the same two at 1.5x,
// and the same two at 2x.
std::vector<Section> sections()
{
    const std::vector<std::pair<Picture, QString>> named = {
        {Picture::Board, QStringLiteral("board")},
        {Picture::WellDone, QStringLiteral("Well Done!")},
        {Picture::MakerLogo, QStringLiteral("maker's logo")},
        {Picture::Funnel, QStringLiteral("funnel")},
        {Picture::EmptyCell, QStringLiteral("empty cell")},
        {Picture::CrownIcon, QStringLiteral("crown icon")},
        {Picture::HandPointer, QStringLiteral("hand pointer")},
    };
    std::vector<Section> result;
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        // A new PictureBook for each ratio, so every picture and face in the two sections below is
        // drawn at that ratio.
        pakta::PictureBook book(dpr);
        Section pictures{QStringLiteral("Pictures at %1x").arg(dpr), {}};
        for (const auto& [which, caption] : named)
            pictures.items.push_back({caption, book.picture(which)});
        result.push_back(std::move(pictures));

        Section faces{QStringLiteral("Tile faces at %1x").arg(dpr), {}};
        // Each domino gets a caption of its low half, a dash, then its high half.
        for (pakta::Domino domino : pakta::dominoSet())
            faces.items.push_back({QStringLiteral("%1-%2").arg(domino.low).arg(domino.high), book.tileFace(domino)});
        result.push_back(std::move(faces));
    }
    return result;
}

// A light checkerboard shows where a picture is transparent.
void paintCheckers(QPainter& painter, const QRect& area)
{
    // Rows alternate their starting offset. Row 0 (y 0) fills grey squares at x 0, 8, 16 and so
    // on, and row 1 (y 4) starts at x 4. The white left between them makes the checkerboard.
    constexpr int kSquare = 4;
    painter.fillRect(area, Qt::white);
    for (int y = 0; y < area.height(); y += kSquare)
        for (int x = (y / kSquare) % 2 * kSquare; x < area.width(); x += 2 * kSquare)
            painter.fillRect(QRect(area.left() + x, area.top() + y, kSquare, kSquare), QColor(204, 204, 204));
}

// Lays the sections out row by row; paints them when a painter is given, and returns the height.
int layout(const std::vector<Section>& all, QPainter* painter)
{
    // The pass with a null painter only measures, and its height sizes the image. Both passes run
    // the same arithmetic, so the painted sheet fits that height.
    int y = kMargin;
    for (const Section& section : all) {
        if (painter) {
            painter->setPen(kCaptionColour);
            painter->setFont(QFont(QString(), 12, QFont::Bold));
            painter->drawText(QRect(kMargin, y, kSheetWidth, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              section.heading);
        }
        y += kHeadingHeight;
        int x = kMargin;
        int rowHeight = 0;
        for (const Item& item : section.items) {
            const QSize size = item.picture.size();  // device pixels
            // A new row starts only if the item is not already first in its row. A picture wider
            // than the sheet then takes a row of its own instead of causing an endless wrap.
            if (x > kMargin && x + size.width() > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (painter) {
                // The copy gets ratio 1 so drawPixmap draws it at its device size; at its own
                // ratio Qt would shrink a 1.5x or 2x picture to logical size.
                QPixmap actual = item.picture;
                actual.setDevicePixelRatio(1);
                paintCheckers(*painter, QRect(QPoint(x, y), size));
                painter->drawPixmap(x, y, actual);
                painter->setFont(QFont(QString(), 8));
                painter->drawText(QRect(x, y + size.height() + 2, std::max(size.width(), 80), kCaptionHeight),
                                  Qt::AlignLeft | Qt::AlignTop, item.caption);
            }
            // Each slot is at least 80 pixels wide, so short captions under narrow pictures have
            // room.
            x += std::max(size.width(), 80) + kGap;
            // The tallest item sets the row height, and the caption strip is included in it.
            rowHeight = std::max(rowHeight, size.height() + kCaptionHeight);
        }
        // A double gap separates one section from the next heading.
        y += rowHeight + 2 * kGap;
    }
    return y + kMargin;
}

}  // namespace

int main(int argc, char** argv)
{
    // Runs without a display unless the caller picked a platform, and this must happen before the
    // application object is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before the argument check, because pixmaps cannot be made without a GUI application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }

    const std::vector<Section> all = sections();
    // The first pass measures the height of the sheet.
    QImage sheet(kSheetWidth, layout(all, nullptr), QImage::Format_RGB32);
    sheet.fill(kSheetColour);
    QPainter painter(&sheet);
    layout(all, &painter);
    // Painting is ended before the image is saved.
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
