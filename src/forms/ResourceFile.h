#pragma once
// Reading the files that ship beside the program (sounds, tab pictures).
#include <QByteArray>
#include <QString>

namespace forms {

// The whole content of the regular file at path when it holds at most
// maxBytes; empty otherwise. A FIFO, a device such as /dev/zero or a socket
// named like a resource is never read from, so it can neither hold the
// window up nor fill memory; a file larger than maxBytes is refused whole.
QByteArray readResourceFile(const QString &path, qint64 maxBytes);

} // namespace forms
