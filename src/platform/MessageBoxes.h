// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace pakta {

// Modal message boxes with a single OK button.
class MessageBoxes {
public:
    enum class Icon { None, Information };

    virtual ~MessageBoxes() = default;
    // Shows the box modally over `parent` (may be null) and returns once it has been closed.
    virtual void inform(QWidget* parent, const QString& caption, const QString& text, Icon icon) = 0;
};

}  // namespace pakta
