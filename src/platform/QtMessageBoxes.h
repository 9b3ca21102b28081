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
    // in a bold title font (most title bars are bold) plus room for the frame's buttons.
    static int minimumWidthForCaption(const QString& caption, const QFont& font);
};

}  // namespace pakta
