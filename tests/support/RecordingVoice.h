#pragma once
// A voice that remembers what it was asked to play.
#include "entry/Voice.h"

#include <QStringList>

class RecordingVoice : public Voice {
public:
    void play(const QString &fileName) override { played << fileName; }
    QStringList played;
};
