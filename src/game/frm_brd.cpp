/*
 * Runs the board window over a Board and serves as its BoardHost. Every change starts in board_: a
 * click, key or menu entry calls into it, then SyncSlots copies only the slot fields that differ
 * from shown_ onto the 28 image controls and raises accessibility events for them. The refusal and
 * win callbacks sync and announce themselves while their dialogs are open, and AnnounceClick
 * compares a snapshot taken before each click to describe everything else through the off-screen
 * status label. Arrow keys move a focus mark among the slots that take clicks.
 */
#include "game/frm_brd.h"

#include "example/ScrollerForm.h"
#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "game/Int16Math.h"
#include "game/KeyboardFocus.h"
#include "game/frm_win.h"
#include "help/frm_help.h"
#include "platform/DisplayMetrics.h"
#include "platform/Services.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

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
    // A filler member of a store has no domino and reads as no tile.
    const auto domino = DominoOfStoreMember(slot.picture.store, slot.picture.index);
    if (!domino)
        return QStringLiteral("no tile");
    return QStringLiteral("domino %1-%2").arg(domino->low).arg(domino->high);
}

QString DominoName(const SlotControl& slot)
{
    // Blank and None pictures carry store 0, which no code decodes to, so they read as no tile.
    const auto domino = DominoOfStoreMember(slot.picture.store, slot.picture.index);
    return domino ? QStringLiteral("%1-%2").arg(domino->low).arg(domino->high) : QStringLiteral("no tile");
}

