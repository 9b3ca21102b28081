/*
 * Builds the four window definitions as plain data. Each Make function starts from Window() for
 * the heading fields, then lists its controls as Row chains that convert to ControlDef, while
 * AddStore generates the board's picture stores in a loop. Geometry is held in twips, so
 * AddStore's pixel positions are multiplied by kTwipsPerPixel. Each public accessor builds its
 * definition into a function-local static on first call and returns a reference to that one
 * FormDef from then on.
 */
#include "forms/Definitions.h"

#include "game/TileCodes.h"

#include <QUrl>

namespace pakta {

namespace {

// AddStore multiplies its pixel positions by this, so 610 pixels become 9150 twips.
constexpr int kTwipsPerPixel = 15;  // at 96 pixels per inch, as the tables' pixel columns

// One row of a control table: kind, name, and left, top, width, height in twips, then only
// what differs from the kind's defaults.
struct Row {
    // Groups the four position numbers so a row reads as kind, name, {left, top, width, height}.
    struct Place {
        int left, top, width, height;
    };
    // Only kind, name and position are set here; every other field keeps ControlDef's default
    // until a chained setter overrides it. The name is read through its explicit size, so it needs
    // no terminator.
    Row(ControlKind kind, QByteArrayView name, Place at)
    {
        c.kind = kind;
        c.name = QString::fromLatin1(name.data(), name.size());
        c.left = at.left, c.top = at.top, c.width = at.width, c.height = at.height;
    }
    // Each setter returns *this so a row's differences chain in one expression; Index narrows to
    // int16_t, so indices must fit that range.
    Row& Index(int index) { c.index = static_cast<std::int16_t>(index); return *this; }
    Row& Caption(const QString& text) { c.caption = text; return *this; }
    Row& Tab(int index) { c.tabIndex = index; return *this; }
    Row& Border(int style) { c.borderStyle = style; return *this; }
    Row& Flat() { c.appearance = Appearance::Flat; return *this; }
    Row& ThreeD() { c.appearance = Appearance::ThreeD; return *this; }
    Row& Hidden() { c.visible = false; return *this; }
    Row& Transparent() { c.transparent = true; return *this; }
    Row& Centred() { c.centred = true; return *this; }
    Row& Fore(ColorDef colour) { c.foreColor = colour; return *this; }
    Row& Back(ColorDef colour) { c.backColor = colour; return *this; }
    Row& Font(FontDef font) { c.font = std::move(font); return *this; }
    Row& Picture(PictureRef picture) { c.picture = picture; return *this; }
    Row& DragIcon(PictureRef picture) { c.dragIcon = picture; return *this; }
    // Form::CreateControl looks the container up among controls already created under a plain
    // name, so the containing picture box must come earlier in the list and carry no index.
    Row& In(const char* container) { c.container = QString::fromLatin1(container); return *this; }
    Row& AutoSize() { c.autoSize = true; return *this; }
    // Turns on multi-line text and the vertical scroll bar together.
    Row& MultiLine() { c.multiLine = c.verticalScrollBar = true; return *this; }
    // The implicit conversion lets rows stand directly in push_back calls and braced control
    // lists.
    operator ControlDef() const { return c; }  // NOLINT: rows read as table entries

