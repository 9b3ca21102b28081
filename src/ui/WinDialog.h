// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace pakta {

class PictureBook;
struct SystemServices;

// The frameless "Well Done!" dialog that a cleared board brings up, with applause.
class WinDialog : public QDialog {
    Q_OBJECT
public:
    WinDialog(PictureBook& pictures, const SystemServices& services, QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }
    QLabel* label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPixmap picture_;
    const SystemServices& services_;
    QLabel* label_;
    QPushButton* ok_;
    bool applauded_ = false;
};

}  // namespace pakta
