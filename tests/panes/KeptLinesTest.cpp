// The lines a pane keeps between runs: read back as written, a bad file set
// aside (never a crash, never a wait), written whole or not at all.
#include "kit/KeptLines.h"
#include "support/DataFolder.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using panekit::KeptLines;

// A line the test's pane writes: digits only.
bool digitsOnly(const QString &line)
{
    // load passes each line here; the bad-file cases show that one failing line sets the whole
    // file aside.
    return !line.isEmpty() && std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.isDigit(); });
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creating the folder first lets the helper write to whatever path it is given.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // In a void helper, ASSERT returns from the helper only; the test itself goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(KeptLines, AMissingFileIsAnEmptyListAndNothingIsSetAside)
{
    const DataFolder data;
    const KeptLines kept(QStringLiteral("history.txt"), 3);
    EXPECT_TRUE(kept.load(digitsOnly).isEmpty());
    EXPECT_FALSE(QFile::exists(kept.path() + ".bad"));
}

TEST(KeptLines, LinesComeBackOldestFirstAndOnlyTheLastCapacityAreKept)
{
    const DataFolder data;
    const KeptLines kept(QStringLiteral("history.txt"), 3);
    // Four lines are saved with room for three, so the oldest one, "1", is dropped.
    ASSERT_TRUE(kept.save({"1", "22", "333", "4444"}));
    EXPECT_TRUE(kept.path().startsWith(data.path())) << kept.path().toStdString();
    EXPECT_EQ(kept.load(digitsOnly), (QStringList{"22", "333", "4444"}));
    QFile f(kept.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "22\n333\n4444\n"); // readable by a person
}

struct BadFile {
    friend void PrintTo(const BadFile &c, std::ostream *os) { *os << c.name; }
    const char *name;
    QByteArray bytes;
};

class KeptLinesBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(KeptLinesBadFile, IsSetAsideAndTheListStartsEmpty)
{
    const DataFolder data;
    const KeptLines kept(QStringLiteral("history.txt"), 3);
    writeFile(kept.path(), GetParam().bytes);
    EXPECT_TRUE(kept.load(digitsOnly).isEmpty());
    // The original path is gone: the file was moved aside, not copied.
    EXPECT_FALSE(QFile::exists(kept.path()));
    QFile aside(kept.path() + ".bad");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), GetParam().bytes); // kept for a look, unchanged
    // The next save starts a good file beside it.
    ASSERT_TRUE(kept.save({"7"}));
    // The new file reads normally even with the .bad file still beside it.
    EXPECT_EQ(kept.load(digitsOnly), QStringList{"7"});
}

// The size case holds kMaxBytes + 2 bytes in two valid digit lines, so only its size is at fault.
INSTANTIATE_TEST_SUITE_P(EveryKind, KeptLinesBadFile,
    ::testing::Values(
        BadFile{"notInThePanesForm", "12\nabc\n"},
        BadFile{"moreLinesThanKept", "1\n2\n3\n4\n"},
        BadFile{"notUtf8", "12\n\xff\xfe" "3\n"},
        BadFile{"largerThanOneMebibyte", QByteArray(KeptLines::kMaxBytes - 1, '1') + "\n2\n"}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(KeptLines, AFifoInPlaceOfTheFileIsSetAsideWithoutReadingIt)
{
    const DataFolder data;
    const KeptLines kept(QStringLiteral("history.txt"), 3);
    QDir().mkpath(QFileInfo(kept.path()).path());
    // Puts a named pipe where the file should be.
    ASSERT_EQ(mkfifo(QFile::encodeName(kept.path()).constData(), 0600), 0);
    EXPECT_TRUE(kept.load(digitsOnly).isEmpty()); // opening it would wait for a writer forever
    EXPECT_TRUE(QFileInfo(kept.path() + ".bad").exists());
}

TEST(KeptLines, AFolderThatCannotBeWrittenKeepsTheOldFileWhole)
{
    const DataFolder data;
    const KeptLines kept(QStringLiteral("history.txt"), 3);
    ASSERT_TRUE(kept.save({"1", "2"}));
    const QString folder = QFileInfo(kept.path()).path();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Some users, such as root, can still write into the folder; the probe detects this, tidies
    // up, restores the permissions and skips.
    if (QFileInfo(folder).isWritable() || QFile(folder + "/probe").open(QIODevice::WriteOnly)) {
        QFile::remove(folder + "/probe");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    // The save cannot place a new file in the folder, and the old file must stay as it was.
    EXPECT_FALSE(kept.save({"3"}));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(kept.load(digitsOnly), (QStringList{"1", "2"}));
}

TEST(KeptLines, ADataFolderThatIsAFileIsNoCrashAndNothingIsKept)
{
    const DataFolder data;
    const KeptLines kept(QStringLiteral("history.txt"), 3);
    // A file now stands where the data folder should be, so neither save nor load can use it.
    writeFile(QFileInfo(kept.path()).path(), "not a folder");
    EXPECT_FALSE(kept.save({"1"}));
    EXPECT_TRUE(kept.load(digitsOnly).isEmpty());
}

} // namespace
