// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SlotWidget.h"

#include "ui/BoardLayout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace pakta {

namespace {

constexpr int kFrameWidth = 1;

class SlotAccessible : public QAccessibleWidget {
public:
    explicit SlotAccessible(SlotWidget* slot)
        : QAccessibleWidget(slot, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* slot = static_cast<const SlotWidget*>(widget());
        s.focusable = slot->isEnabled() && !slot->isHidden();
        // The selection is a pressed toggle: Qt's bridge passes on changes of "checked" only.
        s.checkable = true;
        s.checked = slot->isFramed();
        s.selectable = true;
        s.selected = slot->isFramed();
        s.focused = slot->focusMarkShown();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        auto* slot = static_cast<SlotWidget*>(widget());
        if (name == pressAction() && slot->isEnabled() && !slot->isHidden())
            Q_EMIT slot->pressRequested();
    }
};

QAccessibleInterface* slotAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("pakta::SlotWidget") && object->isWidgetType())
        return new SlotAccessible(static_cast<SlotWidget*>(object));
    return nullptr;
}

}  // namespace

SlotWidget::SlotWidget(int number, QWidget* parent)
    : QWidget(parent), number_(number)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(slotAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setGeometry(boardLayout::slotRect(number));
}

void SlotWidget::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    fitToPicture();
    update();
}

void SlotWidget::setFramed(bool framed)
{
    if (framed_ == framed)
        return;
    framed_ = framed;
    fitToPicture();
    // The frame reaches one pixel into the neighbours' cells: drawn above them it shows whole.
    if (framed_)
        raise();
    update();
}

void SlotWidget::setFocusMarkShown(bool shown)
{
    if (focusMark_ == shown)
        return;
    focusMark_ = shown;
    update();
}

void SlotWidget::fitToPicture()
{
    // A picture gives the slot its size and the frame adds to it; an empty slot keeps its size.
    if (picture_.isNull())
        return;
    const int b = framed_ ? kFrameWidth : 0;
    resize(picture_.deviceIndependentSize().toSize() + QSize(2 * b, 2 * b));
}

void SlotWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int b = framed_ ? kFrameWidth : 0;
    if (!picture_.isNull())
        p.drawPixmap(b, b, picture_);
    if (focusMark_) {
        // A dashed ring inside the picture, in a colour the faces and the board do not use, so
        // that it never reads as the selection frame.
        p.setPen(QPen(QColor(0, 120, 255), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(b + 3, b + 3, -b - 4, -b - 4));
    }
    if (framed_) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SlotWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SlotWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

}  // namespace pakta
