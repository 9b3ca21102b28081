// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QScrollBar;

namespace pakta {

struct SystemServices;

// The example viewer: the picture "SOUND/example.gif" in a frame, scrolled by a vertical bar,
// the arrow and paging keys and the mouse wheel.
class ExampleViewer : public QDialog {
    Q_OBJECT
public:
    ExampleViewer(const SystemServices& services, QWidget* parent);

private:
    QLabel* picture_ = nullptr;
    QScrollBar* bar_ = nullptr;
};

}  // namespace pakta
