#include "help/frm_help.h"

#include "forms/Controls.h"
#include "forms/Definitions.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>
#include <QStringDecoder>

#include <algorithm>

namespace pakta {

namespace {

const QString kRulesFile = QStringLiteral("rules.txt");
const QString kAboutFile = QStringLiteral("hwd.txt");

}  // namespace

frm_help::frm_help(GameModule& game)
    : Form(frm_help_Definition()), game_(game), url_(LabelControl(QStringLiteral("lbl_url")))
{
    for (const auto& [index, button] : ButtonArray(QStringLiteral("btn_help")).Members()) {
        const std::int16_t i = index;
        connect(button, &QPushButton::clicked, this, [this, i] { btn_help_Click(i); });
    }
    // Hover must reach the label without a button held down.
    url_->setMouseTracking(true);
    url_->installEventFilter(this);
}

void frm_help::Form_Load()
{
    Metrics& m = *services().metrics;

    // The menu flag counts a menu bar this window does not have: its height goes to the
    // client area, which the layout below uses down to pixel 300.
    const PixelRect r = m.AdjustWindowRect({0, 0, 440, 280}, FrameStyle::Caption, true);
    const int dpiX = m.LogPixelsX();
    SetWidth(static_cast<float>(1440.0 / dpiX * static_cast<std::int32_t>(r.right - r.left + 1)));
    const int dpiY = m.LogPixelsY();
    SetHeight(static_cast<float>(1440.0 / dpiY * static_cast<std::int32_t>(r.bottom - r.top + 1)));

    TextBox* text = TextBoxControl(QStringLiteral("txt_help"));
    text->setReadOnly(true);
    // Read-only still lets the reader move, select and copy with the keyboard.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    Label* splash = LabelControl(QStringLiteral("lbl_splash"));
    splash->resize(0, 0);
    splash->move(1, 1);

    ImageControl* funnel = Image(QStringLiteral("img_help2"));
    ImageControl* logo = Image(QStringLiteral("img_logo"));
    const auto& buttons = ButtonArray(QStringLiteral("btn_help"));
    funnel->move(308, 25);
    buttons(0)->move(300, 214);
    buttons(4)->move(300, 270);
    buttons(5)->move(300, 243);
    text->move(5, 8);
    logo->move(295, 58);
    url_->move(315, 162);
    funnel->resize(109, 138);
    logo->resize(140, 102);

    if (splash->HasDragIcon())
        url_->SetDragIcon(splash->DragIcon());
    setWindowIcon(QIcon());

    CentreOnScreen();
}

void frm_help::Form_Activate()
{
    ButtonArray(QStringLiteral("btn_help"))(4)->setFocus();
    if (game_.AboutMode == 0) {
        DisplayHelp(kRulesFile);
        ButtonArray(QStringLiteral("btn_help"))(5)->setVisible(true);
        ShowRulesPictures();
    } else if (game_.AboutMode == 1) {
        DisplayHelp(kAboutFile);
        ButtonArray(QStringLiteral("btn_help"))(5)->setVisible(true);
        ShowAboutPictures();
    }
}

void frm_help::btn_help_Click(std::int16_t Index)
{
    switch (Index) {
    case 0:
        DisplayHelp(kRulesFile);
        ShowRulesPictures();
        break;
    case 5:
        DisplayHelp(kAboutFile);
        ShowAboutPictures();
        break;
    case 4:
        Unload();
        break;
    default:
        break;
    }
}

void frm_help::ShowRulesPictures()
{
    Image(QStringLiteral("img_help2"))->setVisible(true);
    Image(QStringLiteral("img_logo"))->setVisible(false);
    url_->setVisible(false);
}

void frm_help::ShowAboutPictures()
{
    Image(QStringLiteral("img_help2"))->setVisible(false);
    Image(QStringLiteral("img_logo"))->setVisible(true);
    url_->setVisible(true);
}

void frm_help::DisplayHelp(const QString& FileName)
{
    // No test for a separator already at the end of the directory: the path is used as built.
    const QString path = services().files->ProgramDirectory() + QLatin1Char('/') + FileName;
    const QString text = ReadHelpFile(path);
    TextBox* box = TextBoxControl(QStringLiteral("txt_help"));
    // Qt lays out a word too long for a line in time that grows with the square of its
    // length (a 64 KiB word takes seconds); such "words" only come from files that are not
    // text, and breaking them anywhere keeps the window responsive.
    box->setWordWrapMode(HasVeryLongWord(text) ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->SetText(text);
}

bool frm_help::HasVeryLongWord(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWrappedWord)
            return true;
    }
    return false;
}

