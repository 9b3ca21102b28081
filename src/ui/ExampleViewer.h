// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QFrame;
class QLabel;
class QScrollBar;

namespace pakta {

struct SystemServices;

// The example viewer: the picture "SOUND/example.gif" in a sunken frame, scrolled by a vertical
// bar beside it, by the arrow, paging, Home and End keys and by the mouse wheel. Escape or the
// close box closes it.
class ExampleViewer : public QDialog {
    Q_OBJECT
public:
    ExampleViewer(const SystemServices& services, QWidget* parent);

    // Pictures with more pixels than this are refused rather than decoded.
    static constexpr qint64 maxPicturePixels = 16 * 1024 * 1024;
    // The file is read whole before it is decoded; no picture the viewer could show is larger.
    static constexpr qint64 maxPictureFileBytes = 64 * 1024 * 1024;
    // The picture in a regular file, or a null image when it is anything else, not a picture
    // or too big.
    static QImage loadPicture(const QString& path);
    // What the shipped picture shows, in words.
    static QString sampleGameDescription();

    QFrame* frame() const { return frame_; }
    QLabel* picture() const { return picture_; }
    QScrollBar* scrollBar() const { return bar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFrame* frame_ = nullptr;
    QWidget* viewport_ = nullptr;
    QLabel* picture_ = nullptr;
    QScrollBar* bar_ = nullptr;
    bool placed_ = false;
};

}  // namespace pakta
