#pragma once
// Lines a pane keeps between runs (a history, a tape): a small UTF-8 text
// file in the user's data folder, one line an entry, oldest first. Written
// whole and atomically, so a crash leaves the old file or the new one; a file
// that is too large, not UTF-8 or not in the pane's form is set aside as
// "<name>.bad" and the pane starts empty.
#include <QString>
#include <QStringList>
#include <functional>

namespace panekit {

class KeptLines {
public:
    // fileName within the data folder; at most capacity lines are kept.
    KeptLines(const QString &fileName, int capacity);

    // Whether a line read back is one the pane could have written.
    using LineCheck = std::function<bool(const QString &line)>;

    // The lines kept, oldest first: none when there is no file, or when it
    // was bad (then it is renamed aside).
    QStringList load(const LineCheck &isValid) const;
    // Replaces the file's lines with the last `capacity` of these; false when
    // the folder cannot be written (the pane goes on without keeping them).
    bool save(const QStringList &lines) const;

    QString path() const { return path_; }

    static constexpr qint64 kMaxBytes = 1024 * 1024;

private:
    void setAside() const;

    QString path_;
    int capacity_;
};

} // namespace panekit
