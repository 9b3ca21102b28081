// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

namespace pakta {

// One tile slot of the board: shows its picture at its natural size, never stretched, a thin
// single-line frame while its tile is selected, and the keyboard's focus mark. To assistive
// technology it is a button whose name says what it shows.
class SlotWidget : public QWidget {
    Q_OBJECT
public:
    SlotWidget(int number, QWidget* parent);

    int number() const { return number_; }

    // The picture is shared, not copied; a null pixmap shows nothing and keeps the size.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setFramed(bool framed);
    bool isFramed() const { return framed_; }
    void setFocusMarkShown(bool shown);
    bool focusMarkShown() const { return focusMark_; }

Q_SIGNALS:
    // A left click released over the slot.
    void clicked();
    // Assistive technology's "Press" action; the board decides whether and when it clicks.
    void pressRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToPicture();

    int number_;
    QPixmap picture_;
    bool framed_ = false;
    bool focusMark_ = false;
    bool pressed_ = false;
};

}  // namespace pakta
