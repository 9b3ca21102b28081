/*
 * Turns a FormDef into a live top-level window. Build chooses window flags from the frame kind,
 * adds a menu bar, fills a ClientArea with the background colour and picture, creates one widget
 * per ControlDef through CreateControl, chains the tab order and fixes the size. Controls are
 * recorded by name, or in per-name arrays when indexed, and the typed lookups cast from those
 * tables. Position and size accessors work in twips through the metrics service's logical DPI,
 * adding frame margins so Width and Height describe the outer window. Show, ShowModal and Unload
 * share unloaded_ and modalLoop_: ShowModal runs a nested loop that Unload quits.
 */
#include "forms/Form.h"

#include "forms/Controls.h"
#include "forms/Twips.h"
#include "forms/Pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace pakta {

namespace {

// The client area: the window's background colour with its picture unscaled at the top left.
class ClientArea : public QWidget {
public:
    ClientArea(QWidget* parent, QPixmap picture)
        : QWidget(parent), picture_(std::move(picture))
    {
        // Auto-fill paints the palette's Window colour, which Build sets, beneath the picture.
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no picture, only the filled background shows.
        if (picture_.isNull())
            return;
        QPainter p(this);
        p.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

// System colours come from the palette, so they follow its theme; WindowBackground maps to Base,
// not Window. Only System::None uses the stored rgb.
QColor Resolve(const ColorDef& c, const QPalette& palette)
{
    switch (c.system) {
    case ColorDef::System::WindowBackground: return palette.color(QPalette::Base);
    case ColorDef::System::WindowText: return palette.color(QPalette::WindowText);
    case ColorDef::System::ButtonFace: return palette.color(QPalette::Button);
    case ColorDef::System::None: break;
    }
    return c.rgb;
}

qreal DevicePixelRatio()
{
    QScreen* s = QGuiApplication::primaryScreen();
    // Falls back to a ratio of 1 when there is no primary screen.
    return s ? s->devicePixelRatio() : 1.0;
}

Metrics& metrics()
{
    // Dereferenced without a check, so services().metrics must be set before any form is built or
    // measured.
    return *services().metrics;
}

}  // namespace

FrameStyle FrameStyleOf(FrameKind kind)
{
    // Picks the frame style whose margins Width, Height and their setters add or remove.
    switch (kind) {
    case FrameKind::FixedSingle: return FrameStyle::Caption;
    case FrameKind::FixedTool: return FrameStyle::ToolCaption;
    case FrameKind::None: break;
    }
    return FrameStyle::None;
}

Form::Form(const FormDef& def, QWidget* parent)
    : QWidget(parent, Qt::Window), def_(def)
{
    setObjectName(def_.name);
    // Build runs in the constructor, so every control exists once the constructor returns.
    Build();
}

Form::~Form() = default;

void Form::Build()
{
    Qt::WindowFlags flags;
    switch (def_.frame) {
    case FrameKind::FixedSingle:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        if (def_.minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    case FrameKind::FixedTool:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case FrameKind::None:
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    // A FixedSingle window kept off the taskbar becomes a tool window; the other two frames are
    // tool windows already.
    if (!def_.showInTaskbar && def_.frame == FrameKind::FixedSingle)
        flags |= Qt::Tool;
    setWindowFlags(flags);
    setWindowTitle(def_.caption);
    // CrownIcon is the only window icon this code applies.
    if (def_.icon.id == PictureId::CrownIcon)
        setWindowIcon(CrownIcon());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!def_.menus.empty()) {
        menuBar_ = new QMenuBar(this);
        // Keeping the bar inside the window makes its height part of the fixed size computed at
        // the end of Build.
        menuBar_->setNativeMenuBar(false);
        QHash<QString, QMenu*> menus;
        for (const MenuDef& m : def_.menus) {
            // Entries are handled in order, and a parent is found only if it came earlier, so
            // top-level menus must precede their items.
            if (m.parent.isEmpty()) {
                QMenu* menu = menuBar_->addMenu(m.caption);
                menu->setObjectName(m.name);
                menus.insert(m.name, menu);
                menuEntries_.insert(m.name, menu->menuAction());
            } else if (m.caption == QLatin1String("-")) {
                QAction* sep = menus.value(m.parent)->addSeparator();
                sep->setObjectName(m.name);
                menuEntries_.insert(m.name, sep);
            } else {
                QAction* entry = menus.value(m.parent)->addAction(m.caption);
                entry->setObjectName(m.name);
                menuEntries_.insert(m.name, entry);
            }
        }
        layout->setMenuBar(menuBar_);
    }

    const qreal dpr = DevicePixelRatio();
    // The picture is rendered for the primary screen's device pixel ratio.
    client_ = new ClientArea(this, RenderPicture(def_.picture, dpr));
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, Resolve(def_.backColor, pal));
    client_->setPalette(pal);
    layout->addWidget(client_);

    // Only controls with a tab index of 0 or more that can take focus join; after sorting, indices
    // 0, 1, 2 chain as 0 to 1, then 1 to 2. std::sort is not stable, so equal indices have no set
    // order.
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlDef& c : def_.controls) {
        QWidget* w = CreateControl(c);
        if (c.tabIndex >= 0 && w->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(c.tabIndex, w);
    }
    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    // The definition gives the client area; the window starts at that size.
    const int w = TwipsToPixels(def_.clientWidth, metrics().LogPixelsX());
    const int h = TwipsToPixels(def_.clientHeight, metrics().LogPixelsY());
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    ApplyFixedSize({w, h + menu});
}

QWidget* Form::CreateControl(const ControlDef& c)
{
    QWidget* parent = client_;
    // A container name that matches no picture box falls back silently to the client area.
    if (!c.container.isEmpty()) {
        if (auto* box = PictureBoxControl(c.container))
            parent = box->Inner();
    }
    const int dpiX = metrics().LogPixelsX();
    const int dpiY = metrics().LogPixelsY();
    const qreal dpr = DevicePixelRatio();
    QWidget* w = nullptr;

    switch (c.kind) {
    case ControlKind::Image: {
        auto* image = new ImageControl(parent);
        image->SetFlat(c.appearance == Appearance::Flat);
        image->SetBorderStyle(c.borderStyle);
        image->resize(TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY));
        image->SetPicture(RenderPicture(c.picture, dpr));
        w = image;
        break;
    }
    case ControlKind::PictureBox: {
        auto* box = new PictureBox(parent);
        // Any nonzero border style asks for the 3-D border.
        box->SetBorder(c.borderStyle != 0);
        box->SetAutoSize(c.autoSize);
        box->resize(TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY));
        box->SetPicture(RenderPicture(c.picture, dpr));
        w = box;
        break;
    }
    case ControlKind::Label: {
        auto* label = new Label(parent);
        label->setText(c.caption);
        label->SetTransparent(c.transparent);
        // Labels always word-wrap and align to the top; centred adds only horizontal centring.
        label->setAlignment(c.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Any drag icon in the definition yields the hand-pointer cursor; the stored picture
        // itself is not consulted.
        if (!c.dragIcon.IsNone())
            label->SetDragIcon(HandPointerCursor(dpr));
        label->resize(TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY));
        w = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new Button(parent);
        button->setText(c.caption);
        button->resize(TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY));
        w = button;
        break;
    }
    case ControlKind::TextBox: {
        auto* text = new TextBox(parent);
        text->setPlainText(c.caption);
        text->resize(TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY));
        w = text;
        break;
    }
    case ControlKind::VScrollBar: {
        auto* bar = new VScrollBar(parent);
        bar->resize(TwipsToPixels(c.width, dpiX), TwipsToPixels(c.height, dpiY));
        w = bar;
        break;
    }
    }

    // Indexed controls get names such as "btn_help(5)"; plain ones keep their definition name.
    w->setObjectName(c.index ? QStringLiteral("%1(%2)").arg(c.name).arg(*c.index) : c.name);
    w->move(TwipsToPixels(c.left, dpiX), TwipsToPixels(c.top, dpiY));
    QPalette pal = w->palette();
    // One fore colour covers three palette roles, so labels, text boxes and buttons all use it.
    if (c.foreColor) {
        const QColor fore = Resolve(*c.foreColor, pal);
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
    }
    if (c.backColor)
        pal.setColor(QPalette::Window, Resolve(*c.backColor, pal));
    w->setPalette(pal);
    if (c.font) {
        QFont f(c.font->family);
        f.setPointSizeF(c.font->points);
        f.setWeight(static_cast<QFont::Weight>(c.font->weight));
        f.setUnderline(c.font->underline);
        w->setFont(f);
    }
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);

    // Only image and button controls with an index are collected into arrays; other indexed kinds
    // go into no table. For plain names, insert replaces an earlier control with the same name.
    if (c.index) {
        if (auto* image = qobject_cast<ImageControl*>(w))
            imageArrays_[c.name].Add(*c.index, image);
        else if (auto* button = qobject_cast<Button*>(w))
            buttonArrays_[c.name].Add(*c.index, button);
    } else {
        named_.insert(c.name, w);
    }
    return w;
}

