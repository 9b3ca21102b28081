// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

struct PathCase {
    const char* name;
    std::function<void(const QString& path)> make;  // puts something (or nothing) at `path`
    std::optional<QByteArray> content;  // what a read with a 16-byte cap gives
};

const QByteArray kSixteen("0123456789abcdef");

// Whatever sits at the path, the read answers at once: a named pipe with no writer would block
// an ordinary open() for ever, and the test's timeout would catch that.
TEST(RegularFile, ReadsOnlyRegularFilesWithinTheCap)
{
    const PathCase cases[] = {
        {"regular file at the cap", [](const QString& p) { write(p, kSixteen); }, kSixteen},
        {"empty file", [](const QString& p) { write(p, {}); }, QByteArray()},
        {"one byte over the cap", [](const QString& p) { write(p, kSixteen + 'x'); }, std::nullopt},
        {"missing", [](const QString&) {}, std::nullopt},
        {"directory", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, std::nullopt},
        {"symlink to a regular file",
         [](const QString& p) {
             write(p + ".target", "linked");
             ASSERT_TRUE(QFile::link(p + ".target", p));
         },
         QByteArray("linked")},
        {"dangling symlink", [](const QString& p) { ASSERT_TRUE(QFile::link(p + ".nowhere", p)); }, std::nullopt},
#ifdef Q_OS_UNIX
        {"named pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         std::nullopt},
        {"symlink to a named pipe",
         [](const QString& p) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(p + ".fifo").constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(p + ".fifo", p));
         },
         std::nullopt},
        {"unreadable file",
         [](const QString& p) {
             write(p, "secret");
             ASSERT_TRUE(QFile::setPermissions(p, QFileDevice::WriteOwner));
         },
         ::geteuid() == 0 ? std::optional<QByteArray>("secret") : std::nullopt},
#endif
#ifdef Q_OS_LINUX
        // The system reports a size of 0 for it: only reading finds it over the cap.
        {"a /proc file over the cap",
         [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/status"), p)); }, std::nullopt},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("file"));
        c.make(path);
        EXPECT_EQ(pakta::readRegularFile(path, kSixteen.size()), c.content);
    }
}

// The help window shows the start of a long file and says how long it is.
TEST(RegularFile, ReadsTheStartOfALongFileAndTellsItsWholeSize)
{
    struct Case {
        qint64 fileBytes;
        qint64 cap;
    };
    for (const Case c : {Case{0, 4}, Case{3, 4}, Case{4, 4}, Case{5, 4}, Case{100000, 7}, Case{9, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.fileBytes << " bytes, cap " << c.cap);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        QByteArray content(static_cast<qsizetype>(c.fileBytes), 'a');
        for (qsizetype i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>('a' + i % 26);
        write(path, content);
        const auto start = pakta::readRegularFileStart(path, c.cap);
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->bytes, content.left(static_cast<qsizetype>(c.cap)));
        EXPECT_EQ(start->size, c.fileBytes);
    }
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(pakta::readRegularFileStart(pipe, 16), std::nullopt);
    EXPECT_EQ(pakta::readRegularFileStart(dir.path(), 16), std::nullopt);
#endif
}

#ifdef Q_OS_LINUX
// A /proc file reports a size of 0 and a growing file less than it holds: neither may come back
// longer than its cap, nor with a size that was guessed.
TEST(RegularFile, ReadsFilesThatMisreportTheirSizeByReading)
{
    const QString status = QStringLiteral("/proc/self/status");
    const auto whole = pakta::readRegularFile(status, 1 << 20);
    ASSERT_TRUE(whole.has_value());
    ASSERT_TRUE(whole->startsWith("Name:")) << whole->constData();
    EXPECT_EQ(pakta::readRegularFileStart(status, 1 << 20)->size, whole->size());

    const auto start = pakta::readRegularFileStart(status, 16);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->bytes, whole->left(16));
    EXPECT_EQ(start->size, std::nullopt) << "longer than 16 bytes, and how long is unknown";
}
#endif

TEST(RegularFile, RefusesANegativeCapAndAnEmptyPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    write(path, "x");
    EXPECT_EQ(pakta::readRegularFile(path, -1), std::nullopt);
    EXPECT_EQ(pakta::readRegularFile(QString(), 16), std::nullopt);
    EXPECT_EQ(pakta::readRegularFileStart(path, -1), std::nullopt);
}

}  // namespace
