/*
 * Asks for a save path with a modal file dialog set up from a SaveKind's title, name filter and
 * default suffix. The dialog opens in the given folder with a suggested name. It returns the first
 * selected path, or an empty string on cancel.
 */
#include "kit/SaveDialog.h"

#include "kit/KindIconProvider.h"

#include <QFileDialog>

namespace panekit {

QString askSavePath(QWidget *parent, const SaveKind &kind, const QString &folder, const QString &suggested,
                    Overwrite overwrite)
{
    KindIconProvider icons; // outlives the dialog, which only borrows it
    QFileDialog dialog(parent, kind.title);
    dialog.setIconProvider(&icons); // before it lists a folder
    dialog.setNameFilter(kind.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller then asks about replacing an existing file itself.
    if (overwrite == Overwrite::PaneAsks)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(kind.suffix);
    dialog.setDirectory(folder);
    dialog.selectFile(suggested);
    // Cancelling, or accepting without a selection, both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace panekit
