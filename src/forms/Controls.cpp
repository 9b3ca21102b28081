/*
 * Wraps Qt widgets so they behave as the forms code expects. An image control sizes itself to its
 * picture plus its border, and emits Click either after a left press and release inside it or
 * through Press. An accessibility factory, installed when the first image control is built,
 * presents these images to assistive technology as buttons or graphics. The picture box paints on
 * an inner surface kept on its contents rectangle, so any frame change or resize must place that
 * surface again. The scroll bar keeps a 16-bit minimum and maximum, which may run downward, and
 * maps them onto Qt's ascending range starting at 0.
 */
#include "forms/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>
#include <cstdlib>

namespace pakta {

// ImageControl --------------------------------------------------------------------------

namespace {

// How assistive technology sees an image that takes clicks: a button whose name says what it
// shows, selected while it carries its border, unavailable while disabled.
class ImageAccessible : public QAccessibleWidget {
public:
    // The role is taken from ActsAsButton when the interface is built.
    explicit ImageAccessible(ImageControl* image)
        : QAccessibleWidget(image, image->ActsAsButton() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* image = static_cast<const ImageControl*>(widget());
        // Controls parked beyond the client area's edges are never seen.
        if (image->parentWidget() && !image->parentWidget()->rect().intersects(image->geometry()))
            s.invisible = s.offscreen = true;
        if (!image->ActsAsButton())
            return s;
        s.focusable = image->isEnabled() && !image->isHidden();
        s.selectable = true;
        // Selected follows the border: style 0 draws none (see BorderWidth).
        s.selected = image->BorderStyle() == 1;
        s.focused = image->FocusMarkShown();
        return s;
    }

    QStringList actionNames() const override
    {
        // Images that are not buttons offer no action at all.
        return static_cast<const ImageControl*>(widget())->ActsAsButton() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        // Press still refuses disabled or hidden controls, so the action emits nothing for them.
        if (name == pressAction() && static_cast<ImageControl*>(widget())->ActsAsButton())
            static_cast<ImageControl*>(widget())->Press();
    }
};

QAccessibleInterface* ImageAccessibleFactory(const QString& className, QObject* object)
{
    // The class name carries the namespace; returning nullptr leaves every other class to the
    // other factories or to the default.
    if (className == QLatin1String("pakta::ImageControl") && object->isWidgetType())
        return new ImageAccessible(static_cast<ImageControl*>(object));
    return nullptr;
}

}  // namespace

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent)
{
    // The static initialiser installs the factory exactly once per process, on the first control
    // constructed.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ImageAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Left non-opaque, so what lies under the control shows where no picture is painted.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageControl::SetFocusMarkShown(bool shown)
{
    focusMark_ = shown;
    update();
}

void ImageControl::Press()
{
    // This path checks enabled and hidden itself because it does not come through a mouse event,
    // for example when called from doAction.
    if (isEnabled() && !isHidden())
        Q_EMIT Click();
}

void ImageControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ImageControl::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    FitToPicture();
    update();
}

bool ImageControl::ShowsSamePictureAs(const QPixmap& other) const
{
    // Pixmaps that share their data share a cache key; two null pixmaps never count as the same
    // picture.
    return !picture_.isNull() && !other.isNull() && picture_.cacheKey() == other.cacheKey();
}

void ImageControl::SetBorderStyle(int style)
{
    // An unchanged style skips the resize and the repaint.
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    FitToPicture();
    update();
}

void ImageControl::SetFlat(bool flat)
{
    flat_ = flat;
    FitToPicture();
    update();
}

int ImageControl::BorderWidth() const
{
    if (borderStyle_ == 0)
        return 0;
    return flat_ ? 1 : 2;
}

void ImageControl::FitToPicture()
{
    // Never stretched: a picture gives the control its size, its border adds to it.
    if (picture_.isNull())
        return;
    const QSize natural = picture_.deviceIndependentSize().toSize();
    const int b = BorderWidth();
    // Example: a 32×48 picture gives 34×50 with a flat border and 36×52 with a raised one.
    resize(natural + QSize(2 * b, 2 * b));
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int b = BorderWidth();
    if (!picture_.isNull())
        p.drawPixmap(b, b, picture_);
    if (FocusMarkShown()) {
        // A dashed ring inside the picture, in a colour the faces and the board do not use,
        // so that it never reads as the selection border.
        QPen pen(QColor(0, 120, 255), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // For b = 2 on a 40×40 control, the ring's rectangle runs from 5 to 33 on each axis, clear
        // of the border.
        p.drawRect(rect().adjusted(b + 3, b + 3, -b - 4, -b - 4));
    }
    if (b == 0)
        return;
    if (flat_) {
        p.setPen(palette().color(QPalette::WindowText));
        // The -1 keeps the one-pixel outline inside the widget, because drawRect's pen reaches the
        // right and bottom edge.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        // The 2-pixel sunken panel matches the width of 2 that BorderWidth gives a border that is
        // not flat.
        qDrawShadePanel(&p, rect(), palette(), true, 2);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other button clears it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must be the left button and fall inside the control, so dragging off before
    // letting go cancels the click; pressed_ is cleared either way.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT Click();
}

// PictureBox ----------------------------------------------------------------------------

class PictureBox::Surface : public QWidget {
public:
    explicit Surface(PictureBox* box)
        : QWidget(box), box_(box)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (box_->picture_.isNull())
            return;
        QPainter p(this);
        // The surface covers the contents rectangle, so drawing at 0,0 places the picture just
        // inside the frame.
        p.drawPixmap(0, 0, box_->picture_);
    }

private:
    PictureBox* box_;
};

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent), inner_(new Surface(this))
{
    SetBorder(true);
}

