// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/MessageBoxes.h"

class QFont;

namespace pakta {

// QMessageBox with one OK button.
class QtMessageBoxes : public MessageBoxes {
public:
    void inform(QWidget* parent, const QString& caption, const QString& text, Icon icon) override;

    // The width a box needs so that the window manager can show `caption` whole: the caption
    // in titleFont() plus room for the frame's icon and buttons.
    static int minimumWidthForCaption(const QString& caption);
    // A font no smaller than the window managers draw titles in by default: the largest of them
    // (icewm's) is 12 points, and most title bars are bold.
    static QFont titleFont();
};

}  // namespace pakta
