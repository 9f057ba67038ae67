#pragma once
// A data folder of the test's own: what a pane keeps between runs lands here
// (QStandardPaths reads XDG_DATA_HOME at each call), never in the user's, and
// each test starts with none.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

class DataFolder {
public:
    DataFolder() : previous_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", dir_.path().toUtf8()); }
    ~DataFolder() { qputenv("XDG_DATA_HOME", previous_); }
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};
