// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the example picture that the Help > Example viewer shows: four moments of one game on
// the real board window, each with a short caption, 327 pixels wide so that it fits the
// viewer's frame beside its scroll bar.
//
// Remake the shipped file (after the pictures have changed, for instance):
//     cmake --build build --target pakta_example_picture
//     build/tools/example-picture/pakta_example_picture data/SOUND/example.gif
//
// The deal comes from a fixed seed and the play from a fixed search, so the same pictures
// give the same file.

#include "GifFile.h"

#include "pictures/PictureBook.h"
#include "platform/AccessibilityBridge.h"
#include "platform/DataFiles.h"
#include "platform/DisplayMetrics.h"
#include "platform/MessageBoxes.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemServices.h"
#include "platform/UrlOpener.h"
#include "rules/Deal.h"
#include "rules/Game.h"
#include "rules/RandomSource.h"
#include "ui/BoardWindow.h"
#include "ui/DialogFont.h"
#include "ui/SlotWidget.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using pakta::BoardWindow;
using pakta::Game;
using pakta::kSlotCount;

constexpr int kWidth = 327;
constexpr int kMargin = 6;
const QColor kPaper(250, 248, 240);
const QColor kInk(0, 0, 0);
const QColor kMark(220, 30, 30);

// A seeded source for the deal that stays on its seed when the game asks to reseed.
class SeededRandom : public pakta::RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : state_(seed) {}
    std::uint32_t nextDraw() override
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    void reseed() override {}

private:
    std::uint32_t state_;
};

// The rest of what the board window asks of the system: nothing reaches the screen, the
// speakers, the browser or assistive technology while the pictures are drawn.
class UnscaledScreen : public pakta::DisplayMetrics {
public:
    double desktopDotsPerInch() const override { return 96.0; }
};

class SilentMessages : public pakta::MessageBoxes {
public:
    void inform(QWidget*, const QString&, const QString&, Icon) override {}
};

class SilentSound : public pakta::SoundPlayer {
public:
    void play(const QString&) override {}
};

class NoBrowser : public pakta::UrlOpener {
public:
    bool openUrl(const QUrl&) override { return false; }
};

class NoDataFiles : public pakta::DataFiles {
public:
    QString directory() const override { return QStringLiteral("/nonexistent"); }
};

class NoAccessibility : public pakta::AccessibilityBridge {
public:
    void notify(QAccessibleEvent&) override {}
};

// One game replayed from its deal: the rules have no undo, so the search replays instead.
struct Replay {
    Replay(std::uint32_t seed, const std::vector<int>& clicks)
    {
        SeededRandom random(seed);
        game.newGame(pakta::dealNewGame(random));
        for (int c : clicks)
            game.click(c);
    }
    bool hasTile(int n) const { return game.slot(n).free && game.slot(n).holdsTile(); }
    bool isEmptyCell(int n) const { return game.slot(n).isEmptyCell(); }
    bool hasEmptyCell() const
    {
        for (int n = 1; n <= 5; ++n) {
            if (isEmptyCell(n))
                return true;
        }
        return false;
    }
    int pips(int n) const { return game.slot(n).domino.pipTotal(); }

    Game game;
};

// The clicks of the game shown: pairs until a column is cleared, then one tile moved into the
// empty cell it left.
struct Line {
    std::uint32_t seed = 0;
    std::vector<int> pairs;  // two clicks a pair
    int parked = 0;          // the tile moved ...
    int cell = 0;            // ... into this empty cell
};

// Depth-first over pairs that total 12, shortest lines first.
std::optional<std::vector<int>> clearAColumn(std::uint32_t seed, std::vector<int>& clicks, int pairsLeft)
{
    const Replay now(seed, clicks);
    if (now.hasEmptyCell())
        return clicks;
    if (pairsLeft == 0)
        return std::nullopt;
    for (int a = 1; a <= kSlotCount; ++a) {
        for (int b = a + 1; b <= kSlotCount; ++b) {
            if (!now.hasTile(a) || !now.hasTile(b) || now.pips(a) + now.pips(b) != 12)
                continue;
            clicks.push_back(a);
            clicks.push_back(b);
            if (auto found = clearAColumn(seed, clicks, pairsLeft - 1))
                return found;
            clicks.resize(clicks.size() - 2);
        }
    }
    return std::nullopt;
}

std::optional<Line> findLine()
{
    for (std::uint32_t seed = 1; seed < 2000; ++seed) {
        for (int depth = 5; depth <= 7; ++depth) {
            std::vector<int> clicks;
            auto pairs = clearAColumn(seed, clicks, depth);
            if (!pairs)
                continue;
            const Replay after(seed, *pairs);
            int cell = 0;
            for (int n = 1; n <= 5 && cell == 0; ++n) {
                if (after.isEmptyCell(n))
                    cell = n;
            }
            // Park a grid tile, so that the move also uncovers the tile above it.
            for (int n = 25; n >= 6; --n) {
                if (after.hasTile(n))
                    return Line{seed, *pairs, n, cell};
            }
        }
    }
    return std::nullopt;
}

