#pragma once

#include <QMargins>
#include <QSizeF>
#include <QString>

#include <cstdint>

class QAccessibleEvent;
class QWidget;

namespace pakta {

class RandomSource;

// A rectangle in pixels with Windows' inclusive-exclusive edges.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The kinds of window frame the program's windows use.
enum class FrameStyle {
    Caption,      // title bar and a thin fixed frame
    ToolCaption,  // small title bar and a thin fixed frame
    None,         // no frame, no title bar
};

// Screen geometry and densities.
class Metrics {
public:
    virtual ~Metrics() = default;
    // Grows a wanted client rectangle to the outer window rectangle for a frame style,
    // with one menu bar's height added when hasMenu is set.
    virtual PixelRect AdjustWindowRect(PixelRect client, FrameStyle style, bool hasMenu) const;
    // The frame a window of this style really gets around its client area.
    virtual QMargins FrameMargins(FrameStyle style) const;
    virtual int MenuBarHeight() const;
    // Pixels per logical inch that window sizes in twips are measured against.
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;
    // Pixels per inch that the desktop is set to (96 at 100 %, 120 at 125 %, 144 at 150 %).
    virtual int DesktopPixelsPerInchX() const = 0;
    // The whole screen, in twips.
    virtual QSizeF ScreenTwips() const = 0;
};

enum class MessageIcon { None, Information };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box with one OK button; returns when it has been closed.
    virtual void MessageBox(const QString& text, const QString& caption, MessageIcon icon) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing a sound file in the background; silent when it cannot be played.
    virtual void PlayAsync(const QString& path) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // Asks the desktop to open a web address; false when that could not be done.
    virtual bool OpenUrl(const QString& url) = 0;
};

class Files {
public:
    virtual ~Files() = default;
    // The directory that holds the program file.
    virtual QString ProgramDirectory() const = 0;
};

class Process {
public:
    virtual ~Process() = default;
    // Ends the program at once, closing every window.
    [[noreturn]] virtual void EndProgram() = 0;
};

class Accessibility {
public:
    virtual ~Accessibility() = default;
    // Tells assistive technology about a change (through Qt's bridge to AT-SPI on Linux).
    virtual void Notify(QAccessibleEvent& event) = 0;
};

// The one place where the program's system services are found. Tests swap single
// services in with ScopedServices.
struct Services {
    Metrics* metrics = nullptr;
    RandomSource* random = nullptr;
    Dialogs* dialogs = nullptr;
    Sound* sound = nullptr;
    Desktop* desktop = nullptr;
    Files* files = nullptr;
    Process* process = nullptr;
    Accessibility* accessibility = nullptr;
};

// The services in force; the Qt implementations unless a test replaced some.
Services& services();

// Replaces the non-null members of `overrides` for its lifetime.
class ScopedServices {
public:
    explicit ScopedServices(const Services& overrides);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services saved_;
};

}  // namespace pakta
