// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDataFiles.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace pakta {

namespace {

// The program file's path as the system stores it, as bytes: the kernel's link resolves symlinks
// to the program, and no text decoding can lose or change a byte of it.
std::optional<QByteArray> executablePath()
{
#ifdef Q_OS_LINUX
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), static_cast<size_t>(buffer.size()));
        if (length < 0)
            return std::nullopt;
        if (length < buffer.size()) {
            buffer.truncate(length);
            return buffer;
        }
        if (buffer.size() >= 1024 * 1024)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
#else
    // Elsewhere Qt's answer is the best there is, unless it gave up on the name.
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        return std::nullopt;
    return QFile::encodeName(program);
#endif
}

// The bytes as a terminal can show them: a folder name could hold escape sequences.
QByteArray printable(const QByteArray& bytes)
{
    QByteArray text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\')
            text += c;
        else
            text += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    return text;
}

}  // namespace

QtDataFiles::QtDataFiles()
{
    const std::optional<QByteArray> program = executablePath();
    if (const std::optional<QString> folder = program ? folderOf(*program) : std::nullopt) {
        directory_ = *folder;
        return;
    }
    std::fprintf(stderr, "pakta: cannot name the program's own folder%s%s; going on without the help texts, "
                         "the example picture and the applause\n",
                 program ? " exactly: " : "", program ? printable(*program).constData() : "");
}

std::optional<QString> QtDataFiles::folderOf(const QByteArray& executable)
{
    const qsizetype slash = executable.lastIndexOf('/');
    if (!executable.startsWith('/') || slash < 0 || executable.contains('\0'))
        return std::nullopt;
    const QByteArray folder = slash == 0 ? QByteArray("/") : executable.left(slash);
    // Qt decodes names through the locale's encoding and replaces what does not fit it; a name
    // that does not come back as the same bytes would open some other file, or none.
    QString name = QFile::decodeName(folder);
    if (QFile::encodeName(name) != folder)
        return std::nullopt;
    return name;
}

}  // namespace pakta