QFont captionFont()
{
    // The bitmap dialog face that installDialogFont() registers, named outright so that the
    // picture does not depend on the screen the tool happens to run on.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    // The face is drawn for the pixel grid; smoothing would only blur it and add colours.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect slotRect(const BoardWindow& board, int n)
{
    const pakta::SlotWidget* slot = board.slotWidget(n);
    return {slot->mapTo(&board, QPoint(0, 0)), slot->size()};
}

// What to draw over a snapshot: rings around slots and an arrow from one slot to another.
struct Marks {
    std::vector<int> rings;
    int arrowFrom = 0;
    int arrowTo = 0;
    bool tilesOnly = false;  // cut the picture below the lowest row of tiles
};

void drawArrow(QPainter& p, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    const QLineF unit = line.unitVector();
    const QPointF along = (unit.p2() - unit.p1()) * 18.0;
    const QPointF across(-along.y() * 0.55, along.x() * 0.55);
    p.drawLine(from, to - along * 0.5);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - along + across);
    head.lineTo(to - along - across);
    head.closeSubpath();
    p.fillPath(head, kMark);
}

// The board as the player sees it, menu bar included, with the marks drawn over it.
QImage snapshot(BoardWindow& board, const Marks& marks)
{
    QImage shot = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&shot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMark, 4, Qt::SolidLine, Qt::RoundCap));
    for (int n : marks.rings)
        p.drawRoundedRect(QRectF(slotRect(board, n)).adjusted(-3, -3, 3, 3), 8, 8);
    if (marks.arrowFrom != 0)
        drawArrow(p, QRectF(slotRect(board, marks.arrowFrom)).center(), QRectF(slotRect(board, marks.arrowTo)).center());
    p.end();
    if (!marks.tilesOnly)
        return shot;
    int bottom = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        bottom = std::max(bottom, slotRect(board, n).bottom());
    return shot.copy(0, 0, shot.width(), bottom + 8);
}

struct Stage {
    QString caption;
    QImage board;
};

QImage compose(const std::vector<Stage>& stages)
{
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const int textWidth = kWidth - 2 * kMargin;
    std::vector<int> captionHeights;
    std::vector<QImage> boards;
    int height = kMargin;
    for (const Stage& s : stages) {
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, s.caption);
        captionHeights.push_back(text.height());
        boards.push_back(s.board.scaledToWidth(kWidth, Qt::SmoothTransformation));
        height += text.height() + 3 + boards.back().height() + kMargin + 4;
    }

    QImage picture(kWidth, height, QImage::Format_RGB32);
    picture.fill(kPaper);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(kInk);
    int y = kMargin;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        p.drawText(QRect(kMargin, y, textWidth, captionHeights[i]), Qt::TextWordWrap, stages[i].caption);
        y += captionHeights[i] + 3;
        p.drawImage(0, y, boards[i]);
        y += boards[i].height() + kMargin + 4;
    }
    return picture;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.gif\n", argv[0]);
        return 2;
    }
    // A tool that draws into files: never a window on the screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pakta::installDialogFont();

    const std::optional<Line> line = findLine();
    if (!line) {
        std::fprintf(stderr, "no deal found that clears a column within seven pairs\n");
        return 1;
    }

    SeededRandom random(line->seed);
    UnscaledScreen screen;
    SilentMessages messages;
    SilentSound sound;
    NoBrowser urls;
    NoDataFiles files;
    NoAccessibility accessibility;
    const pakta::SystemServices services{.metrics = screen,
                                         .random = random,
                                         .messages = messages,
                                         .sound = sound,
                                         .urls = urls,
                                         .files = files,
                                         .accessibility = accessibility};

    pakta::PictureBook pictures;
    BoardWindow board(pictures, services);
    board.show();
    auto click = [&](int n) { board.clickSlot(n); };
    auto pips = [&](int n) { return board.game().slot(n).domino.pipTotal(); };

    std::vector<Stage> stages;
    board.newGame();
    stages.push_back({QStringLiteral("1. File > New Game deals all 28 dominoes. Only the lowest tile of "
                                     "each column and the three at the right are free."),
                      snapshot(board, {})});

    const int first = line->pairs[0];
    const int second = line->pairs[1];
    const int firstPips = pips(first);
    const int secondPips = pips(second);
    click(first);
    stages.push_back({QStringLiteral("2. Click a free tile to select it, then a free partner: %1 + %2 = 12, "
                                     "and both leave the board.")
                          .arg(firstPips)
                          .arg(secondPips),
                      snapshot(board, {.rings = {first, second}, .tilesOnly = true})});
    click(second);

    for (std::size_t i = 2; i < line->pairs.size(); ++i)
        click(line->pairs[i]);
    click(line->parked);
    stages.push_back({QStringLiteral("3. A cleared column leaves an empty cell at its top. Select a tile and "
                                     "click the empty cell to move the tile there."),
                      snapshot(board, {.rings = {line->parked}, .arrowFrom = line->parked, .arrowTo = line->cell,
                                       .tilesOnly = true})});
    click(line->cell);
    stages.push_back({QStringLiteral("4. The moved tile has uncovered the one above its old place, which is "
                                     "now free. Clear the whole board to win!"),
                      snapshot(board, {.rings = {line->cell, line->parked - 5}, .tilesOnly = true})});

    const QImage picture = compose(stages);
    QString error;
    if (!pakta::tools::WriteGif(picture, QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    std::printf("%s: %d x %d, deal %u, %zu pairs before the move\n", argv[1], picture.width(), picture.height(),
                line->seed, line->pairs.size() / 2);
    return 0;
}
