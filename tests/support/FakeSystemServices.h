// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AccessibilityBridge.h"
#include "platform/DataFiles.h"
#include "platform/DisplayMetrics.h"
#include "platform/MessageBoxes.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemServices.h"
#include "platform/UrlOpener.h"
#include "rules/RandomSource.h"

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace pakta::testing {

// Replays a list of draws (the last one repeats) and counts reseeds.
class ScriptedDraws : public RandomSource {
public:
    // Defaults to a single zero draw, so every call returns 0 until setDraws replaces the list.
    explicit ScriptedDraws(std::vector<std::uint32_t> draws = {0}) : draws_(std::move(draws)) {}
    std::uint32_t nextDraw() override
    {
        // Once the list is used up, the index stays on its last entry: with draws {5, 9}, calls
        // return 5, 9, 9, 9 and so on.
        const std::uint32_t v = draws_.at(next_ < draws_.size() ? next_ : draws_.size() - 1);
        ++next_;
        return v;
    }
    // Reseeding changes no draw; it only counts, so a test can check how often reseed was called.
    void reseed() override { ++reseeds; }
    // Replaces the list and rewinds, so the next draw is the new list's first entry whatever was
    // read before.
    void setDraws(std::vector<std::uint32_t> draws)
    {
        draws_ = std::move(draws);
        next_ = 0;
    }
    int reseeds = 0;

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

class FakeDisplayMetrics : public DisplayMetrics {
public:
    // 96 unless a test sets it; desktopDotsPerInch returns the current value at each call.
    double dotsPerInch = 96;
    double desktopDotsPerInch() const override { return dotsPerInch; }
};

struct ShownMessage {
    QString caption;
    QString text;
    MessageBoxes::Icon icon;
};

// Records message boxes instead of showing them; an optional hook runs "while it is open".
class RecordingMessageBoxes : public MessageBoxes {
public:
    // The parent widget is ignored; the message is recorded before whileOpen runs, so the hook
    // already sees it in `shown`.
    void inform(QWidget*, const QString& caption, const QString& text, Icon icon) override
    {
        shown.push_back({caption, text, icon});
        if (whileOpen)
            whileOpen();
    }
    std::vector<ShownMessage> shown;
    std::function<void()> whileOpen;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        // The path is appended before onPlay runs, so the hook sees this sound already counted.
        played.push_back(path);
        if (onPlay)
            onPlay();
    }
    QStringList played;
    std::function<void()> onPlay;
};

class RecordingUrlOpener : public UrlOpener {
public:
    // Every URL is recorded, even when succeed is false; the opener's result is just succeed.
    bool openUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return succeed;
    }
    bool succeed = true;
    QList<QUrl> opened;
};

class FixedDataFiles : public DataFiles {
public:
    explicit FixedDataFiles(QString dir = {}) : dir(std::move(dir)) {}
    QString directory() const override { return dir; }
    QString dir;
};

// Records what assistive technology is told, and passes it on to Qt as well.
class RecordingAccessibility : public AccessibilityBridge {
public:
    struct Told {
        QAccessible::Event type;
        QObject* object;
        QAccessible::State changed;
    };
    // Only StateChanged events carry changed states; for other types `changed` stays
    // default-constructed.
    void notify(QAccessibleEvent& event) override
    {
        QAccessible::State changed;
        if (event.type() == QAccessible::StateChanged)
            changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
        told.push_back({event.type(), event.object(), changed});
        QAccessible::updateAccessibility(&event);
    }
    // True when any recorded event matches both type and object; the object is compared by
    // address.
    bool saw(QAccessible::Event type, const QObject* object) const
    {
        return std::any_of(told.begin(), told.end(),
                           [&](const Told& t) { return t.type == type && t.object == object; });
    }
    std::vector<Told> told;
};

// Every service faked; `services` hands them to the windows under test.
struct FakeSystemServices {
    FakeDisplayMetrics metrics;
    ScriptedDraws random;
    RecordingMessageBoxes messages;
    RecordingSoundPlayer sound;
    RecordingUrlOpener urls;
    FixedDataFiles files;
    RecordingAccessibility accessibility;
    // Declared after the fakes it refers to, since members are built in declaration order.
    SystemServices services{metrics, random, messages, sound, urls, files, accessibility};
};

}  // namespace pakta::testing
