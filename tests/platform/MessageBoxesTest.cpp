// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using pakta::MessageBoxes;
using pakta::QtMessageBoxes;

// Runs `check` on the modal box once it is shown, then closes it with its OK button.
void whenShown(std::function<void(QMessageBox&)> check)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [check, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            QTimer::singleShot(20, *poll);
            return;
        }
        check(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
        *poll = nullptr;  // breaks the cycle
    };
    QTimer::singleShot(0, *poll);
}

TEST(QtMessageBoxes, ShowsOneOkButtonAndTheIconAskedForOverItsParent)
{
    struct Case {
        MessageBoxes::Icon icon;
        QMessageBox::Icon shown;
    };
    for (const Case c : {Case{MessageBoxes::Icon::None, QMessageBox::NoIcon},
                         Case{MessageBoxes::Icon::Information, QMessageBox::Information}}) {
        QWidget parent;
        parent.show();
        bool checked = false;
        whenShown([&](QMessageBox& box) {
            EXPECT_TRUE(box.isModal());
            EXPECT_EQ(box.parentWidget(), &parent);
            EXPECT_EQ(box.icon(), c.shown);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box.buttons().size(), 1);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Pakta Domino Solitaire"));
            EXPECT_EQ(box.text(), QStringLiteral("Dominoes do not total 12"));
            EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint) << "nothing to maximise";
            EXPECT_EQ(box.minimumSize(), box.maximumSize());
            checked = true;
        });
        QtMessageBoxes().inform(&parent, QStringLiteral("Pakta Domino Solitaire"),
                                QStringLiteral("Dominoes do not total 12"), c.icon);
        EXPECT_TRUE(checked);
    }
}

// A short text used to make the box narrower than its caption, and window managers such as
// openbox then cut the caption in the middle.
TEST(QtMessageBoxes, IsWideEnoughForItsWholeCaption)
{
    const QString captions[] = {
        QStringLiteral("Pakta Domino Solitaire"),
        QStringLiteral("A caption far longer than any text the box will ever hold below it"),
    };
    for (const QString& caption : captions) {
        for (const QString& text : {QStringLiteral("Dominoes do not total 12"), QStringLiteral("!")}) {
            bool checked = false;
            whenShown([&](QMessageBox& box) {
                const int wanted = QtMessageBoxes::minimumWidthForCaption(caption);
                EXPECT_GE(box.width(), wanted) << caption.toStdString() << " / " << text.toStdString();
                // The measure leaves room beyond the caption in a title font as large as any
                // window manager's default, not in the box's own small dialog font.
                const QFont title = QtMessageBoxes::titleFont();
                EXPECT_GE(title.pointSizeF(), 12);
                EXPECT_TRUE(title.bold());
                EXPECT_GE(wanted, QFontMetrics(title).horizontalAdvance(caption) + 4 * QFontMetrics(title).height());
                checked = true;
            });
            QtMessageBoxes().inform(nullptr, caption, text, MessageBoxes::Icon::None);
            EXPECT_TRUE(checked);
        }
    }
}

}  // namespace
