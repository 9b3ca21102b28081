// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WinDialog.h"

#include "pictures/PictureBook.h"
#include "platform/DataFiles.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemServices.h"
#include "ui/BoardLayout.h"
#include "ui/DialogFont.h"
#include "ui/WindowPlacement.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace pakta {

WinDialog::WinDialog(PictureBook& pictures, const SystemServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      picture_(pictures.picture(Picture::WellDone)),
      services_(services),
      label_(new QLabel(tr("You have solved the Dunvo Puzzle."), this)),
      ok_(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("Dunvo Puzzle"));
    setModal(true);
    setFixedSize(boardLayout::kWinDialogSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    setAutoFillBackground(true);

    // White on the picture's white field; only its top lines lie inside the dialog. The button,
    // created after it, lies above it and hides what it covers.
    label_->setGeometry(boardLayout::kWinLabel);
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_->setWordWrap(true);
    label_->setFont(dialogFont(12, true));
    QPalette white = label_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(white);

    ok_->setGeometry(boardLayout::kWinOkButton);
    ok_->raise();
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    centreOnScreen(*this);
}

void WinDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void WinDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (applauded_)
        return;
    applauded_ = true;
    // In the background; a missing or unplayable file is silence.
    services_.sound.play(services_.files.path(QStringLiteral("SOUND/APPLAUS.WAV")));
}

}  // namespace pakta