QString StateOf(const SlotControl& slot)
{
    // Hidden outranks framed and framed outranks enabled, so a removed tile reads taken whatever
    // its other flags.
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
    // Member 0 is kept so slots_ lines up with slot numbers, but only 1..28 get a click handler.
    const auto& array = ImageArray(QStringLiteral("img_brdarray"));
    for (int n = 0; n <= kTileCount; ++n)
        slots_[static_cast<std::size_t>(n)] = array(static_cast<std::int16_t>(n));
    for (int n = 1; n <= kTileCount; ++n) {
        // Clicks go through the window's own img_brdarray_Click rather than straight to board_, so
        // syncing and announcing follow each one.
        connect(Slot(n), &ImageControl::Click, this, [this, n] { img_brdarray_Click(static_cast<std::int16_t>(n)); });
        Slot(n)->SetActsAsButton(true);
        Slot(n)->setAccessibleName(QStringLiteral("slot %1: no tile").arg(n));
        // Read from shown_, the record SyncSlots compares against, so the control's description
        // agrees with it from the start.
        Slot(n)->setAccessibleDescription(StateOf(shown_[static_cast<std::size_t>(n)]));
    }
    status_ = new Label(Client());
    status_->setObjectName(QStringLiteral("status"));
    status_->setGeometry(620, 10, 300, 20);  // beyond the board's right edge, out of view
    status_->setAccessibleDescription(QStringLiteral("what the last move did"));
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

    // The 604 by 462 pixel client rectangle is grown to the outer window with a caption frame,
    // then each side is converted to twips: at 96 dpi a rectangle from left -3 to right 606 counts
    // 610 pixels, giving 1440 / 96 * 610 = 9150 twips.
    const PixelRect r = m.AdjustWindowRect({0, 0, 604, 462}, FrameStyle::Caption, false);
    const int dpiX = m.LogPixelsX();
    SetWidth(static_cast<float>(1440.0 / dpiX * static_cast<std::int32_t>(r.right - r.left + 1)));
    const int dpiY = m.LogPixelsY();
    SetHeight(static_cast<float>(1440.0 / dpiY * static_cast<std::int32_t>(r.bottom - r.top + 1)));

    // Centring reads Width and Height, so it has to follow them.
    CentreOnScreen();

    for (int n = 1; n <= kTileCount; ++n)
        Slot(n)->resize(95, 55);
    for (int n = 1; n <= kTileCount; ++n)
        Slot(n)->SetBorderStyle(0);
    // The top row sits 97 pixels apart from x = 4: 4, 101, 198, 295 and 392.
    for (int n = 1; n <= 5; ++n)
        Slot(n)->move(n == 1 ? 4 : (n - 1) * 95 + (n - 1) * 2 + 4, 4);
    const int rowTops[] = {61, 118, 175, 232};
    // Each lower row copies the x of the slot above it, so the rows have to be placed top to
    // bottom.
    for (int row = 0; row < 4; ++row) {
        for (int n = 6 + row * 5; n <= 10 + row * 5; ++n)
            Slot(n)->move(Slot(n - 5)->x(), rowTops[row]);
    }
    // The side column gets its tops first, then x = slot 25's 392 + 105 = 497, which needs slot 25
    // already placed.
    Slot(26)->move(Slot(26)->x(), 61);
    Slot(27)->move(Slot(27)->x(), 118);
    Slot(28)->move(Slot(28)->x(), 175);
    for (int n = 26; n <= 28; ++n)
        Slot(n)->move(Slot(25)->x() + 105, Slot(n)->y());

    if (isLargeFontsSetting(m.DesktopPixelsPerInchX())) {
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
    // A snapshot of every slot before the rules run, for AnnounceClick to compare; the refusal
    // count and winShown_ let it skip what the host callbacks already announced during the click.
    std::array<SlotControl, kTileCount + 1> before{};
    for (int n = 1; n <= kTileCount; ++n)
        before[static_cast<std::size_t>(n)] = board_.Slot(n);
    const int refusalsBefore = refusals_;
    winShown_ = false;
    board_.img_brdarray_Click(Index);
    SyncSlots();
    AnnounceClick(Index, before, refusalsBefore);
    // The rules may have hidden or disabled the focused slot, so the mark is resettled on the
    // nearest free one.
    if (focused_ != 0)
        SetFocusedSlot(SettleFocus(board_, focused_));
}

void frm_brd::mnu_new_Click()
{
    InitNewGame();
    if (focused_ != 0)
        SetFocusedSlot(SettleFocus(board_, focused_));
    Announce(QStringLiteral("New game dealt"));
}

QString frm_brd::LastAnnouncement() const
{
    return status_->text();
}

void frm_brd::Announce(const QString& text)
{
    status_->setText(text);
    QAccessibleEvent changed(status_, QAccessible::NameChanged);
    services().accessibility->Notify(changed);
    QAccessibleEvent alert(status_, QAccessible::Alert);
    services().accessibility->Notify(alert);
}

void frm_brd::AnnounceClick(int index, const std::array<SlotControl, kTileCount + 1>& before, int refusalsBefore)
{
    if (refusals_ != refusalsBefore || winShown_)
        return;  // told as it happened
    const SlotControl& was = before[static_cast<std::size_t>(index)];
    const SlotControl& now = board_.Slot(index);
    // Checked in order: selection dropped, selection made, a tile moved into an empty cell, then a
    // pair taken.
    if (was.framed && !now.framed) {
        Announce(QStringLiteral("Selection dropped: %1").arg(DominoName(was)));
    } else if (!was.framed && now.framed) {
        Announce(QStringLiteral("Selected %1").arg(DominoName(now)));
    } else if (was.picture.IsBlank() && !now.picture.IsBlank()) {
        // Only top-row slots 1..5 ever hold an empty cell, so the index doubles as the column
        // number.
        Announce(QStringLiteral("Moved %1 to the empty cell of column %2").arg(DominoName(now)).arg(index));
    } else if (!was.picture.IsBlank() && was.visible && (!now.visible || now.picture.IsBlank())) {
        QStringList taken;
        for (int n = 1; n <= kTileCount; ++n) {
            const SlotControl& b = before[static_cast<std::size_t>(n)];
            if (n != index && b.framed)
                taken << DominoName(b);
        }
        taken << DominoName(was);
        Announce(QStringLiteral("Pair taken: %1").arg(taken.join(QStringLiteral(" and "))));
    }
}

void frm_brd::SetFocusedSlot(int n)
{
    // The old slot loses its mark unless it is the new one; 0 leaves no slot marked.
    if (focused_ != 0 && focused_ != n)
        Slot(focused_)->SetFocusMarkShown(false);
    focused_ = n;
    if (n == 0)
        return;
    ImageControl* slot = Slot(n);
    slot->SetFocusMarkShown(true);
    slot->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent focus(slot, QAccessible::Focus);
    services().accessibility->Notify(focus);
}

void frm_brd::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        Form::keyPressEvent(event);
        return;
    }
    auto move = [this](FocusMove m) {
        // With no mark yet, the first arrow press only places it, searching from slot 21's centre.
        SetFocusedSlot(focused_ == 0 ? SettleFocus(board_, 0) : MoveFocus(board_, focused_, m));
    };
    switch (event->key()) {
    case Qt::Key_Left: move(FocusMove::Left); break;
    case Qt::Key_Right: move(FocusMove::Right); break;
    case Qt::Key_Up: move(FocusMove::Up); break;
    case Qt::Key_Down: move(FocusMove::Down); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Exactly a click, under a click's conditions.
        if (focused_ != 0 && board_.IsFree(focused_))
            img_brdarray_Click(static_cast<std::int16_t>(focused_));
        break;
    case Qt::Key_Escape:
        // Drops a selection the way clicking the framed tile does.
        if (game_.TileSelected == 1) {
            for (int n = 1; n <= kTileCount; ++n) {
                // The framed tile has to take clicks for the cancel branch to run; at most one
                // slot is framed at a time.
                if (board_.Slot(n).framed && board_.IsFree(n)) {
                    img_brdarray_Click(static_cast<std::int16_t>(n));
                    break;
                }
            }
        }
        break;
    default:
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
}

