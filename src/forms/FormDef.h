#pragma once

#include "forms/PictureId.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pakta {

enum class ControlKind { Image, PictureBox, Label, Button, TextBox, VScrollBar };
enum class Appearance { Flat, ThreeD };
enum class FrameKind {
    FixedSingle,  // title bar, thin frame, not resizable
    FixedTool,    // small title bar, thin frame, not resizable, not in the taskbar
    None,         // no frame and no title bar
};

// Colours a definition may name: three system colours, or a plain RGB value.
struct ColorDef {
    enum class System { None, WindowBackground, WindowText, ButtonFace };
    System system = System::None;
    QColor rgb;
    static ColorDef Window() { return {System::WindowBackground, {}}; }
    static ColorDef Text() { return {System::WindowText, {}}; }
    static ColorDef Face() { return {System::ButtonFace, {}}; }
    static ColorDef Rgb(int r, int g, int b) { return {System::None, QColor(r, g, b)}; }
};

struct FontDef {
    QString family;
    double points = 0;
    int weight = 400;
    bool underline = false;
};

// One row of a window's control table. Positions and sizes are twips in the container's
// client area.
struct ControlDef {
    ControlKind kind = ControlKind::Image;
    QString name;
    std::optional<std::int16_t> index;  // set for members of a control array
    int left = 0, top = 0, width = 0, height = 0;
    QString caption;
    PictureRef picture;
    bool visible = true;
    bool enabled = true;
    int borderStyle = 0;  // 0 none, 1 fixed single
    Appearance appearance = Appearance::ThreeD;
    bool transparent = false;
    bool centred = false;
    std::optional<ColorDef> foreColor;
    std::optional<ColorDef> backColor;
    std::optional<FontDef> font;
    int tabIndex = -1;
    QString container;  // the picture box that holds it, or empty for the window
    PictureRef dragIcon;
    bool multiLine = false;
    bool verticalScrollBar = false;
    bool autoSize = false;
};

// One entry of the window's menu bar or of one of its menus.
struct MenuDef {
    QString name;
    QString caption;  // "-" is a separator
    QString parent;   // empty for a menu of the menu bar
};

struct FormDef {
    QString name;
    QString caption;
    FrameKind frame = FrameKind::FixedSingle;
    bool minimizeBox = false;
    bool showInTaskbar = true;
    PictureRef icon;
    ColorDef backColor = ColorDef::Face();
    Appearance appearance = Appearance::ThreeD;
    PictureRef picture;
    int clientWidth = 0, clientHeight = 0;  // twips
    std::vector<ControlDef> controls;  // in order of creation
    std::vector<MenuDef> menus;
};

}  // namespace pakta
