#pragma once
// The file a pane saves to, picked in a dialog that lists folders without
// reading the files in them (see KindIconProvider).
#include <QString>

class QWidget;

namespace panekit {

// One kind of file: the dialog's title, its filter ("CSV 文件 (*.csv)") and
// the suffix a name typed without one gets.
struct SaveKind {
    QString title;
    QString filter;
    QString suffix;
};

// Who asks before an existing file is replaced: the dialog, or the pane
// itself in its own words.
enum class Overwrite { DialogAsks, PaneAsks };

// The path picked, starting in `folder` with `suggested`; empty when the
// user cancels.
QString askSavePath(QWidget *parent, const SaveKind &kind, const QString &folder, const QString &suggested,
                    Overwrite overwrite);

} // namespace panekit
