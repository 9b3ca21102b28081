// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pakta {

#ifdef Q_OS_UNIX

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

namespace {

// Reads up to `limit` bytes, as many as the file holds: the size the system reports is only a
// first guess for the buffer, since a /proc file reports 0 and a growing file too little.
// `size` is what was read when the end came first; past the limit, the reported size if it
// covers what was read, and unknown otherwise.
std::optional<RegularFileStart> readStart(const QString& path, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || limit < 0)
        return std::nullopt;
    // Opened without blocking and checked through the descriptor itself: a named pipe put at the
    // path is refused rather than waited on, and the file checked is the file read.
    const Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;

    const qint64 reported = static_cast<qint64>(info.st_size);
    RegularFileStart start;
    QByteArray& content = start.bytes;
    content.resize(static_cast<qsizetype>(std::min<qint64>(std::max<qint64>(reported, 0), limit - 1) + 1));
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() >= limit)
                break;
            content.resize(static_cast<qsizetype>(std::min<qint64>(2 * qint64(content.size()) + 1, limit)));
        }
        const ssize_t got = ::read(file.get(), content.data() + filled, static_cast<size_t>(content.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += got;
    }
    content.truncate(filled);
    if (filled < limit)
        start.size = filled;
    else if (reported >= filled)
        start.size = reported;
    return start;
}

}  // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes)
{
    if (maxBytes < 0)
        return std::nullopt;
    // One byte past the cap, read rather than taken from the reported size, tells a file too long.
    std::optional<RegularFileStart> start = readStart(path, maxBytes + 1);
    if (!start || start->bytes.size() > maxBytes)
        return std::nullopt;
    return std::move(start->bytes);
}

std::optional<RegularFileStart> readRegularFileStart(const QString& path, qint64 maxBytes)
{
    if (maxBytes < 0)
        return std::nullopt;
    std::optional<RegularFileStart> start = readStart(path, maxBytes + 1);
    if (start)
        start->bytes.truncate(static_cast<qsizetype>(std::min<qint64>(start->bytes.size(), maxBytes)));
    return start;
}

#else

namespace {

bool isRegularFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

}  // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes)
{
    if (!isRegularFile(path) || maxBytes < 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    QByteArray content = file.read(maxBytes + 1);
    if (content.size() > maxBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

std::optional<RegularFileStart> readRegularFileStart(const QString& path, qint64 maxBytes)
{
    if (!isRegularFile(path) || maxBytes < 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    RegularFileStart start{file.read(maxBytes), file.size()};
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return start;
}

#endif

}  // namespace pakta
