// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardWindow.h"

#include "pictures/PictureBook.h"
#include "platform/AccessibilityBridge.h"
#include "platform/DisplayMetrics.h"
#include "platform/MessageBoxes.h"
#include "platform/SystemServices.h"
#include "rules/Game.h"
#include "rules/PlayLeft.h"
#include "rules/RandomSource.h"
#include "ui/Announcer.h"
#include "ui/BoardLayout.h"
#include "ui/ExampleViewer.h"
#include "ui/HelpDialog.h"
#include "ui/KeyboardFocus.h"
#include "ui/MenuAltGuard.h"
#include "ui/PressedAction.h"
#include "ui/SlotWidget.h"
#include "ui/WinDialog.h"
#include "ui/WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <functional>
#include <utility>

namespace pakta {

// The board below the menu bar: the window background colour with the board picture unscaled
// at its top-left corner. A picture drawn for another ratio than the window's (the window went
// to another screen) asks for the pictures to be drawn again.
class BoardArea : public QWidget {
public:
    BoardArea(QPixmap picture, std::function<void()> ratioChanged, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)), ratioChanged_(std::move(ratioChanged))
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
        setPalette(pal);
        setAutoFillBackground(true);
        setFixedSize(boardLayout::kBoardSize);
    }

    void setPicture(QPixmap picture)
    {
        picture_ = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(boardLayout::kBoardPicture.topLeft(), picture_);
        if (picture_.devicePixelRatio() != devicePixelRatioF())
            QMetaObject::invokeMethod(this, ratioChanged_, Qt::QueuedConnection);
    }

private:
    QPixmap picture_;
    std::function<void()> ratioChanged_;
};

namespace {

QString dominoName(std::optional<Domino> domino)
{
    return domino ? QStringLiteral("%1-%2").arg(domino->low).arg(domino->high) : QStringLiteral("no tile");
}

QString dominoName(const Slot& slot)
{
    return dominoName(slot.holdsTile() ? std::optional(slot.domino) : std::nullopt);
}

}  // namespace

BoardWindow::BoardWindow(PictureBook& pictures, const SystemServices& services, QWidget* parent)
    : QMainWindow(parent), pictures_(pictures), services_(services), game_(std::make_unique<Game>())
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Pakta Domino Solitaire"));
    setWindowIcon(PictureBook::crownIcon());
    buildMenus();
    new MenuAltGuard(this);

    auto* board = new BoardArea(pictures_.picture(Picture::Board), [this] { redrawPictures(); }, this);
    boardArea_ = board;
    setCentralWidget(board);
    for (int n = 1; n <= kSlotCount; ++n) {
        auto* slot = new SlotWidget(n, board);
        slots_[static_cast<std::size_t>(n - 1)] = slot;
        connect(slot, &SlotWidget::clicked, this, [this, n] { clickSlot(n); });
        connect(slot, &SlotWidget::pressRequested, this, [this, n] { pressSlot(n); });
    }
    announcer_ = new Announcer(services_.accessibility, board);
    announcer_->setObjectName(QStringLiteral("status"));
    announcer_->setGeometry(620, 10, 300, 20);  // beyond the board's right edge, out of view
    announcer_->record(tr("No game dealt yet: choose New Game from the File menu"));
    syncAllSlots();

    setFixedSize(boardLayout::kClientSize);
    centreOnScreen(*this);
    // Every modal window the board opens, message boxes included, passes through here.
    qApp->installEventFilter(this);
    redrawPictures();
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    bar->setFixedHeight(boardLayout::kMenuBarHeight);

    // An entry may be pressed through assistive technology, which waits for the press to
    // return: the command runs after that, as a click on a slot does.
    auto entry = [this](QMenu* menu, const QString& caption, std::function<void()> command) {
        connect(menu->addAction(caption), &QAction::triggered, this, [this, command] { runPressedAction(*this, command); });
    };
    QMenu* file = bar->addMenu(tr("&File"));
    entry(file, tr("&New Game"), [this] { newGame(); });
    file->addSeparator();
    entry(file, tr("E&xit"), [this] { close(); });

    QMenu* help = bar->addMenu(tr("&Help"));
    entry(help, tr("&Rules"), [this] { openHelp(HelpDialog::View::Rules); });
    help->addSeparator();
    entry(help, tr("&Example"), [this] { openExample(); });
    help->addSeparator();
    entry(help, tr("&About..."), [this] { openHelp(HelpDialog::View::About); });
}

