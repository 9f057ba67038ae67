#pragma once
// The notice of a newer version, shown inside the program's window without
// holding anything up: the version, the notes, "前往下载" and "关闭".
// "前往下载" asks the window to open the page the way its site link does
// (its invokable openInBrowser(QUrl)); the notice itself starts nothing.
#include "update/Descriptor.h"

class QWidget;

namespace update {

QWidget *showUpdateNotice(QWidget *window, const Descriptor &descriptor, const QVersionNumber &programVersion);

} // namespace update
