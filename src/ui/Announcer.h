// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace pakta {

class AccessibilityBridge;

// Speaks to assistive technology what just happened, and shows nothing.
//
// To AT-SPI it is a notification whose name is the last message: screen readers (Orca among
// them) read a notification out when it is shown, while Qt's name-change events carry no text
// and a label's changes are not read at all. Each message is told as the notification shown
// anew; the widget itself stays hidden.
class Announcer : public QWidget {
    Q_OBJECT
public:
    Announcer(AccessibilityBridge& accessibility, QWidget* parent);

    void announce(const QString& text);
    // The same a little later: after a change to many objects at once, which screen readers
    // take for a flood and in which they drop notifications. A message before then replaces it.
    void announceSoon(const QString& text);
    // Keeps the text as the last message without reading it out, for a message that a window
    // opening with the same words is about to speak itself.
    void record(const QString& text);
    QString text() const { return accessibleName(); }

private:
    void tellShown();

    AccessibilityBridge& accessibility_;
    QTimer soon_;
};

}  // namespace pakta