float Form::Left() const
{
    return PixelsToTwips(pos().x(), metrics().LogPixelsX());
}

float Form::Top() const
{
    return PixelsToTwips(pos().y(), metrics().LogPixelsY());
}

// Adds the frame margins to the widget width so the result is the outer width; SetWidth reverses
// this.
float Form::Width() const
{
    const QMargins m = metrics().FrameMargins(FrameStyleOf(def_.frame));
    return PixelsToTwips(width() + m.left() + m.right(), metrics().LogPixelsX());
}

float Form::Height() const
{
    const QMargins m = metrics().FrameMargins(FrameStyleOf(def_.frame));
    return PixelsToTwips(height() + m.top() + m.bottom(), metrics().LogPixelsY());
}

void Form::SetLeft(float twips)
{
    move(TwipsToPixels(twips, metrics().LogPixelsX()), pos().y());
}

void Form::SetTop(float twips)
{
    move(pos().x(), TwipsToPixels(twips, metrics().LogPixelsY()));
}

void Form::SetWidth(float twips)
{
    const QMargins m = metrics().FrameMargins(FrameStyleOf(def_.frame));
    const int outer = TwipsToPixels(twips, metrics().LogPixelsX());
    // The margins are removed from the outer size and the result is clamped at zero, so a width
    // smaller than the frame gives a zero-width client.
    ApplyFixedSize({std::max(0, outer - m.left() - m.right()), height()});
}

