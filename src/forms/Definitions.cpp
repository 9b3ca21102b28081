#include "forms/Definitions.h"

#include "game/TileCodes.h"

#include <QUrl>

namespace pakta {

namespace {

constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch, as the tables' pixel columns

ControlDef Image(const QString& name, int left, int top, int width, int height, PictureRef picture = {})
{
    ControlDef c;
    c.kind = ControlKind::Image;
    c.name = name;
    c.left = left, c.top = top, c.width = width, c.height = height;
    c.picture = picture;
    c.appearance = Appearance::Flat;
    return c;
}

ControlDef Member(ControlDef c, int index)
{
    c.index = static_cast<std::int16_t>(index);
    return c;
}

// A picture store: every index from its highest down to 0, each with its domino's face or,
// where no domino lives, a copy of the 0-0 face. All of them lie outside the visible board.
void AddStore(std::vector<ControlDef>& controls, int store)
{
    const QString name = QStringLiteral("img_array%1").arg(store);
    for (int k = StoreLastIndex(store); k >= 0; --k) {
        const bool face = DominoOfStoreMember(store, k).has_value();
        const bool zeroZero = !face || (k == 0 && store == 1);
        const int left = face ? 610 + (store - 1) * 23 : 610 + k * 5;
        const int top = face ? 2 + k * 30 : 543 + (store - 1) * 19;
        controls.push_back(Member(Image(name, left * kTwipsPerPixel, top * kTwipsPerPixel,
                                        (zeroZero ? 95 : 96) * kTwipsPerPixel, 55 * kTwipsPerPixel,
                                        PictureRef::StoreMember(store, k)),
                                  k));
    }
}

FontDef DialogFont(double points, int weight, bool underline = false)
{
    return {QString::fromLatin1(kDialogFontFamily), points, weight, underline};
}

FormDef MakeBoard()
{
    FormDef f;
    f.name = QStringLiteral("frm_brd");
    f.caption = QStringLiteral("Pakta Domino Solitaire");
    f.frame = FrameKind::FixedSingle;
    f.minimizeBox = true;
    f.showInTaskbar = true;
    f.icon = PictureRef::Of(PictureId::CrownIcon);
    f.backColor = ColorDef::Window();
    f.appearance = Appearance::Flat;
    f.picture = PictureRef::Of(PictureId::BoardBackground);
    f.clientWidth = 11910, f.clientHeight = 8340;

    // Command1 ("test", hidden, never shown) is left out: nothing in the game uses it.
    f.controls.push_back(Image(QStringLiteral("img_blank"), 10875, 4170, 1440, 825, PictureRef::Of(PictureId::EmptySlot)));
    for (int store = 6; store >= 1; --store)
        AddStore(f.controls, store);
    ControlDef unused = Image(QStringLiteral("img_brdarray"), 30, 8025, 255, 225);
    unused.borderStyle = 1;
    f.controls.push_back(Member(unused, 0));
    for (int n = 1; n <= kTileCount; ++n)
        f.controls.push_back(Member(Image(QStringLiteral("img_brdarray"), 0, 0, 1425, 825), n));

    f.menus = {
        {QStringLiteral("mnu_file"), QStringLiteral("&File"), {}},
        {QStringLiteral("mnu_new"), QStringLiteral("&New Game"), QStringLiteral("mnu_file")},
        {QStringLiteral("mnu_sep1"), QStringLiteral("-"), QStringLiteral("mnu_file")},
        {QStringLiteral("mnu_exit"), QStringLiteral("E&xit"), QStringLiteral("mnu_file")},
        {QStringLiteral("mnu_help"), QStringLiteral("&Help"), {}},
        {QStringLiteral("mnu_rules"), QStringLiteral("&Rules"), QStringLiteral("mnu_help")},
        {QStringLiteral("mnu_sep4"), QStringLiteral("-"), QStringLiteral("mnu_help")},
        {QStringLiteral("mnu_example"), QStringLiteral("&Example"), QStringLiteral("mnu_help")},
        {QStringLiteral("mnu_sep3"), QStringLiteral("-"), QStringLiteral("mnu_help")},
        {QStringLiteral("mnu_about"), QStringLiteral("&About..."), QStringLiteral("mnu_help")},
    };
    return f;
}

FormDef MakeScroller()
{
    FormDef f;
    f.name = QStringLiteral("ScrollerForm");
    f.caption = QStringLiteral("Example - Pakta Domino Solitaire");
    f.frame = FrameKind::FixedTool;
    f.showInTaskbar = false;
    f.backColor = ColorDef::Face();
    f.appearance = Appearance::ThreeD;
    f.clientWidth = 5235, f.clientHeight = 4740;

    ControlDef bar;
    bar.kind = ControlKind::VScrollBar;
    bar.name = QStringLiteral("vbarScroller");
    bar.left = 4935, bar.top = -45, bar.width = 255, bar.height = 2175;
    bar.tabIndex = 2;

    ControlDef outer;
    outer.kind = ControlKind::PictureBox;
    outer.name = QStringLiteral("picOuter");
    outer.left = -15, outer.top = -15, outer.width = 4980, outer.height = 2175;
    outer.borderStyle = 1;
    outer.tabIndex = 0;

    ControlDef inner;
    inner.kind = ControlKind::PictureBox;
    inner.name = QStringLiteral("picInner");
    inner.container = QStringLiteral("picOuter");
    inner.left = 0, inner.top = 0, inner.width = 4905, inner.height = 10935;
    inner.borderStyle = 0;
    inner.autoSize = true;
    inner.tabIndex = 1;

    f.controls = {bar, outer, inner};
    return f;
}

FormDef MakeWin()
{
    FormDef f;
    f.name = QStringLiteral("frm_win");
    f.caption = QStringLiteral("Dunvo Puzzle");
    f.frame = FrameKind::None;
    f.showInTaskbar = false;
    f.backColor = ColorDef::Window();
    f.appearance = Appearance::Flat;
    f.picture = PictureRef::Of(PictureId::WellDone);
    f.clientWidth = 6360, f.clientHeight = 3555;

    ControlDef ok;
    ok.kind = ControlKind::Button;
    ok.name = QStringLiteral("btn_OK");
    ok.left = 2325, ok.top = 1350, ok.width = 1065, ok.height = 345;
    ok.caption = QStringLiteral("OK");
    ok.tabIndex = 0;

    ControlDef label;
    label.kind = ControlKind::Label;
    label.name = QStringLiteral("lbl_win");
    label.left = 600, label.top = 1530, label.width = 2745, label.height = 780;
    label.caption = QStringLiteral("You have solved the Dunvo Puzzle.");
    label.foreColor = ColorDef::Rgb(255, 255, 255);
    label.centred = true;
    label.transparent = true;
    label.font = DialogFont(12, 700);
    label.tabIndex = 1;

    f.controls = {ok, label};
    return f;
}

FormDef MakeHelp()
{
    FormDef f;
    f.name = QStringLiteral("frm_help");
    f.caption = QStringLiteral("Pakta Domino Solitaire - Help");
    f.frame = FrameKind::FixedTool;
    f.showInTaskbar = false;
    f.backColor = ColorDef::Face();
    f.appearance = Appearance::ThreeD;
    f.clientWidth = 7950, f.clientHeight = 4605;

    auto button = [](int index, int top, const char* caption, int tab) {
        ControlDef b;
        b.kind = ControlKind::Button;
        b.name = QStringLiteral("btn_help");
        b.index = static_cast<std::int16_t>(index);
        b.left = 4455, b.top = top, b.width = 1905, b.height = 345;
        b.caption = QString::fromLatin1(caption);
        b.tabIndex = tab;
        return b;
    };

    ControlDef text;
    text.kind = ControlKind::TextBox;
    text.name = QStringLiteral("txt_help");
    text.left = 135, text.top = 120, text.width = 4215, text.height = 4380;
    text.multiLine = true;
    text.verticalScrollBar = true;
    text.tabIndex = 0;

    ControlDef splash;
    splash.kind = ControlKind::Label;
    splash.name = QStringLiteral("lbl_splash");
    splash.left = 6555, splash.top = 4080, splash.width = 1290, splash.height = 390;
    splash.visible = false;
    splash.transparent = true;
    splash.appearance = Appearance::Flat;
    splash.backColor = ColorDef::Window();
    splash.foreColor = ColorDef::Text();
    splash.dragIcon = PictureRef::Of(PictureId::HandPointer);
    splash.tabIndex = 5;

    ControlDef url;
    url.kind = ControlKind::Label;
    url.name = QStringLiteral("lbl_url");
    url.left = 4755, url.top = 2790, url.width = 1395, url.height = 270;
    url.caption = QUrl(QString::fromLatin1(kMakerHomePage)).host();
    url.foreColor = ColorDef::Rgb(0, 0, 255);
    url.centred = true;
    url.transparent = true;
    url.appearance = Appearance::Flat;
    url.font = DialogFont(8.25, 700, true);
    url.tabIndex = 4;

    ControlDef logo;
    logo.kind = ControlKind::Image;
    logo.name = QStringLiteral("img_logo");
    logo.left = 4425, logo.top = 930, logo.width = 2100, logo.height = 1530;
    logo.picture = PictureRef::Of(PictureId::MakerLogo);
    logo.borderStyle = 1;
    logo.appearance = Appearance::ThreeD;
    logo.visible = false;

    ControlDef funnel;
    funnel.kind = ControlKind::Image;
    funnel.name = QStringLiteral("img_help2");
    funnel.left = 4590, funnel.top = 330, funnel.width = 1620, funnel.height = 2070;
    funnel.picture = PictureRef::Of(PictureId::Funnel);
    funnel.borderStyle = 1;
    funnel.appearance = Appearance::ThreeD;

    f.controls = {button(0, 3135, "Rules", 3), button(5, 3615, "About", 2), button(4, 4095, "OK", 1),
                  text, splash, url, logo, funnel};
    return f;
}

}  // namespace

const FormDef& frm_brd_Definition()
{
    static const FormDef def = MakeBoard();
    return def;
}

const FormDef& frm_help_Definition()
{
    static const FormDef def = MakeHelp();
    return def;
}

const FormDef& frm_win_Definition()
{
    static const FormDef def = MakeWin();
    return def;
}

const FormDef& ScrollerForm_Definition()
{
    static const FormDef def = MakeScroller();
    return def;
}

}  // namespace pakta
