#include "game/frm_brd.h"

#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "game/Int16Math.h"
#include "game/frm_win.h"
#include "help/frm_help.h"
#include "platform/Services.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

namespace pakta {

namespace {

QString Describe(const SlotControl& slot, const GameModule& game, int n)
{
    Q_UNUSED(game);
    Q_UNUSED(n);
    switch (slot.picture.kind) {
    case SlotPicture::Kind::Blank:
        return QStringLiteral("empty cell");
    case SlotPicture::Kind::None:
        return QStringLiteral("no tile");
    case SlotPicture::Kind::Face:
        break;
    }
    const auto domino = DominoOfStoreMember(slot.picture.store, slot.picture.index);
    if (!domino)
        return QStringLiteral("no tile");
    return QStringLiteral("domino %1-%2").arg(domino->low).arg(domino->high);
}

QString StateOf(const SlotControl& slot)
{
    if (!slot.visible)
        return QStringLiteral("taken");
    if (slot.framed)
        return QStringLiteral("selected");
    return slot.enabled ? QStringLiteral("free") : QStringLiteral("covered");
}

}  // namespace

frm_brd::frm_brd(GameModule& game)
    : Form(frm_brd_Definition()), game_(game), board_(game, *this)
{
    const auto& array = ImageArray(QStringLiteral("img_brdarray"));
    for (int n = 0; n <= kTileCount; ++n)
        slots_[static_cast<std::size_t>(n)] = array(static_cast<std::int16_t>(n));
    for (int n = 1; n <= kTileCount; ++n) {
        connect(Slot(n), &ImageControl::Click, this, [this, n] { img_brdarray_Click(static_cast<std::int16_t>(n)); });
        Slot(n)->setAccessibleName(QStringLiteral("slot %1: no tile").arg(n));
        Slot(n)->setAccessibleDescription(StateOf(shown_[static_cast<std::size_t>(n)]));
    }
    connect(MenuEntry(QStringLiteral("mnu_new")), &QAction::triggered, this, &frm_brd::mnu_new_Click);
    connect(MenuEntry(QStringLiteral("mnu_exit")), &QAction::triggered, this, &frm_brd::mnu_exit_Click);
    connect(MenuEntry(QStringLiteral("mnu_rules")), &QAction::triggered, this, &frm_brd::mnu_rules_Click);
    connect(MenuEntry(QStringLiteral("mnu_example")), &QAction::triggered, this, &frm_brd::mnu_example_Click);
    connect(MenuEntry(QStringLiteral("mnu_about")), &QAction::triggered, this, &frm_brd::mnu_about_Click);
}

frm_brd::~frm_brd() = default;

ImageControl* frm_brd::Slot(int n) const
{
    return slots_.at(static_cast<std::size_t>(n));
}

const char* frm_brd::LargeFontsNotice()
{
    return "Your video display is set to LARGE FONTS. This application requires a setting of Small Fonts. "
           "Right click on your desktop, select PROPERTIES,then SETTINGS. Change Fonts from Large to Small, "
           "then click on the APPLY button.";
}

void frm_brd::Form_Load()
{
    Metrics& m = *services().metrics;
    SetScaleModePixels();

    const PixelRect r = m.AdjustWindowRect({0, 0, 604, 462}, FrameStyle::Caption, false);
    const int dpiX = m.LogPixelsX();
    SetWidth(static_cast<float>(1440.0 / dpiX * static_cast<std::int32_t>(r.right - r.left + 1)));
    const int dpiY = m.LogPixelsY();
    SetHeight(static_cast<float>(1440.0 / dpiY * static_cast<std::int32_t>(r.bottom - r.top + 1)));

    const QSizeF screen = m.ScreenTwips();
    SetLeft(static_cast<float>((screen.width() - Width()) / 2));
    SetTop(static_cast<float>((screen.height() - Height()) / 2));

    for (int n = 1; n <= kTileCount; ++n)
        Slot(n)->resize(95, 55);
    for (int n = 1; n <= kTileCount; ++n)
        Slot(n)->SetBorderStyle(0);
    for (int n = 1; n <= 5; ++n)
        Slot(n)->move(n == 1 ? 4 : (n - 1) * 95 + (n - 1) * 2 + 4, 4);
    const int rowTops[] = {61, 118, 175, 232};
    for (int row = 0; row < 4; ++row) {
        for (int n = 6 + row * 5; n <= 10 + row * 5; ++n)
            Slot(n)->move(Slot(n - 5)->x(), rowTops[row]);
    }
    Slot(26)->move(Slot(26)->x(), 61);
    Slot(27)->move(Slot(27)->x(), 118);
    Slot(28)->move(Slot(28)->x(), 175);
    for (int n = 26; n <= 28; ++n)
        Slot(n)->move(Slot(25)->x() + 105, Slot(n)->y());

    // Large fonts: only 116 to 125 pixels per inch round to 12 twips a pixel.
    const std::int32_t t = static_cast<std::int32_t>(RoundToInt16(1440.0 / m.DesktopPixelsPerInchX()));
    if (t == 12) {
        services().dialogs->MessageBox(QString::fromLatin1(LargeFontsNotice()), QStringLiteral("Pakta"),
                                       MessageIcon::None);
        services().process->EndProgram();
    }
}

void frm_brd::closeEvent(QCloseEvent* event)
{
    // Closing the board ends the program: every other window goes with it.
    Form::closeEvent(event);
    QApplication::closeAllWindows();
    QApplication::quit();
}

void frm_brd::img_brdarray_Click(std::int16_t Index)
{
    board_.img_brdarray_Click(Index);
    SyncSlots();
}

void frm_brd::mnu_new_Click()
{
    InitNewGame();
}

void frm_brd::mnu_exit_Click()
{
    services().process->EndProgram();
}

void frm_brd::mnu_rules_Click()
{
    game_.AboutMode = 0;
    auto help = LoadForm<frm_help>(game_);
    help->ShowModal();
}

void frm_brd::mnu_example_Click()
{
    auto viewer = LoadForm<ScrollerForm>();
    viewer->ShowModal();
}

void frm_brd::mnu_about_Click()
{
    game_.AboutMode = 1;
    auto help = LoadForm<frm_help>(game_);
    help->ShowModal();
}

void frm_brd::InitNewGame()
{
    board_.InitNewGame(*services().random);
    SyncSlots();
}

void frm_brd::InitDominoLayout()
{
    board_.InitDominoLayout();
    SyncSlots();
}

void frm_brd::TallyTiles(const std::int16_t& First, const std::int16_t& Second)
{
    board_.TallyTiles(First, Second);
}

void frm_brd::GameWin()
{
    board_.GameWin();
}

void frm_brd::ShowPairRefused()
{
    SyncSlots();
    services().dialogs->MessageBox(QString::fromLatin1(kPairRefusedText.data(), kPairRefusedText.size()),
                                   QString::fromLatin1(kPairRefusedCaption.data(), kPairRefusedCaption.size()),
                                   MessageIcon::Information);
}

void frm_brd::ShowWinDialog()
{
    SyncSlots();
    auto win = LoadForm<frm_win>();
    win->ShowModal();
}

QPixmap frm_brd::PictureOf(const SlotPicture& picture) const
{
    switch (picture.kind) {
    case SlotPicture::Kind::None:
        return {};
    case SlotPicture::Kind::Blank:
        return Image(QStringLiteral("img_blank"))->Picture();
    case SlotPicture::Kind::Face:
        break;
    }
    const auto& store = ImageArray(QStringLiteral("img_array%1").arg(picture.store));
    ImageControl* member = store(picture.index);
    return member ? member->Picture() : QPixmap();
}

void frm_brd::SyncSlots()
{
    for (int n = 1; n <= kTileCount; ++n) {
        const SlotControl& want = board_.Slot(n);
        SlotControl& have = shown_[static_cast<std::size_t>(n)];
        if (want == have)
            continue;
        ImageControl* slot = Slot(n);
        if (want.picture != have.picture) {
            // An emptied picture keeps the control's size; a face gives it the face's.
            slot->SetPicture(PictureOf(want.picture));
            slot->setAccessibleName(QStringLiteral("slot %1: %2").arg(n).arg(Describe(want, game_, n)));
        }
        if (want.framed != have.framed)
            slot->SetBorderStyle(want.framed ? 1 : 0);
        if (want.enabled != have.enabled)
            slot->setEnabled(want.enabled);
        if (want.visible != have.visible)
            slot->setVisible(want.visible);
        slot->setAccessibleDescription(StateOf(want));
        have = want;
    }
}

}  // namespace pakta