bool BoardWindow::refuseLargeFonts(const SystemServices& services)
{
    if (!isLargeFontsSetting(services.metrics.desktopDotsPerInch()))
        return false;
    services.messages.inform(nullptr, tr("Pakta"), largeFontsNotice(), MessageBoxes::Icon::None);
    return true;
}

QString BoardWindow::largeFontsNotice()
{
    return tr("Your video display is set to LARGE FONTS. This application requires a setting of Small Fonts. "
              "Right click on your desktop, select PROPERTIES,then SETTINGS. Change Fonts from Large to Small, "
              "then click on the APPLY button.");
}

SlotWidget* BoardWindow::slotWidget(int n) const
{
    return slots_.at(static_cast<std::size_t>(n - 1));
}

void BoardWindow::openHelp(HelpDialog::View view)
{
    HelpDialog help(view, pictures_, services_, this);
    help.exec();
}

void BoardWindow::openExample()
{
    ExampleViewer viewer(services_, this);
    viewer.exec();
}

void BoardWindow::newGame()
{
    game_->newGame(dealNewGame(services_.random));
    syncAllSlots();
    // The mark goes onto the board at once, so that a player on the keyboard or with a screen
    // reader starts from a tile that takes clicks.
    setFocusedSlot(settleFocus(*game_, focused_));
    // A deal changes every slot at once, and a screen reader drops a notification that comes
    // amid such a flood of changes: it is read out once the reader has caught up.
    announcer_->announceSoon(withPlayLeft(tr("New game dealt. On %1").arg(slotWidget(focused_)->accessibleName())));
}

void BoardWindow::clickSlot(int n)
{
    if (!isSlot(n) || !game_->slot(n).free)
        return;
    const Outcome outcome = game_->click(n);
    if (outcome.kind == Outcome::Kind::Nothing)
        return;
    showOutcome(outcome);
}

void BoardWindow::pressSlot(int n)
{
    runPressedAction(*this, [this, n] { clickSlot(n); });
}

void BoardWindow::showOutcome(const Outcome& outcome)
{
    using Kind = Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Nothing:
        return;
    case Kind::Selected:
        syncSlot(outcome.first);
        announce(tr("Selected %1").arg(dominoName(outcome.firstDomino)));
        return;
    case Kind::Deselected:
        syncSlot(outcome.first);
        announce(tr("Selection dropped: %1").arg(dominoName(outcome.firstDomino)));
        return;
    case Kind::PairRefused: {
        // The selected tile keeps its frame while the message is up, and loses it once it closes.
        // The box reads itself out as it opens; it is the last word until it closes.
        const QString text = tr("Dominoes do not total 12");
        announcer_->record(text);
        services_.messages.inform(this, tr("Pakta Domino Solitaire"), text, MessageBoxes::Icon::Information);
        syncSlot(outcome.first);
        syncSlot(outcome.second);
        return;
    }
    case Kind::Moved:
    case Kind::PairTaken:
        break;
    }
    for (int n : {outcome.first, outcome.second})
        syncSlot(n);
    for (int n : outcome.uncovered) {
        if (n != 0)
            syncSlot(n);
    }
    if (game_->won()) {
        showWinDialog();
        settleFocusMark();
        return;
    }
    QString text = outcome.kind == Kind::Moved
                       ? tr("Moved %1 to the empty cell of column %2")
                             .arg(dominoName(outcome.firstDomino))
                             .arg(columnOf(outcome.second) + 1)
                       : tr("Pair taken: %1 and %2").arg(dominoName(outcome.firstDomino), dominoName(outcome.secondDomino));
    // Where the mark lands is part of the news: a screen reader reads this message last.
    const int was = focused_;
    settleFocusMark();
    if (focused_ != was)
        text = tr("%1. On %2").arg(text, slotWidget(focused_)->accessibleName());
    announce(withPlayLeft(text));
}

QString BoardWindow::withPlayLeft(const QString& text) const
{
    return anyPlayLeft(*game_) ? text : tr("%1. No pair and no useful move left").arg(text);
}

void BoardWindow::showWinDialog()
{
    // The dialog reads itself out as it opens.
    announcer_->record(tr("Board cleared: you have won"));
    WinDialog dialog(pictures_, services_, this);
    dialog.exec();
}

void BoardWindow::syncAllSlots()
{
    for (int n = 1; n <= kSlotCount; ++n)
        syncSlot(n);
}

