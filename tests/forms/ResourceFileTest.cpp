// Resources are read only from regular files of sane size.
#include "forms/ResourceFile.h"
#include "support/FifoFeeder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Size limit handed to readResourceFile; kContent is exactly this long, so "full" sits at the
// limit and "over" is one byte past it.
constexpr qint64 kMax = 1000;
const QByteArray kContent(kMax, 'x');

class ResourceFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(name); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(ResourceFileTest, ReadsARegularFileUpToTheLimitAlsoThroughALink)
{
    write("full", kContent);
    // A link to a regular file is followed and read like the file itself.
    ASSERT_TRUE(QFile::link(path("full"), path("link")));
    EXPECT_EQ(forms::readResourceFile(path("full"), kMax), kContent);
    EXPECT_EQ(forms::readResourceFile(path("link"), kMax), kContent);
}

TEST_F(ResourceFileTest, RefusesWhatIsNoRegularFileOfSaneSize)
{
    write("over", kContent + 'x');
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A link to an endless device, which reports no size limit of its own.
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero")));
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"missing", path("missing")},
        {"one byte over the limit", path("over")},
        {"a folder", path("folder")},
        {"a link to /dev/zero", path("zero")},
        {"a file of /proc that reports no size", "/proc/self/status"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every refusal shows as an empty result.
        EXPECT_TRUE(forms::readResourceFile(c.path, kMax).isEmpty());
    }
}

TEST_F(ResourceFileTest, NeverOpensAFifoForReading)
{
    // The feeder stands ready to write into the FIFO, yet the result must still be empty, so the
    // reader must not accept the FIFO as a file.
    FifoFeeder fifo(path("fifo"), kContent);
    ASSERT_TRUE(fifo.made());
    EXPECT_TRUE(forms::readResourceFile(path("fifo"), kMax).isEmpty());
}

} // namespace
