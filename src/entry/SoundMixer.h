#pragma once
// The voice's mixer: the one stream the audio device pulls from. It sums the
// sounds in progress, sample by sample, into 16-bit mono and gives silence
// between them, so the stream never runs dry. A stream that ran dry and
// started again lost the first 10-50 ms of the next sound; a paused one keeps
// what it holds and goes on where it stopped.
#include <QByteArray>
#include <QIODevice>
#include <vector>

class SoundMixer : public QIODevice {
public:
    SoundMixer();

    // samples: 16-bit mono, native byte order. It is mixed from its first
    // sample into the next bytes read.
    void add(const QByteArray &samples);

    // Bytes of silence given since the last sound ended.
    qint64 silence() const { return silence_; }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Playing {
        QByteArray samples;
        qsizetype next; // index of the next sample to play
    };

    // Adds p's next samples to out; returns how many it added.
    static qint64 mixInto(qint16 *out, qint64 count, Playing &p);

    std::vector<Playing> playing_;
    qint64 silence_ = 0;
};
