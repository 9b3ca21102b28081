#pragma once

#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QAccessible>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace pakta::testing {

// A random source that replays a list of values (the last one repeats) and counts reseeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values = {0.0f}) : values_(std::move(values)) {}
    // The draw nearest below each value on the 2^-24 grid.
    std::uint32_t nextDraw() override
    {
        const float v = values_.at(next_ < values_.size() ? next_ : values_.size() - 1);
        ++next_;
        return static_cast<std::uint32_t>(static_cast<double>(v) * kDrawLimit);
    }
    void reseed() override { ++reseeds; }
    void SetValues(std::vector<float> values)
    {
        values_ = std::move(values);
        next_ = 0;
    }
    int reseeds = 0;

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// Densities and a screen chosen by the test; frames as the platform layer measures them.
class FakeMetrics : public Metrics {
public:
    int logPixels = 96;
    int desktopPixels = 96;
    QSizeF screenPixels{1024, 768};
    int LogPixelsX() const override { return logPixels; }
    int LogPixelsY() const override { return logPixels; }
    int DesktopPixelsPerInchX() const override { return desktopPixels; }
    QSizeF ScreenTwips() const override
    {
        return {1440.0 / logPixels * screenPixels.width(), 1440.0 / logPixels * screenPixels.height()};
    }
};

struct ShownMessage {
    QString text;
    QString caption;
    MessageIcon icon;
};

// Records message boxes instead of showing them; an optional hook runs "while it is open".
class RecordingDialogs : public Dialogs {
public:
    void MessageBox(const QString& text, const QString& caption, MessageIcon icon) override
    {
        shown.push_back({text, caption, icon});
        if (whileOpen)
            whileOpen();
    }
    std::vector<ShownMessage> shown;
    std::function<void()> whileOpen;
};

class RecordingSound : public Sound {
public:
    void PlayAsync(const QString& path) override
    {
        played.push_back(path);
        if (onPlay)
            onPlay();
    }
    QStringList played;
    std::function<void()> onPlay;
};

class RecordingDesktop : public Desktop {
public:
    bool OpenUrl(const QString& url) override
    {
        opened.push_back(url);
        return succeed;
    }
    bool succeed = true;
    QStringList opened;
};

class FixedFiles : public Files {
public:
    explicit FixedFiles(QString dir = {}) : dir(std::move(dir)) {}
    QString ProgramDirectory() const override { return dir; }
    QString dir;
};

// Thrown where the program would end.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

class ThrowingProcess : public Process {
public:
    [[noreturn]] void EndProgram() override { throw ProgramEnded(); }
};

// Records what assistive technology is told, and passes it on to Qt as well.
class RecordingAccessibility : public Accessibility {
public:
    struct Told {
        QAccessible::Event type;
        QObject* object;
        QAccessible::State changed;
    };
    void Notify(QAccessibleEvent& event) override
    {
        QAccessible::State changed;
        if (event.type() == QAccessible::StateChanged)
            changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
        told.push_back({event.type(), event.object(), changed});
        QAccessible::updateAccessibility(&event);
    }
    bool Saw(QAccessible::Event type, const QObject* object) const
    {
        return std::any_of(told.begin(), told.end(),
                           [&](const Told& t) { return t.type == type && t.object == object; });
    }
    std::vector<Told> told;
};

// Every service faked at once, installed for the lifetime of the object.
struct FakeServices {
    FakeMetrics metrics;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    RecordingSound sound;
    RecordingDesktop desktop;
    FixedFiles files;
    ThrowingProcess process;
    RecordingAccessibility accessibility;
    ScopedServices scope{Services{&metrics, &random, &dialogs, &sound, &desktop, &files, &process, &accessibility}};
};

}  // namespace pakta::testing
