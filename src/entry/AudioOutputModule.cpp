// The voice's audio stream on Qt Multimedia, built as the module
// libtessaro_audio.so that the voice loads (entry/AudioOutput.h).
#include "entry/AudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {

class SinkOutput : public AudioOutput {
public:
    SinkOutput(const QAudioDevice &device, const QAudioFormat &format, QIODevice *source, qint64 bufferBytes)
        : sink_(device, format)
    {
        // The sink takes a buffer size only when it is set before start().
        sink_.setBufferSize(bufferBytes);
        // Pull mode: the sink reads from source whenever it needs more samples.
        sink_.start(source);
    }

    // A suspended sink still counts as alive; only the stopped state means the stream is gone.
    bool alive() const override { return sink_.state() != QAudio::StoppedState; }
    bool resting() const override { return sink_.state() == QAudio::SuspendedState; }
    void rest() override { sink_.suspend(); }
    void wake() override { sink_.resume(); }

private:
    QAudioSink sink_;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioOutput *tessaro_audio_open(QIODevice *source, int sampleRate, qint64 bufferBytes)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // No default output device: the caller gets no stream.
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The caller owns the stream; deleting it destroys the sink.
    return new SinkOutput(device, format, source, bufferBytes);
}