void frm_brd::mnu_exit_Click()
{
    services().process->EndProgram();
}

void frm_brd::mnu_rules_Click()
{
    // Set before LoadForm, so the help window sees it from its load handler onward.
    game_.AboutMode = 0;
    auto help = LoadForm<frm_help>(game_);
    // ShowModal returns once the window is unloaded, and the unique_ptr then destroys it.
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
    // Changes only game fields and may raise the refusal, which syncs itself, so no SyncSlots
    // follows.
    board_.TallyTiles(First, Second);
}

void frm_brd::GameWin()
{
    board_.GameWin();
}

void frm_brd::ShowPairRefused()
{
    // Synced before the modal box so the board behind it shows the pair as offered; refusals_
    // tells AnnounceClick that the refusal was already announced.
    SyncSlots();
    ++refusals_;
    Announce(QString::fromLatin1(kPairRefusedText.data(), kPairRefusedText.size()));
    services().dialogs->MessageBox(QString::fromLatin1(kPairRefusedText.data(), kPairRefusedText.size()),
                                   QString::fromLatin1(kPairRefusedCaption.data(), kPairRefusedCaption.size()),
                                   MessageIcon::Information);
}

void frm_brd::ShowWinDialog()
{
    // The cleared board shows before the modal win window opens; winShown_ keeps AnnounceClick
    // from adding a pair announcement after it.
    SyncSlots();
    winShown_ = true;
    Announce(QStringLiteral("Board cleared: you have won"));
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
    // A face takes the picture of its store's control array member, so store 2 index 3 reads
    // img_array2 member 3; a missing member gives a null pixmap.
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
        // Framing, enabled and visibility changes collect in one state set and go out as a single
        // state-change event after shown_ is updated.
        QAccessible::State changed;
        if (want.picture != have.picture) {
            // An emptied picture keeps the control's size; a face gives it the face's.
            slot->SetPicture(PictureOf(want.picture));
            slot->setAccessibleName(QStringLiteral("slot %1: %2").arg(n).arg(Describe(want, game_, n)));
            QAccessibleEvent renamed(slot, QAccessible::NameChanged);
            services().accessibility->Notify(renamed);
        }
        if (want.framed != have.framed) {
            slot->SetBorderStyle(want.framed ? 1 : 0);
            changed.selected = true;
        }
        if (want.enabled != have.enabled) {
            slot->setEnabled(want.enabled);
            changed.disabled = true;
        }
        if (want.visible != have.visible) {
            slot->setVisible(want.visible);
            changed.invisible = true;
        }
        slot->setAccessibleDescription(StateOf(want));
        have = want;
        if (changed.selected || changed.disabled || changed.invisible) {
            QAccessibleStateChangeEvent event(slot, changed);
            services().accessibility->Notify(event);
        }
    }
}

}  // namespace pakta