void PictureBox::SetBorder(bool threeD)
{
    if (threeD) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setLineWidth(0);
    }
    // The frame width changes with the style, so the surface is placed again on the new contents
    // rectangle.
    inner_->setGeometry(contentsRect());
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) {
        const int b = frameWidth();
        // Example: a 100×80 picture in a 2-pixel sunken panel makes the box 104×84.
        resize(picture_.deviceIndependentSize().toSize() + QSize(2 * b, 2 * b));
    }
    inner_->update();
}

QWidget* PictureBox::Inner() const
{
    return inner_;
}

int PictureBox::ScaleHeight() const
{
    return contentsRect().height();
}

int PictureBox::BorderThickness() const
{
    // Example: a box 84 high with contents 80 high has a border of 4, counting top and bottom
    // together.
    return height() - ScaleHeight();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    inner_->setGeometry(contentsRect());
}

// Label ---------------------------------------------------------------------------------

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    SetTransparent(false);
}

void Label::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
}

// Button --------------------------------------------------------------------------------

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    // Not auto-default, so the button does not become the dialog's default when it takes focus.
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Plain Return or Enter clicks with the visible press of animateClick; keys with modifiers go
    // to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// TextBox -------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves focus on instead of typing a tab character.
    setTabChangesFocus(true);
}

void TextBox::SetText(const QString& text)
{
    setPlainText(text);
}

// VScrollBar ----------------------------------------------------------------------------

VScrollBar::VScrollBar(QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(Qt::Vertical, this))
{
    bar_->setTracking(true);
    ApplyRange();
    connect(bar_, &QScrollBar::valueChanged, this, [this] {
        // A move while the thumb is dragged emits Scroll; a move from keys, the track or SetValue
        // emits Change, and releasing the thumb emits one more Change.
        if (bar_->isSliderDown())
            Q_EMIT Scroll();
        else
            Q_EMIT Change();
    });
    connect(bar_, &QScrollBar::sliderReleased, this, [this] { Q_EMIT Change(); });
}

void VScrollBar::ApplyRange()
{
    // Changing the range can clamp the current value; the blocker keeps that from emitting Scroll
    // or Change.
    const QSignalBlocker block(bar_);
    // The Qt range always starts at 0 and spans the distance between min and max, whichever of the
    // two is larger. Example: min 0 and max -700 give 0..700.
    bar_->setRange(0, std::abs(static_cast<int>(max_) - static_cast<int>(min_)));
    bar_->setSingleStep(smallChange_);
    bar_->setPageStep(largeChange_);
}

void VScrollBar::SetMin(std::int16_t min)
{
    min_ = min;
    ApplyRange();
}

void VScrollBar::SetMax(std::int16_t max)
{
    max_ = max;
    ApplyRange();
}

void VScrollBar::SetValue(std::int16_t value)
{
    const int offset = (static_cast<int>(value) - min_) * Direction();
    // The offset is clamped to Qt's range, so a value beyond either end lands on that end.
    bar_->setValue(std::clamp(offset, bar_->minimum(), bar_->maximum()));
}

std::int16_t VScrollBar::Value() const
{
    // The inverse of the mapping in SetValue.
    return static_cast<std::int16_t>(min_ + Direction() * bar_->value());
}

void VScrollBar::SetSmallChange(std::int16_t step)
{
    // The step is stored as well, so that ApplyRange applies it again.
    smallChange_ = step;
    bar_->setSingleStep(step);
}

void VScrollBar::SetLargeChange(std::int16_t step)
{
    largeChange_ = step;
    bar_->setPageStep(step);
}

void VScrollBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The Qt bar fills the wrapper, so the wrapper's geometry sizes the visible bar.
    bar_->setGeometry(rect());
}

}  // namespace pakta