QString frm_help::ReadHelpFile(QString Path)
{
    // Read whole at every request, as bytes. What is not a readable regular file (missing,
    // a directory, no permission, a pipe that would block) reads as the empty text, with no
    // message: the window simply shows nothing.
    const std::optional<RegularFileStart> start = readRegularFileStart(Path, kMaxHelpFileBytes);
    if (!start)
        return {};
    const qint64 length = start->size;
    // Showing a text blocks the only thread, and the text box's layout time depends on the
    // text's shape as much as on its length: 128 KiB of short lines take some 30 ms, of
    // blank lines some 0.8 s. So a help file is shown up to 128 KiB (over forty pages, a
    // few times the whole GPL) and a closing line tells that the rest was left out.
    QString text = DecodeHelpBytes(start->bytes);
    if (length > kMaxHelpFileBytes) {
        text += QStringLiteral("\r\n\r\n[The rest of this file was left out: it is %1 bytes long and only the first "
                               "%2 bytes are shown.]")
                    .arg(length)
                    .arg(kMaxHelpFileBytes);
    }
    return text;
}

QString frm_help::DecodeHelpBytes(const QByteArray& bytes)
{
    // The help files are written in the Windows-1252 code page: 0x80 is the euro sign and
    // 0x93 a left quotation mark, where Latin-1 would give control characters.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

void frm_help::lbl_url_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    tracking_ = true;
    url_->setCursor(url_->DragIcon());
}

void frm_help::lbl_url_DragOver(QWidget* Source, float X, float Y, std::int16_t State)
{
    Q_UNUSED(Source);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    if (State != 1)
        return;
    // Leaving ends the tracking; what it would drop on takes no drops.
    tracking_ = false;
    pressedOnUrl_ = false;
    url_->unsetCursor();
}

void frm_help::lbl_url_DragDrop(QWidget* Source, float X, float Y)
{
    Q_UNUSED(X);
    Q_UNUSED(Y);
    if (Source != url_)
        return;
    tracking_ = false;
    pressedOnUrl_ = false;
    url_->unsetCursor();
    if (!services().desktop->OpenUrl(QString::fromLatin1(kMakerHomePage)))
        services().dialogs->MessageBox(QStringLiteral("oops, unable to link you there"), QStringLiteral("Pakta"),
                                       MessageIcon::None);
}

bool frm_help::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != url_)
        return Form::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::Enter:
        if (!tracking_)
            lbl_url_MouseMove(0, 0, 0, 0);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (tracking_ || pressedOnUrl_)
            lbl_url_DragOver(url_, 0, 0, 1);
        break;
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const QPointF p = e->position();
        // While a button is held the label keeps the mouse and gets no leave event until
        // the release, so leaving is seen by the position.
        if (!url_->rect().contains(p.toPoint())) {
            if (tracking_ || pressedOnUrl_)
                lbl_url_DragOver(url_, static_cast<float>(p.x()), static_cast<float>(p.y()), 1);
        } else if (tracking_) {
            lbl_url_DragOver(url_, static_cast<float>(p.x()), static_cast<float>(p.y()), 2);
        } else {
            // Qt's Shift, Control and Alt bits moved down to the classic 1, 2 and 4.
            lbl_url_MouseMove(static_cast<std::int16_t>(e->buttons().toInt()),
                              static_cast<std::int16_t>(e->modifiers().toInt() >> 25),
                              static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
        return true;
    }
    case QEvent::MouseButtonPress: {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        if (!tracking_)
            lbl_url_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
        pressedOnUrl_ = true;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        const bool click = pressedOnUrl_ && tracking_ && url_->rect().contains(p.toPoint());
        pressedOnUrl_ = false;
        if (click) {
            lbl_url_DragDrop(url_, static_cast<float>(p.x()), static_cast<float>(p.y()));
            // The pointer is still over the label, so tracking starts again at once.
            if (url_->isVisible())
                lbl_url_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
        return true;
    }
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

}  // namespace pakta
