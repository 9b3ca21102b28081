// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpDialog.h"

#include "pictures/PictureBook.h"
#include "platform/MessageBoxes.h"
#include "platform/DataFiles.h"
#include "platform/SystemServices.h"
#include "platform/UrlOpener.h"
#include "ui/DialogFont.h"
#include "ui/Announcer.h"
#include "ui/HelpText.h"
#include "ui/LinkLabel.h"
#include "ui/PressedAction.h"
#include "ui/WindowPlacement.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pakta {

namespace {

// Where everything sits, in pixels of the client area.
struct Geometry {
    QSize client;
    QRect text, funnel, logo, link, rules, about, ok;
};

constexpr Geometry kGeometry{
    {441, 304},
    {5, 8, 281, 292},
    {308, 25, 109, 138},
    {295, 58, 140, 102},
    {315, 162, 93, 18},
    {300, 214, 127, 23},
    {300, 243, 127, 23},
    {300, 270, 127, 23},
};

constexpr int kPictureBorder = 2;  // the sunken frame around both pictures

QLabel* framedPicture(const QPixmap& picture, QRect at, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(kPictureBorder);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(picture);
    label->setGeometry(at);
    return label;
}

QPushButton* button(const QString& caption, QRect at, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    // No default button: the key that presses a button presses the focused one only.
    b->setAutoDefault(false);
    b->setGeometry(at);
    return b;
}

}  // namespace

QUrl HelpDialog::makerHomePage()
{
    return QUrl(QStringLiteral("https://pakta.example.org/"));
}

HelpDialog::HelpDialog(View view, PictureBook& pictures, const SystemServices& services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services)
{
    setWindowTitle(tr("Pakta Domino Solitaire - Help"));
    setWindowIcon(noIcon());
    setFixedSize(kGeometry.client);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    // Read-only still lets the reader move, select and copy with the keyboard.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setTabChangesFocus(true);
    text_->setGeometry(kGeometry.text);

    funnel_ = framedPicture(pictures.picture(Picture::Funnel), kGeometry.funnel, this);
    logo_ = framedPicture(pictures.picture(Picture::MakerLogo), kGeometry.logo, this);

    link_ = new LinkLabel(makerHomePage().host(), this);
    QFont linkFont = dialogFont(8.25, true);
    linkFont.setUnderline(true);
    link_->setFont(linkFont);
    QPalette blue = link_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link_->setPalette(blue);
    link_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link_->setCursor(pictures.handPointer());
    link_->setGeometry(kGeometry.link);
    link_->installEventFilter(this);
    // Pressed through assistive technology: not while a window of its own (the failure
    // message) is open over the help.
    connect(link_, &LinkLabel::pressRequested, this, [this] {
        runPressedAction(*this, [this] {
            if (link_->isVisible())
                openLink();
        });
    });
    announcer_ = new Announcer(services_.accessibility, this);
    announcer_->setGeometry(kGeometry.client.width() + 10, 0, 100, 20);  // out of view

    rulesButton_ = button(tr("Rules"), kGeometry.rules, this);
    aboutButton_ = button(tr("About"), kGeometry.about, this);
    okButton_ = button(tr("OK"), kGeometry.ok, this);
    for (QPushButton* b : {rulesButton_, aboutButton_, okButton_})
        b->installEventFilter(this);
    connect(rulesButton_, &QPushButton::clicked, this, [this] { showView(View::Rules); });
    connect(aboutButton_, &QPushButton::clicked, this, [this] { showView(View::About); });
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    QWidget::setTabOrder(text_, okButton_);
    QWidget::setTabOrder(okButton_, aboutButton_);
    QWidget::setTabOrder(aboutButton_, rulesButton_);

    showView(view);
    okButton_->setFocus();
    opened_ = true;
}

void HelpDialog::showView(View view)
{
    view_ = view;
    const QString text =
        helpText::read(services_.files.path(view == View::Rules ? QStringLiteral("rules.txt") : QStringLiteral("hwd.txt")));
    // Emptied first: a new wrap mode lays out again whatever the box holds, and the text it holds
    // may be one that only the old mode lays out quickly.
    text_->clear();
    text_->setWordWrapMode(helpText::wrapModeFor(text));
    text_->setPlainText(text);
    funnel_->setVisible(view == View::Rules);
    logo_->setVisible(view == View::About);
    link_->setVisible(view == View::About);
    pressedOnLink_ = false;

    // A screen reader reads the window's name and description as it opens, and the focus starts
    // on OK: both tell which view is shown and what it says, without a hunt for the text box.
    const QString viewName = view == View::Rules ? tr("Rules") : tr("About");
    setAccessibleName(tr("%1: %2").arg(windowTitle(), viewName));
    setAccessibleDescription(text);
    if (opened_)
        announcer_->announce(tr("%1: %2").arg(viewName, text));
}

void HelpDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The style marks the focused control only in a window whose focus last moved by keyboard,
    // and showing a window clears that. The dialog opens with the focus on OK, and the reader
    // must see it there.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
}

void HelpDialog::openLink()
{
    if (!services_.urls.openUrl(makerHomePage()))
        services_.messages.inform(this, tr("Pakta"), tr("oops, unable to link you there"), MessageBoxes::Icon::None);
}

bool HelpDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == link_) {
        // A click is a press and a release on the link without leaving it in between.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressedOnLink_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseMove:
            if (!link_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                pressedOnLink_ = false;
            return true;
        case QEvent::Leave:
        case QEvent::Hide:
            pressedOnLink_ = false;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const bool click =
                pressedOnLink_ && e->button() == Qt::LeftButton && link_->rect().contains(e->position().toPoint());
            pressedOnLink_ = false;
            if (click)
                openLink();
            return true;
        }
        default:
            break;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        // Return and Enter press the focused button, as Space does.
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* b = qobject_cast<QPushButton*>(watched);
        if (b && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            b->animateClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace pakta
