#pragma once

#include "forms/Form.h"
#include "game/GameModule.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QObject;
class QEvent;

namespace pakta {

class Label;

// The rules and about window: a read-only text box with the text of "rules.txt" or
// "hwd.txt", a picture for each view, the maker's web link and three buttons.
class frm_help : public Form {
    Q_OBJECT
public:
    explicit frm_help(GameModule& game = Game());

    // Puts the whole text of a help file from the program's directory into the text box.
    void DisplayHelp(const QString& FileName);

    void btn_help_Click(std::int16_t Index);

    // The link label's events, fed by the label's event filter (Qt has no manual drag of a
    // control): a move over the label starts tracking and shows the hand pointer, leaving it
    // ends tracking, and a click drops on it, which opens the maker's home page.
    void lbl_url_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void lbl_url_DragOver(QWidget* Source, float X, float Y, std::int16_t State);
    void lbl_url_DragDrop(QWidget* Source, float X, float Y);
    bool IsTrackingLink() const { return tracking_; }

    // Help files longer than this are shown cut off, with a closing line that says so.
    static constexpr qint64 kMaxHelpFileBytes = 128 * 1024;
    // A text with a longer run of non-blank characters is wrapped anywhere, not at words.
    static constexpr qsizetype kLongestWrappedWord = 1000;
    // The bytes of a help file as text: one Windows-1252 character per byte.
    static QString DecodeHelpBytes(const QByteArray& bytes);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString ReadHelpFile(QString Path);
    static bool HasVeryLongWord(const QString& text);
    void ShowRulesPictures();
    void ShowAboutPictures();

    GameModule& game_;
    Label* url_ = nullptr;
    bool tracking_ = false;     // the link's pointer is shown: the label "drags itself"
    bool pressedOnUrl_ = false;  // a button went down on the label and has not left it since
};

}  // namespace pakta
