#pragma once
// The program's voice: plays Res/Sound/<file> under the application folder.
//
// One audio stream, opened at the first sound and paused after a quiet
// spell, pulls from a mixer that sums the sounds in progress: a new key never
// waits for an old sound, and play() only adds to a list. Each file is decoded
// once, at its first use, and kept. A file that is missing or not 16-bit PCM
// mono at 22050 Hz, or no audio device at all, is silent.
#include "entry/Voice.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>
#include <memory>

class QAudioSink;
class SoundMixer;

class AudioVoice : public Voice {
public:
    explicit AudioVoice(const QString &appDir);
    ~AudioVoice() override;

    void play(const QString &fileName) override;

    // Whether the last play() found a usable sound for its file.
    bool lastPlayFound() const { return lastPlayFound_; }

private:
    const QByteArray &samples(const QString &fileName);
    bool streamReady();
    void openOutput();
    void restIfQuiet();

    QString soundDir_;
    QHash<QString, QByteArray> decoded_; // empty for unusable files
    std::unique_ptr<SoundMixer> mixer_;
    std::unique_ptr<QAudioSink> sink_; // after mixer_: stops before it goes
    QTimer rest_;
    bool lastPlayFound_ = false;
};
