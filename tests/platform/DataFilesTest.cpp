// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDataFiles.h"
#include "support/FakeSystemServices.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The folder is named by the very bytes the system gives, or not at all: a name that decodes
// lossily would open files in some other folder, or in '/'.
TEST(QtDataFiles, NamesTheProgramsFolderByItsExactBytesOrNotAtAll)
{
    const struct {
        const char* executable;
        std::optional<QString> folder;
    } cases[] = {
        {"/usr/lib/pakta/pakta", QStringLiteral("/usr/lib/pakta")},
        {"/tmp/caf\xc3\xa9 and more/pakta", QStringLiteral("/tmp/caf\u00e9 and more")},
        {"/opt/pakta/pakta (deleted)", QStringLiteral("/opt/pakta")},
        {"/pakta", QStringLiteral("/")},
        {"/tmp/latin1-\xe9-dir/pakta", std::nullopt},
        {"/tmp/a\xff\xfe/pakta", std::nullopt},
        {"pakta", std::nullopt},
        {"lib/pakta/pakta", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        EXPECT_EQ(pakta::QtDataFiles::folderOf(QByteArray(c.executable)), c.folder);
    }
}

TEST(DataFiles, GivesNoPathWithoutAFolder)
{
    EXPECT_EQ(pakta::testing::FixedDataFiles(QString()).path(QStringLiteral("rules.txt")), QString());
    EXPECT_EQ(pakta::testing::FixedDataFiles(QStringLiteral("/opt/pakta")).path(QStringLiteral("SOUND/APPLAUS.WAV")),
              QStringLiteral("/opt/pakta/SOUND/APPLAUS.WAV"));
}

}  // namespace
