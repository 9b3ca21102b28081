// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace pakta {

// A label that stands for a web link. To assistive technology it is a link with a "Press"
// action; it stays out of the tab order, as the label always was.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

Q_SIGNALS:
    // Assistive technology's "Press"; the owner decides whether and when the link opens.
    void pressRequested();
};

}  // namespace pakta
