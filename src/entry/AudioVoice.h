#pragma once
// The program's voice: plays Res/Sound/<file> under the application folder.
//
// One audio stream, opened at the first sound and paused after a quiet
// spell, pulls from a mixer that sums the sounds in progress: a new key never
// waits for an old sound, and play() only adds to a list. Each file is decoded
// once, at its first use, and kept. A file that is missing or not 16-bit PCM
// mono at 22050 Hz, or no audio device or audio module at all, is silent.
// The stream comes from the audio module beside the program
// (entry/AudioOutput.h), loaded by prepare() or else at the first sound.
#include "entry/Voice.h"

#include "entry/AudioOutput.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>
#include <memory>

class SoundMixer;

class AudioVoice : public Voice {
public:
    explicit AudioVoice(const QString &appDir);
    ~AudioVoice() override;

    void play(const QString &fileName) override;

    // Loads the audio module now, so that the first sound does not wait for
    // it; the program calls it once the window is on screen.
    void prepare();

    // Whether the last play() found a usable sound for its file.
    bool lastPlayFound() const { return lastPlayFound_; }

private:
    const QByteArray &samples(const QString &fileName);
    bool streamReady();
    void openOutput();
    void restIfQuiet();

    QString appDir_;
    QString soundDir_;
    QHash<QString, QByteArray> decoded_; // empty for unusable files
    OpenAudioOutputFn openOutput_ = nullptr;
    bool moduleTried_ = false;
    std::unique_ptr<SoundMixer> mixer_;
    std::unique_ptr<AudioOutput> output_; // after mixer_: stops before it goes
    QTimer rest_;
    bool lastPlayFound_ = false;
};
