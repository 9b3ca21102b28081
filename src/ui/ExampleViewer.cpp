// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExampleViewer.h"

#include "platform/DataFiles.h"
#include "platform/RegularFile.h"
#include "platform/SystemServices.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QFrame>
#include <QBuffer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace pakta {

namespace {

constexpr QSize kClient{349, 316};
constexpr int kBarWidth = 17;
constexpr int kFrameBorder = 2;
// How far the picture can scroll: the classic scroll range ends at 32768 pixels down.
constexpr int kDeepestScroll = 32768;

}  // namespace

QString ExampleViewer::sampleGameDescription()
{
    return tr("A sample game in four pictures of the board. "
              "1. File, New Game deals all 28 dominoes. Only the lowest tile of each column and the three "
              "tiles at the right are free. "
              "2. A free tile is selected, then a free partner whose pips make 12 with it, and both leave "
              "the board. "
              "3. A cleared column leaves an empty cell at its top. A selected tile is moved into it. "
              "4. The moved tile has uncovered the one above its old place, which is now free.");
}

ExampleViewer::ExampleViewer(const SystemServices& services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Example - Pakta Domino Solitaire"));
    setWindowIcon(noIcon());
    setFixedSize(kClient);

    frame_ = new QFrame(this);
    frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame_->setLineWidth(kFrameBorder);
    viewport_ = new QWidget(frame_);
    picture_ = new QLabel(viewport_);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bar_ = new QScrollBar(Qt::Vertical, this);
    // The keys reach the dialog, which scrolls by the bar's own steps.
    bar_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : {static_cast<QWidget*>(frame_), viewport_, static_cast<QWidget*>(picture_)})
        w->installEventFilter(this);

    const QImage image = loadPicture(services.files.path(QStringLiteral("SOUND/example.gif")));
    if (!image.isNull()) {
        picture_->setPixmap(QPixmap::fromImage(image));
        picture_->resize(image.size());
        // What the picture shows, for a player who cannot see it; read out as the window opens.
        picture_->setAccessibleName(tr("A sample game"));
        picture_->setAccessibleDescription(sampleGameDescription());
        setAccessibleDescription(sampleGameDescription());
    } else {
        // A missing or unreadable picture leaves an empty frame: nothing to scroll.
        picture_->resize(0, 0);
    }

    const int frameHeight = kClient.height() - 2 * kFrameBorder;
    const bool scrolls = picture_->height() > frameHeight;
    const int frameWidth = scrolls ? kClient.width() - kBarWidth : kClient.width();
    frame_->setGeometry(0, 0, frameWidth, kClient.height());
    viewport_->setGeometry(frame_->contentsRect());
    bar_->setGeometry(frameWidth, 0, kBarWidth, kClient.height());
    bar_->setVisible(scrolls);
    bar_->setRange(0, std::clamp(picture_->height() - frameHeight, 0, kDeepestScroll));
    bar_->setPageStep(frameHeight);
    bar_->setSingleStep(qRound(frameHeight / 5.0));
    // The picture follows the thumb while it is dragged, not only at its release.
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { picture_->move(0, -value); });
}

QImage ExampleViewer::loadPicture(const QString& path)
{
    // Only a regular file, read through one non-blocking open: a named pipe would block for
    // ever, even one swapped in after a check.
    std::optional<QByteArray> bytes = readRegularFile(path, maxPictureFileBytes);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    // The header's size is checked before anything is decoded, so a file that claims a huge
    // picture costs nothing; the reader's own limit backs that up for formats that cannot tell
    // their size in advance.
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(maxPicturePixels * 4 / (1024 * 1024)));
    const QSize size = reader.size();
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > maxPicturePixels)
        return {};
    return reader.read();
}

void ExampleViewer::keyPressEvent(QKeyEvent* event)
{
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
    case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
    default: QDialog::keyPressEvent(event); return;
    }
    bar_->triggerAction(action);
    event->accept();
}

bool ExampleViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && watched != bar_) {
        // The wheel over the picture scrolls as it does over the bar.
        QCoreApplication::sendEvent(bar_, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ExampleViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
}

}  // namespace pakta
