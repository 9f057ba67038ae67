#include "KindIconProvider.h"

#include <QFileInfo>

namespace panekit {

namespace {

// From what the file system says of the entry; the entry is never opened.
QAbstractFileIconProvider::IconType kindOf(const QFileInfo &info)
{
    if (info.isRoot())
        return QAbstractFileIconProvider::Drive;
    return info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File;
}

} // namespace

QIcon KindIconProvider::icon(const QFileInfo &info) const
{
    return icon(kindOf(info));
}

QString KindIconProvider::type(const QFileInfo &info) const
{
    switch (kindOf(info)) {
    case Drive: return QStringLiteral("驱动器");
    case Folder: return QStringLiteral("文件夹");
    default: return QStringLiteral("文件");
    }
}

} // namespace panekit