    ControlDef c;
};

// A picture store: every index from its highest down to 0, each with its domino's face or,
// where no domino lives, a copy of the 0-0 face. All of them lie outside the visible board.
void AddStore(std::vector<ControlDef>& controls, int store)
{
    // Every member of one store shares this name and differs only by index, so Form collects them
    // into one image array.
    const QByteArray name = QStringLiteral("img_array%1").arg(store).toLatin1();
    for (int k = StoreLastIndex(store); k >= 0; --k) {
        // Store 2, member 3 with a domino sits at pixel (633, 92), which is (9495, 1380) in twips;
        // member 3 without one sits at (625, 562) in the row below the faces.
        const bool face = DominoOfStoreMember(store, k).has_value();
        // The 0-0 face is drawn one pixel narrower: every member without a domino, plus member 0
        // of store 1.
        const bool zeroZero = !face || (k == 0 && store == 1);
        const int left = face ? 610 + (store - 1) * 23 : 610 + k * 5;
        const int top = face ? 2 + k * 30 : 543 + (store - 1) * 19;
        controls.push_back(Row(ControlKind::Image, name,
                               {left * kTwipsPerPixel, top * kTwipsPerPixel, (zeroZero ? 95 : 96) * kTwipsPerPixel,
                                55 * kTwipsPerPixel})
                               .Index(k).Flat().Picture(PictureRef::StoreMember(store, k)));
    }
}

// A window's heading row: what every definition states before its controls.
FormDef Window(const char* name, const char* caption, FrameKind frame, bool inTaskbar, ColorDef back,
               Appearance look, int clientWidth, int clientHeight)
{
    // Sets only the heading fields; menus, icon, picture and controls stay at their defaults
    // unless the caller fills them.
    FormDef f;
    f.name = QString::fromLatin1(name);
    f.caption = QString::fromLatin1(caption);
    f.frame = frame;
    f.showInTaskbar = inTaskbar;
    f.backColor = back;
    f.appearance = look;
    f.clientWidth = clientWidth, f.clientHeight = clientHeight;
    return f;
}

// Underline defaults to off; the family always comes from kDialogFontFamily.
FontDef DialogFont(double points, int weight, bool underline = false)
{
    return {QString::fromLatin1(kDialogFontFamily), points, weight, underline};
}

FormDef MakeBoard()
{
    FormDef f = Window("frm_brd", "Pakta Domino Solitaire", FrameKind::FixedSingle, true, ColorDef::Window(),
                       Appearance::Flat, 11910, 8340);
    f.minimizeBox = true;
    f.icon = PictureRef::Of(PictureId::CrownIcon);
    f.picture = PictureRef::Of(PictureId::BoardBackground);

    // Command1 ("test", hidden, never shown) is left out: nothing in the game uses it.
    f.controls.push_back(
        Row(ControlKind::Image, "img_blank", {10875, 4170, 1440, 825}).Flat().Picture(PictureRef::Of(PictureId::EmptySlot)));
    // Children created later are stacked above earlier siblings, so img_blank lies beneath the
    // stores and the stores beneath the board images.
    for (int store = 6; store >= 1; --store)
        AddStore(f.controls, store);
    // Index 0 is a small bordered image near the bottom left; indices 1 to kTileCount all start at
    // the origin with one shared size.
    f.controls.push_back(Row(ControlKind::Image, "img_brdarray", {30, 8025, 255, 225}).Index(0).Flat().Border(1));
    for (int n = 1; n <= kTileCount; ++n)
        f.controls.push_back(Row(ControlKind::Image, "img_brdarray", {0, 0, 1425, 825}).Index(n).Flat());

    // Entries with an empty parent become menu bar menus; the rest attach to the named menu, which
    // must appear earlier, and a "-" caption makes a separator.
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
    FormDef f = Window("ScrollerForm", "Example - Pakta Domino Solitaire", FrameKind::FixedTool, false,
                       ColorDef::Face(), Appearance::ThreeD, 5235, 4740);
    // picInner sits inside picOuter, so picOuter must be listed first; the -15 twip positions put
    // an edge one pixel outside the client area at 15 twips per pixel.
    f.controls = {
        Row(ControlKind::VScrollBar, "vbarScroller", {4935, -45, 255, 2175}).Tab(2),
        Row(ControlKind::PictureBox, "picOuter", {-15, -15, 4980, 2175}).Border(1).Tab(0),
        Row(ControlKind::PictureBox, "picInner", {0, 0, 4905, 10935}).In("picOuter").Border(0).AutoSize().Tab(1),
    };
    return f;
}

FormDef MakeWin()
{
    FormDef f = Window("frm_win", "Dunvo Puzzle", FrameKind::None, false, ColorDef::Window(), Appearance::Flat, 6360,
                       3555);
    f.picture = PictureRef::Of(PictureId::WellDone);
    // The label is transparent with white text, so it reads over the window's picture.
    f.controls = {
        Row(ControlKind::Button, "btn_OK", {2325, 1350, 1065, 345}).Caption(QStringLiteral("OK")).Tab(0),
        Row(ControlKind::Label, "lbl_win", {600, 1530, 2745, 780})
            .Caption(QStringLiteral("You have solved the Dunvo Puzzle."))
            .Fore(ColorDef::Rgb(255, 255, 255)).Centred().Transparent().Font(DialogFont(12, 700)).Tab(1),
    };
    return f;
}

FormDef MakeHelp()
{
    FormDef f = Window("frm_help", "Pakta Domino Solitaire - Help", FrameKind::FixedTool, false, ColorDef::Face(),
                       Appearance::ThreeD, 7950, 4605);
    // The three buttons form one array whose indices 0, 5 and 4 need not be contiguous. Form skips
    // controls that cannot take focus, so the order runs text box, OK, About, Rules.
    f.controls = {
        Row(ControlKind::Button, "btn_help", {4455, 3135, 1905, 345}).Index(0).Caption(QStringLiteral("Rules")).Tab(3),
        Row(ControlKind::Button, "btn_help", {4455, 3615, 1905, 345}).Index(5).Caption(QStringLiteral("About")).Tab(2),
        Row(ControlKind::Button, "btn_help", {4455, 4095, 1905, 345}).Index(4).Caption(QStringLiteral("OK")).Tab(1),
        Row(ControlKind::TextBox, "txt_help", {135, 120, 4215, 4380}).MultiLine().Tab(0),
        Row(ControlKind::Label, "lbl_splash", {6555, 4080, 1290, 390})
            .Hidden().Transparent().Flat().Back(ColorDef::Window()).Fore(ColorDef::Text())
            .DragIcon(PictureRef::Of(PictureId::HandPointer)).Tab(5),
        Row(ControlKind::Label, "lbl_url", {4755, 2790, 1395, 270})
            .Caption(QUrl(QString::fromLatin1(kMakerHomePage)).host())
            .Fore(ColorDef::Rgb(0, 0, 255)).Centred().Transparent().Flat().Font(DialogFont(8.25, 700, true)).Tab(4),
        Row(ControlKind::Image, "img_logo", {4425, 930, 2100, 1530})
            .Picture(PictureRef::Of(PictureId::MakerLogo)).Border(1).ThreeD().Hidden(),
        Row(ControlKind::Image, "img_help2", {4590, 330, 1620, 2070})
            .Picture(PictureRef::Of(PictureId::Funnel)).Border(1).ThreeD(),
    };
    return f;
}

}  // namespace

const FormDef& frm_brd_Definition()
{
    // Built once on first call; C++ guarantees the static is initialised only once even under
    // concurrent calls.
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
