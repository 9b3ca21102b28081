// SPDX-License-Identifier: GPL-3.0-or-later
#include "Targets.h"
#include "Scratch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace pakta::fuzz {

// The arguments and the application are statics because QApplication keeps references to argc and
// argv for its whole life; a second call returns early.
void Prepare()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    // A platform that is already set is kept; offscreen is used only when the variable is unset or
    // empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pakta-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

const QTemporaryDir& ScratchDir()
{
    // Created on the first call and kept until exit; if creation failed, every call throws.
    static const QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no scratch folder");
    return dir;
}

QString WriteScratchFile(const QString& relativePath, const std::uint8_t* data, std::size_t size)
{
    const QString path = ScratchDir().filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write also throws, so a target never runs on a truncated input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

void Require(bool condition, const std::string& promise)
{
    if (!condition)
        throw BrokenPromise(promise);
}

}  // namespace pakta::fuzz
