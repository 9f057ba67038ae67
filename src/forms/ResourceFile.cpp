#include "forms/ResourceFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

QByteArray readResourceFile(const QString &path, qint64 maxBytes)
{
    // Opened without blocking, then looked at: a FIFO would wait for a writer
    // in open() itself, and the file may have changed since any earlier look.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat st {};
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // A file that grew since fstat is refused too.
    QByteArray content = file.read(st.st_size + 1);
    return content.size() <= st.st_size ? content : QByteArray();
}

} // namespace forms
