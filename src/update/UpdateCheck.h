#pragma once
// The update check: fetches the descriptor in the background on the caller's
// event loop and, when it names a version newer than the program's, shows
// the notice in the window. Nothing is downloaded or run.
#include <QUrl>
#include <QVersionNumber>
#include <chrono>

class QObject;
class QWidget;

namespace update {

// Longer descriptors are ignored, not cut.
constexpr qint64 kMaxDescriptorBytes = 64 * 1024;
constexpr int kMaxRedirects = 5;

// Starts the check and returns at once. The check is a child of window and
// deletes itself when it is done, at the latest after timeout. Returns
// nullptr (and checks nothing) when the address is not a web address.
QObject *startUpdateCheck(QWidget *window, const QUrl &descriptor, const QVersionNumber &programVersion,
                          std::chrono::milliseconds timeout);

} // namespace update
