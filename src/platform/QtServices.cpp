#include "platform/QtServices.h"

#include "platform/QtAccessibilityBridge.h"
#include "platform/QtDataFiles.h"
#include "platform/QtDisplayMetrics.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtUrlOpener.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pakta {

namespace {

QScreen* Screen()
{
    return QGuiApplication::primaryScreen();
}

// A figure that is no usable number (a scale factor of nan, inf or 1e300) becomes 0, which no
// caller takes for a real setting, instead of overflowing the conversion.
int RoundDpi(double dpi)
{
    if (!std::isfinite(dpi) || dpi <= 0 || dpi >= INT_MAX)
        return 0;
    return static_cast<int>(std::lround(dpi));
}

}  // namespace

int QtMetrics::LogPixelsX() const
{
    QScreen* s = Screen();
    return s ? RoundDpi(s->logicalDotsPerInchX()) : 96;
}

int QtMetrics::LogPixelsY() const
{
    QScreen* s = Screen();
    return s ? RoundDpi(s->logicalDotsPerInchY()) : 96;
}

int QtMetrics::DesktopPixelsPerInchX() const
{
    // Qt scales the whole interface by the device pixel ratio and keeps the logical dpi at
    // its base; the desktop's own setting is the product of the two.
    return RoundDpi(QtDisplayMetrics().desktopDotsPerInch());
}

QSizeF QtMetrics::ScreenTwips() const
{
    QScreen* s = Screen();
    const QSize px = s ? s->geometry().size() : QSize(800, 600);
    return {1440.0 / LogPixelsX() * px.width(), 1440.0 / LogPixelsY() * px.height()};
}

void QtDialogs::MessageBox(const QString& text, const QString& caption, MessageIcon icon)
{
    QtMessageBoxes().inform(QApplication::activeWindow(), caption, text,
                            icon == MessageIcon::Information ? MessageBoxes::Icon::Information
                                                             : MessageBoxes::Icon::None);
}

void QtSound::PlayAsync(const QString& path)
{
    // One player for the program, kept to its end like the plugin it loads.
    static auto* player = new QtSoundPlayer;
    player->play(path);
}

bool QtDesktop::OpenUrl(const QString& url)
{
    return QtUrlOpener().openUrl(QUrl(url));
}

QString QtFiles::ProgramDirectory() const
{
    return QtDataFiles().directory();
}

void QtProcess::EndProgram()
{
    // Nothing is saved and no window has an unload handler: leave at once.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtAccessibility::Notify(QAccessibleEvent& event)
{
    QtAccessibilityBridge().notify(event);
}

namespace {

Services& Installed()
{
    static QtMetrics metrics;
    static ClockRandom random;
    static QtDialogs dialogs;
    static QtSound sound;
    static QtDesktop desktop;
    static QtFiles files;
    static QtProcess process;
    static QtAccessibility accessibility;
    static Services installed{&metrics, &random, &dialogs, &sound, &desktop, &files, &process, &accessibility};
    return installed;
}

}  // namespace

Services& services()
{
    return Installed();
}

ScopedServices::ScopedServices(const Services& overrides)
    : saved_(services())
{
    Services& s = services();
    if (overrides.metrics) s.metrics = overrides.metrics;
    if (overrides.random) s.random = overrides.random;
    if (overrides.dialogs) s.dialogs = overrides.dialogs;
    if (overrides.sound) s.sound = overrides.sound;
    if (overrides.desktop) s.desktop = overrides.desktop;
    if (overrides.files) s.files = overrides.files;
    if (overrides.process) s.process = overrides.process;
    if (overrides.accessibility) s.accessibility = overrides.accessibility;
}

ScopedServices::~ScopedServices()
{
    services() = saved_;
}

}  // namespace pakta
