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

#include "forms/Controls.h"
#include "forms/DialogFont.h"
#include "forms/Definitions.h"
#include "game/Board.h"
#include "game/frm_brd.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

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

using pakta::Board;
using pakta::BoardHost;
using pakta::GameModule;
using pakta::kTileCount;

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

// The search plays without a window: nothing to show on a refusal or a win.
class QuietHost : public BoardHost {
public:
    void ShowPairRefused() override {}
    void ShowWinDialog() override {}
};

class SilentDialogs : public pakta::Dialogs {
public:
    void MessageBox(const QString&, const QString&, pakta::MessageIcon) override {}
};

class SilentSound : public pakta::Sound {
public:
    void PlayAsync(const QString&) override {}
};

// One game replayed from its deal: the rules have no undo, so the search replays instead.
struct Replay {
    Replay(std::uint32_t seed, const std::vector<std::int16_t>& clicks)
    {
        SeededRandom random(seed);
        board.InitNewGame(random);
        for (std::int16_t c : clicks)
            board.img_brdarray_Click(c);
    }
    bool HasTile(int n) const { return board.IsFree(n) && !board.Slot(n).picture.IsBlank(); }
    bool HasEmptyCell() const
    {
        for (int n = 1; n <= 5; ++n) {
            if (board.Slot(n).picture.IsBlank())
                return true;
        }
        return false;
    }
    int Pips(int n) const { return game.TileSlots(n).PipTotal; }

    GameModule game;
    QuietHost host;
    Board board{game, host};
};

// The clicks of the game shown: pairs until a column is cleared, then one tile moved into the
// empty cell it left.
struct Line {
    std::uint32_t seed = 0;
    std::vector<std::int16_t> pairs;  // two clicks a pair
    std::int16_t parked = 0;          // the tile moved ...
    std::int16_t cell = 0;            // ... into this empty cell
};

// Depth-first over pairs that total 12, shortest lines first.
std::optional<std::vector<std::int16_t>> ClearAColumn(std::uint32_t seed, std::vector<std::int16_t>& clicks, int pairsLeft)
{
    const Replay now(seed, clicks);
    if (now.HasEmptyCell())
        return clicks;
    if (pairsLeft == 0)
        return std::nullopt;
    for (int a = 1; a <= kTileCount; ++a) {
        for (int b = a + 1; b <= kTileCount; ++b) {
            if (!now.HasTile(a) || !now.HasTile(b) || now.Pips(a) + now.Pips(b) != 12)
                continue;
            clicks.push_back(static_cast<std::int16_t>(a));
            clicks.push_back(static_cast<std::int16_t>(b));
            if (auto found = ClearAColumn(seed, clicks, pairsLeft - 1))
                return found;
            clicks.resize(clicks.size() - 2);
        }
    }
    return std::nullopt;
}

std::optional<Line> FindLine()
{
    for (std::uint32_t seed = 1; seed < 2000; ++seed) {
        for (int depth = 5; depth <= 7; ++depth) {
            std::vector<std::int16_t> clicks;
            auto pairs = ClearAColumn(seed, clicks, depth);
            if (!pairs)
                continue;
            const Replay after(seed, *pairs);
            int cell = 0;
            for (int n = 1; n <= 5 && cell == 0; ++n) {
                if (after.board.Slot(n).picture.IsBlank())
                    cell = n;
            }
            // Park a grid tile, so that the move also uncovers the tile above it.
            for (int n = 25; n >= 6; --n) {
                if (after.HasTile(n))
                    return Line{seed, *pairs, static_cast<std::int16_t>(n), static_cast<std::int16_t>(cell)};
            }
        }
    }
    return std::nullopt;
}

