#pragma once
// Icons and type names for a file dialog from the kind of entry alone:
// drive, folder or file. Qt's own provider tells a file's type from its
// contents, and opening a device, a FIFO or a file that keeps its opener
// waiting stops the window for as long as it waits.
#include <QAbstractFileIconProvider>

namespace panekit {

class KindIconProvider : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

} // namespace panekit
