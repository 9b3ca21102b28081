// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pakta {

class Announcer;
class LinkLabel;
class PictureBook;
struct SystemServices;

// The rules and about window: a read-only text box with the text of "rules.txt" or "hwd.txt"
// from the program's directory, a picture for each view, the maker's web link on the about view
// and the Rules, About and OK buttons.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    enum class View { Rules, About };

    HelpDialog(View view, PictureBook& pictures, const SystemServices& services, QWidget* parent);

    View view() const { return view_; }
    // Reads the view's file afresh and shows it with its pictures.
    void showView(View view);

    static QUrl makerHomePage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openLink();

    const SystemServices& services_;
    View view_ = View::Rules;
    QPlainTextEdit* text_ = nullptr;
    QLabel* funnel_ = nullptr;
    QLabel* logo_ = nullptr;
    LinkLabel* link_ = nullptr;
    Announcer* announcer_ = nullptr;  // out of view; tells assistive technology of a new view
    QPushButton* rulesButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    bool pressedOnLink_ = false;  // a button went down on the link and has not left it since
    bool placed_ = false;
    bool opened_ = false;  // built: a view shown from now on is the reader's own choice
};

}  // namespace pakta