QFont CaptionFont()
{
    QFont font(QString::fromLatin1(pakta::kDialogFontFamily));
    font.setPointSizeF(8.25);
    // The face is drawn for the pixel grid; smoothing would only blur it and add colours.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect SlotRect(const pakta::frm_brd& board, int n)
{
    const pakta::ImageControl* slot = board.Slot(n);
    return {slot->mapTo(&board, QPoint(0, 0)), slot->size()};
}

// What to draw over a snapshot: rings around slots and an arrow from one slot to another.
struct Marks {
    std::vector<int> rings;
    int arrowFrom = 0;
    int arrowTo = 0;
    bool tilesOnly = false;  // cut the picture below the lowest row of tiles
};

void DrawArrow(QPainter& p, QPointF from, QPointF to)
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
QImage Snapshot(pakta::frm_brd& board, const Marks& marks)
{
    QImage shot = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&shot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMark, 4, Qt::SolidLine, Qt::RoundCap));
    for (int n : marks.rings)
        p.drawRoundedRect(QRectF(SlotRect(board, n)).adjusted(-3, -3, 3, 3), 8, 8);
    if (marks.arrowFrom != 0)
        DrawArrow(p, QRectF(SlotRect(board, marks.arrowFrom)).center(), QRectF(SlotRect(board, marks.arrowTo)).center());
    p.end();
    if (!marks.tilesOnly)
        return shot;
    int bottom = 0;
    for (int n = 1; n <= kTileCount; ++n)
        bottom = std::max(bottom, SlotRect(board, n).bottom());
    return shot.copy(0, 0, shot.width(), bottom + 8);
}

struct Stage {
    QString caption;
    QImage board;
};

QImage Compose(const std::vector<Stage>& stages)
{
    const QFont font = CaptionFont();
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
    pakta::InstallDialogFont();

    const std::optional<Line> line = FindLine();
    if (!line) {
        std::fprintf(stderr, "no deal found that clears a column within seven pairs\n");
        return 1;
    }

    SeededRandom random(line->seed);
    SilentDialogs dialogs;
    SilentSound sound;
    pakta::ScopedServices scope(pakta::Services{.random = &random, .dialogs = &dialogs, .sound = &sound});

    GameModule game;
    auto board = pakta::LoadForm<pakta::frm_brd>(game);
    board->Show();
    auto click = [&](int n) { board->img_brdarray_Click(static_cast<std::int16_t>(n)); };

    std::vector<Stage> stages;
    board->InitNewGame();
    stages.push_back({QStringLiteral("1. File > New Game deals all 28 dominoes. Only the lowest tile of "
                                     "each column and the three at the right are free."),
                      Snapshot(*board, {})});

    const int first = line->pairs[0];
    const int second = line->pairs[1];
    const int firstPips = game.TileSlots(first).PipTotal;
    const int secondPips = game.TileSlots(second).PipTotal;
    click(first);
    stages.push_back({QStringLiteral("2. Click a free tile to select it, then a free partner: %1 + %2 = 12, "
                                     "and both leave the board.")
                          .arg(firstPips)
                          .arg(secondPips),
                      Snapshot(*board, {.rings = {first, second}, .tilesOnly = true})});
    click(second);

    for (std::size_t i = 2; i < line->pairs.size(); ++i)
        click(line->pairs[i]);
    click(line->parked);
    stages.push_back({QStringLiteral("3. A cleared column leaves an empty cell at its top. Select a tile and "
                                     "click the empty cell to move the tile there."),
                      Snapshot(*board, {.rings = {line->parked}, .arrowFrom = line->parked, .arrowTo = line->cell,
                                        .tilesOnly = true})});
    click(line->cell);
    stages.push_back({QStringLiteral("4. The moved tile has uncovered the one above its old place, which is "
                                     "now free. Clear the whole board to win!"),
                      Snapshot(*board, {.rings = {line->cell, line->parked - 5}, .tilesOnly = true})});

    const QImage picture = Compose(stages);
    QString error;
    if (!pakta::tools::WriteGif(picture, QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    std::printf("%s: %d x %d, deal %u, %zu pairs before the move\n", argv[1], picture.width(), picture.height(),
                line->seed, line->pairs.size() / 2);
    return 0;
}
