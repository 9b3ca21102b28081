#pragma once

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <cstdint>

namespace pakta {

// A lightweight picture holder: shows one picture at its natural size (plus its border),
// never stretched, and reports left clicks. Disabled or hidden, it takes no clicks.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The picture is shared, not copied; an empty pixmap clears it and keeps the size.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    // True when both show the very same picture (not merely equal pixels).
    bool ShowsSamePictureAs(const QPixmap& other) const;

    // 0 = none, 1 = fixed single (a 1-pixel line when flat, a 2-pixel sunken edge in 3-D).
    void SetBorderStyle(int style);
    int BorderStyle() const { return borderStyle_; }
    void SetFlat(bool flat);
    int BorderWidth() const;

    // Draws the keyboard's focus mark, distinct from the border.
    void SetFocusMarkShown(bool shown);
    bool FocusMarkShown() const { return focusMark_; }
    // What assistive technology is told the control does when pressed; the press is a click.
    void Press();
    // Images that take clicks are buttons to assistive technology; the others are graphics.
    void SetActsAsButton(bool on) { actsAsButton_ = on; }
    bool ActsAsButton() const { return actsAsButton_; }

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitToPicture();

    QPixmap picture_;
    int borderStyle_ = 0;
    bool flat_ = true;
    bool pressed_ = false;
    bool focusMark_ = false;
    bool actsAsButton_ = false;
};

// A child window with an optional picture that can hold other controls in its inner area
// and can size itself to its picture.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Where contained controls live: the area inside the border.
    QWidget* Inner() const;
    void SetBorder(bool threeD);
    void SetAutoSize(bool on) { autoSize_ = on; }
    // Loads a picture; a null pixmap clears it. With auto size on, the box takes its size.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    // The height of the inner area, and of the border (outer less inner).
    int ScaleHeight() const;
    int BorderThickness() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Surface;
    Surface* inner_ = nullptr;
    QPixmap picture_;
    bool autoSize_ = false;
};

// Static text; a drag icon may be attached for controls that drag themselves.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void SetTransparent(bool transparent);
    void SetDragIcon(const QCursor& cursor) { dragIcon_ = cursor; hasDragIcon_ = true; }
    const QCursor& DragIcon() const { return dragIcon_; }
    bool HasDragIcon() const { return hasDragIcon_; }

private:
    QCursor dragIcon_;
    bool hasDragIcon_ = false;
};

// A push button that Enter presses as well as Space, as on the classic desktop.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A multi-line text box with a vertical scroll bar.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void SetText(const QString& text);
    QString Text() const { return toPlainText(); }
};

// A vertical scroll bar whose maximum may lie below its minimum: moving the thumb down then
// makes the value smaller. Change fires when the value has changed (arrows, trough, keys,
// end of a thumb drag), Scroll while the thumb is dragged.
class VScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit VScrollBar(QWidget* parent = nullptr);

    void SetMin(std::int16_t min);
    void SetMax(std::int16_t max);
    void SetValue(std::int16_t value);
    void SetSmallChange(std::int16_t step);
    void SetLargeChange(std::int16_t step);
    std::int16_t Min() const { return min_; }
    std::int16_t Max() const { return max_; }
    std::int16_t Value() const;
    std::int16_t SmallChange() const { return smallChange_; }
    std::int16_t LargeChange() const { return largeChange_; }
    QScrollBar* Bar() const { return bar_; }

Q_SIGNALS:
    void Change();
    void Scroll();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyRange();
    int Direction() const { return max_ < min_ ? -1 : 1; }

    QScrollBar* bar_ = nullptr;
    std::int16_t min_ = 0;
    std::int16_t max_ = 32767;
    std::int16_t smallChange_ = 1;
    std::int16_t largeChange_ = 1;
};

}  // namespace pakta