void BoardWindow::syncSlot(int n)
{
    const Slot& slot = game_->slot(n);
    SlotWidget* widget = slotWidget(n);
    const bool dealt = game_->isDealt();
    // Before the first deal every slot is bare yet takes clicks; afterwards a taken tile's slot
    // is gone from the board.
    const bool visible = !dealt || slot.content != Slot::Content::Nothing;
    QPixmap picture;
    QString shows = tr("no game dealt");
    if (dealt && slot.holdsTile()) {
        picture = pictures_.tileFace(slot.domino);
        shows = tr("domino %1").arg(dominoName(slot));
    } else if (dealt && slot.isEmptyCell()) {
        picture = pictures_.picture(Picture::EmptyCell);
        shows = tr("empty cell");
    } else if (dealt) {
        shows = tr("no tile");
    }
    if (visible &&
        (widget->picture().cacheKey() != picture.cacheKey() || widget->picture().isNull() != picture.isNull()))
        widget->setPicture(picture);
    // Named even when taken and gone, so that nothing reads a domino that has left the board.
    const QString name = tr("slot %1: %2").arg(n).arg(shows);
    // Qt tells assistive technology of each change itself; a deal changes many slots at once,
    // so nothing is set, and told, twice.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
    const bool selectionChanged = widget->isFramed() != slot.selected;
    if (selectionChanged)
        widget->setFramed(slot.selected);
    if (widget->isEnabled() != slot.free)
        widget->setEnabled(slot.free);
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
    QString state;
    if (!dealt)
        state = slot.selected ? tr("selected, no game dealt") : tr("no game dealt");
    else if (!visible)
        state = tr("taken");
    else if (slot.selected)
        state = tr("selected");
    else
        state = slot.free ? tr("free") : tr("covered");
    if (widget->accessibleDescription() != state)
        widget->setAccessibleDescription(state);
    // Qt tells of the enabled and shown states itself; the selection is ours to tell, as
    // "checked": the state Qt's AT-SPI bridge passes on, which screen readers present on the
    // focused slot.
    if (selectionChanged) {
        QAccessible::State checked;
        checked.checked = checked.selected = true;
        QAccessibleStateChangeEvent event(widget, checked);
        services_.accessibility.notify(event);
    }
}

QString BoardWindow::lastAnnouncement() const
{
    return announcer_->text();
}

void BoardWindow::announce(const QString& text)
{
    announcer_->announce(text);
}

void BoardWindow::settleFocusMark()
{
    if (focused_ != 0)
        setFocusedSlot(settleFocus(*game_, focused_));
}

void BoardWindow::setFocusedSlot(int n)
{
    if (n == focused_)
        return;
    if (focused_ != 0)
        slotWidget(focused_)->setFocusMarkShown(false);
    focused_ = n;
    if (n == 0)
        return;
    SlotWidget* slot = slotWidget(n);
    slot->setFocusMarkShown(true);
    slot->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent focus(slot, QAccessible::Focus);
    services_.accessibility.notify(focus);
}

void BoardWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    auto move = [this](FocusMove m) {
        setFocusedSlot(focused_ == 0 ? settleFocus(*game_, 0) : moveFocus(*game_, focused_, m));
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
        if (focused_ != 0)
            clickSlot(focused_);
        break;
    case Qt::Key_Escape:
        // Drops the selection the way clicking the selected tile does.
        if (const auto selected = game_->selection())
            clickSlot(*selected);
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // A modal window that was minimised or pushed behind comes back with the board, which
    // would otherwise sit there taking no input.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == this)
        return;
    if (modal->isMinimized())
        modal->showNormal();
    modal->raise();
    modal->activateWindow();
}

void BoardWindow::redrawPictures()
{
    // Compared with the ratio last asked for, not the book's: the book may draw at another.
    const qreal ratio = devicePixelRatioF();
    if (ratio == picturesRatio_)
        return;
    picturesRatio_ = ratio;
    pictures_.setDevicePixelRatio(ratio);
    boardArea_->setPicture(pictures_.picture(Picture::Board));
    syncAllSlots();
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A modal window over the board is never left minimised: some window managers (metacity)
    // minimise it, give it no taskbar entry and never activate the board again, which would
    // leave the board shown but dead. It comes straight back instead.
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType() && watched != this) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal() && window->isMinimized()) {
            QMetaObject::invokeMethod(
                window,
                [window] {
                    window->showNormal();
                    window->raise();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

}  // namespace pakta
