// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayConnectionGuard.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace pakta {

namespace {

// Qt's message handler is a plain function: it finds the guard on duty here.
DisplayConnectionGuard* guardOnDuty = nullptr;

QString describe(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    if (!qEnvironmentVariableIsSet(variable))
        return QStringLiteral("%1 is not set").arg(QLatin1String(variable));
    return QStringLiteral("%1=\"%2\"").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
}

}  // namespace

DisplayConnectionGuard::DisplayConnectionGuard()
{
    Q_ASSERT(guardOnDuty == nullptr);
    guardOnDuty = this;
    previous_ = qInstallMessageHandler(&DisplayConnectionGuard::handle);
}

DisplayConnectionGuard::~DisplayConnectionGuard()
{
    qInstallMessageHandler(previous_);
    guardOnDuty = nullptr;
    for (const Held& held : held_)
        qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.message);
}

QString DisplayConnectionGuard::noDisplayMessage()
{
    QStringList where{describe("DISPLAY")};
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        where.append(describe("WAYLAND_DISPLAY"));
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        where.append(describe("QT_QPA_PLATFORM"));
    return QStringLiteral("pakta: cannot connect to a display (%1); start it from a graphical desktop session")
        .arg(where.join(QStringLiteral(", ")));
}

void DisplayConnectionGuard::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // While the guard stands, the only fatal message is Qt's failure to set up its window
    // system connection: the program cannot go on, and the abort and the reinstall advice that
    // would follow are wrong.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (guardOnDuty != nullptr)
        guardOnDuty->held_.push_back({type, QByteArray(context.category ? context.category : "default"), message});
}

}  // namespace pakta
