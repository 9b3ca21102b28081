// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>

namespace pakta {

// Keeps a menu open against the Alt press that opened it.
//
// While assistive technology listens for keys, Qt's AT-SPI bridge hands every key press to it
// and delivers the press again only when it has answered; the menu's own access key (Alt+F)
// is handled at once. When the answer is slow, as for the first key of a session, the held-back
// Alt press arrives after the menu has opened and closes it again, so the player's next key
// lands nowhere. The guard drops exactly that press: an Alt press delivered late to a menu that
// has opened since the player last pressed Alt. Alt pressed while a menu is open still closes it.
class MenuAltGuard : public QObject {
    Q_OBJECT
public:
    // Watches every event of the application for as long as the guard lives.
    explicit MenuAltGuard(QObject* parent = nullptr);
    ~MenuAltGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::uint64_t tick_ = 0;
    std::uint64_t lastAltPress_ = 0;  // when the player last pressed Alt, in ticks
    std::uint64_t lastMenuShown_ = 0;  // when a menu last opened, in ticks
};

}  // namespace pakta
