// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace pakta {

QFont QtMessageBoxes::titleFont()
{
    QFont font(QStringLiteral("Sans Serif"), 12, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int QtMessageBoxes::minimumWidthForCaption(const QString& caption)
{
    const QFontMetrics metrics(titleFont());
    // A title bar holds a window icon and up to three buttons (minimise, maximise, close), each
    // about a line high plus padding, and a frame on both sides.
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + 4 * button + 24;
}

void QtMessageBoxes::inform(QWidget* parent, const QString& caption, const QString& text, Icon icon)
{
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, parent);
    // A box of fixed size offers nothing to maximise, whatever the platform's default buttons.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    // QMessageBox fixes its own size from its layout and leaves only 50 pixels beside the caption
    // for the frame, so short texts cut long captions. A spacer across the layout widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = minimumWidthForCaption(caption);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

}  // namespace pakta