void Form::SetHeight(float twips)
{
    const QMargins m = metrics().FrameMargins(FrameStyleOf(def_.frame));
    const int outer = TwipsToPixels(twips, metrics().LogPixelsY());
    ApplyFixedSize({width(), std::max(0, outer - m.top() - m.bottom())});
}

void Form::CentreOnScreen()
{
    // Centres by outer size, everything in twips.
    const QSizeF screen = metrics().ScreenTwips();
    SetLeft(static_cast<float>((screen.width() - Width()) / 2));
    SetTop(static_cast<float>((screen.height() - Height()) / 2));
}

void Form::ApplyFixedSize(QSize size)
{
    // A fixed size stops the user resizing the window and also sets the starting size.
    setFixedSize(size);
    // Lay the client area out now: load handlers measure it before the window is shown.
    layout()->invalidate();
    layout()->activate();
}

int Form::ScaleWidth() const
{
    return width();
}

int Form::ScaleHeight() const
{
    // Measures the client area, so it excludes the menu bar, unlike ScaleWidth.
    return client_->height();
}

void Form::Load()
{
    Form_Load();
}

void Form::Show()
{
    // Clearing the flag lets a form be shown again after Unload.
    unloaded_ = false;
    show();
    Form_Activate();
}

void Form::ShowModal()
{
    unloaded_ = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    Form_Activate();
    // Form_Activate may already have unloaded the form; entering the loop then would leave nothing
    // to quit it.
    if (unloaded_)
        return;
    QEventLoop loop;
    modalLoop_ = &loop;
    // Blocks here until Unload calls quit.
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void Form::Unload()
{
    // Repeated calls do nothing, so Unloaded fires once per showing.
    if (unloaded_)
        return;
    unloaded_ = true;
    hide();
    if (modalLoop_)
        modalLoop_->quit();
    Q_EMIT Unloaded();
}

void Form::closeEvent(QCloseEvent* event)
{
    // Accepting lets the close go ahead; Unload then hides the window and ends any modal loop.
    event->accept();
    Unload();
}

ImageControl* Form::Image(const QString& name) const
{
    // Returns null when the name is missing or the control is of another type.
    return qobject_cast<ImageControl*>(named_.value(name));
}

Label* Form::LabelControl(const QString& name) const
{
    return qobject_cast<Label*>(named_.value(name));
}

Button* Form::ButtonControl(const QString& name) const
{
    return qobject_cast<Button*>(named_.value(name));
}

TextBox* Form::TextBoxControl(const QString& name) const
{
    return qobject_cast<TextBox*>(named_.value(name));
}

PictureBox* Form::PictureBoxControl(const QString& name) const
{
    return qobject_cast<PictureBox*>(named_.value(name));
}

VScrollBar* Form::ScrollBarControl(const QString& name) const
{
    return qobject_cast<VScrollBar*>(named_.value(name));
}

const ControlArray<ImageControl>& Form::ImageArray(const QString& name) const
{
    // A missing name returns this shared empty array, so callers always receive a valid reference.
    static const ControlArray<ImageControl> none;
    const auto it = imageArrays_.constFind(name);
    return it == imageArrays_.cend() ? none : *it;
}

const ControlArray<Button>& Form::ButtonArray(const QString& name) const
{
    static const ControlArray<Button> none;
    const auto it = buttonArrays_.constFind(name);
    return it == buttonArrays_.cend() ? none : *it;
}

}  // namespace pakta
