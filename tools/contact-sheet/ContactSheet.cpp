// Renders every picture of the program, each store member too, at several device pixel ratios
// onto one PNG, so that the drawings can be reviewed side by side.
//
//   pakta-contact-sheet OUT.png      (or: make contact-sheet)
//
// Pictures rendered for a ratio above 1 are shown at their device size, pixel for pixel.
#include "forms/DialogFont.h"
#include "game/TileCodes.h"
#include "pictures/Pictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

using pakta::PictureId;
using pakta::PictureRef;

constexpr int kSheetWidth = 2700;
constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 16;
constexpr int kHeadingHeight = 28;
const QColor kSheetColour(236, 236, 236);
const QColor kCaptionColour(40, 40, 40);

struct Item {
    QString caption;
    QPixmap picture;
};

struct Section {
    QString heading;
    std::vector<Item> items;
};

QString StoreCaption(int store, int index)
{
    const auto domino = pakta::DominoOfStoreMember(store, index);
    const QString name = QStringLiteral("%1/%2 ").arg(store).arg(index);
    return domino ? name + QStringLiteral("%1-%2").arg(domino->low).arg(domino->high) : name + QStringLiteral("filler");
}

std::vector<Section> Sections()
{
    const std::vector<std::pair<PictureId, QString>> named = {
        {PictureId::BoardBackground, QStringLiteral("board background")},
        {PictureId::WellDone, QStringLiteral("Well Done!")},
        {PictureId::MakerLogo, QStringLiteral("maker's logo")},
        {PictureId::Funnel, QStringLiteral("funnel")},
        {PictureId::EmptySlot, QStringLiteral("empty slot")},
        {PictureId::CrownIcon, QStringLiteral("crown icon")},
        {PictureId::HandPointer, QStringLiteral("hand pointer")},
    };
    std::vector<Section> sections;
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        Section s{QStringLiteral("Pictures at %1x").arg(dpr), {}};
        for (const auto& [id, caption] : named)
            s.items.push_back({caption, pakta::RenderPicture(PictureRef::Of(id), dpr)});
        sections.push_back(std::move(s));
    }
    for (qreal dpr : {1.0, 2.0}) {
        for (int store = 1; store <= pakta::kStoreCount; ++store) {
            Section s{QStringLiteral("img_array%1 at %2x").arg(store).arg(dpr), {}};
            for (int index = 0; index <= pakta::StoreLastIndex(store); ++index)
                s.items.push_back(
                    {StoreCaption(store, index), pakta::RenderPicture(PictureRef::StoreMember(store, index), dpr)});
            sections.push_back(std::move(s));
        }
    }
    return sections;
}

// A light checkerboard shows where a picture is transparent.
void PaintCheckers(QPainter& painter, const QRect& area)
{
    constexpr int kSquare = 4;
    painter.fillRect(area, Qt::white);
    for (int y = 0; y < area.height(); y += kSquare)
        for (int x = (y / kSquare) % 2 * kSquare; x < area.width(); x += 2 * kSquare)
            painter.fillRect(QRect(area.left() + x, area.top() + y, kSquare, kSquare), QColor(204, 204, 204));
}

// Lays the sections out row by row; paints them when a painter is given, and returns the height.
int Layout(const std::vector<Section>& sections, QPainter* painter)
{
    int y = kMargin;
    for (const Section& section : sections) {
        if (painter) {
            painter->setPen(kCaptionColour);
            painter->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
            painter->drawText(QRect(kMargin, y, kSheetWidth, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              section.heading);
        }
        y += kHeadingHeight;
        int x = kMargin;
        int rowHeight = 0;
        for (const Item& item : section.items) {
            const QSize size = item.picture.size();  // device pixels
            if (x > kMargin && x + size.width() > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (painter) {
                QPixmap actual = item.picture;
                actual.setDevicePixelRatio(1);
                PaintCheckers(*painter, QRect(QPoint(x, y), size));
                painter->drawPixmap(x, y, actual);
                painter->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
                painter->drawText(QRect(x, y + size.height() + 2, std::max(size.width(), 80), kCaptionHeight),
                                  Qt::AlignLeft | Qt::AlignTop, item.caption);
            }
            x += std::max(size.width(), 80) + kGap;
            rowHeight = std::max(rowHeight, size.height() + kCaptionHeight);
        }
        y += rowHeight + 2 * kGap;
    }
    return y + kMargin;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    pakta::InstallDialogFont();

    const std::vector<Section> sections = Sections();
    QImage sheet(kSheetWidth, Layout(sections, nullptr), QImage::Format_RGB32);
    sheet.fill(kSheetColour);
    QPainter painter(&sheet);
    Layout(sections, &painter);
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
