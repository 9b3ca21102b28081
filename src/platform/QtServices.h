/*
 * Declares the Qt implementations of the service interfaces in Services.h. services() holds one
 * static instance of each, together with a ClockRandom, and ScopedServices can swap any of them
 * for its lifetime.
 */
#pragma once

#include "platform/ClockRandom.h"
#include "platform/Services.h"

namespace pakta {

// The services on top of Qt, as the program uses them outside tests.

class QtMetrics : public Metrics {
public:
    int LogPixelsX() const override;
    int LogPixelsY() const override;
    int DesktopPixelsPerInchX() const override;
    QSizeF ScreenTwips() const override;
};

class QtDialogs : public Dialogs {
public:
    void MessageBox(const QString& text, const QString& caption, MessageIcon icon) override;
};

class QtSound : public Sound {
public:
    void PlayAsync(const QString& path) override;
};

class QtDesktop : public Desktop {
public:
    bool OpenUrl(const QString& url) override;
};

class QtFiles : public Files {
public:
    QString ProgramDirectory() const override;
};

class QtProcess : public Process {
public:
    // Flushes every C stream and then exits with status 0 through _Exit, which runs no destructors
    // and no atexit handlers.
    [[noreturn]] void EndProgram() override;
};

class QtAccessibility : public Accessibility {
public:
    void Notify(QAccessibleEvent& event) override;
};


}  // namespace pakta
