#include "KeptLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace panekit {

KeptLines::KeptLines(const QString &fileName, int capacity)
    : path_(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(fileName)),
      capacity_(capacity)
{
}

QStringList KeptLines::load(const LineCheck &isValid) const
{
    QFile file(path_);
    if (!file.exists())
        return {};
    // Only a regular file of sane size is read: a FIFO or a huge file must
    // never hold the pane up.
    const QFileInfo info(path_);
    if (!info.isFile() || info.size() > kMaxBytes || !file.open(QIODevice::ReadOnly)) {
        setAside();
        return {};
    }
    const QByteArray bytes = file.read(kMaxBytes + 1);
    file.close();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    const bool wellFormed = bytes.size() <= kMaxBytes && !utf8.hasError() && lines.size() <= capacity_
                            && std::all_of(lines.cbegin(), lines.cend(), isValid);
    if (!wellFormed) {
        setAside();
        return {};
    }
    return lines;
}

bool KeptLines::save(const QStringList &lines) const
{
    if (!QDir().mkpath(QFileInfo(path_).path()))
        return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : lines.mid(std::max<qsizetype>(0, lines.size() - capacity_)))
        file.write(line.toUtf8() + '\n');
    return file.commit();
}

// The last bad file stays for a look; an older one gives way.
void KeptLines::setAside() const
{
    const QString aside = path_ + QStringLiteral(".bad");
    QFile::remove(aside);
    QFile::rename(path_, aside);
}

} // namespace panekit
