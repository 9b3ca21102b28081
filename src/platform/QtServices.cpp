#include "platform/QtServices.h"

#include <QAccessible>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMessageBox>
#include <QApplication>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pakta {

namespace {

QScreen* Screen()
{
    return QGuiApplication::primaryScreen();
}

int RoundDpi(double dpi)
{
    return static_cast<int>(std::lround(dpi));
}

// Applause files are a few seconds long; anything far larger is not ours and is not
// worth reading into memory on the sound loader's thread.
constexpr qint64 kMaxSoundFileBytes = 16 * 1024 * 1024;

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
    QScreen* s = Screen();
    return s ? RoundDpi(s->logicalDotsPerInchX() * s->devicePixelRatio()) : 96;
}

QSizeF QtMetrics::ScreenTwips() const
{
    QScreen* s = Screen();
    const QSize px = s ? s->geometry().size() : QSize(800, 600);
    return {1440.0 / LogPixelsX() * px.width(), 1440.0 / LogPixelsY() * px.height()};
}

std::uint32_t ClockRandom::nextDraw()
{
    return generator_.generate() >> (32 - kDrawBits);
}

void ClockRandom::reseed()
{
    // Nanoseconds, so that two deals within one millisecond still differ.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    generator_.seed(static_cast<quint32>(ns) ^ static_cast<quint32>(ns >> 32));
}

void QtDialogs::MessageBox(const QString& text, const QString& caption, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtSound::PlayAsync(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxSoundFileBytes)
        return;
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // One effect for the program: a new applause replaces the one still playing, and the
    // effect outlives the dialog that started it.
    static QSoundEffect* effect = nullptr;
    if (effect == nullptr)
        effect = new QSoundEffect(QCoreApplication::instance());
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

bool QtDesktop::OpenUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

QString QtFiles::ProgramDirectory() const
{
    return QCoreApplication::applicationDirPath();
}

void QtProcess::EndProgram()
{
    // Nothing is saved and no window has an unload handler: leave at once.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtAccessibility::Notify(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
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
