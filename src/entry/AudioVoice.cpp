#include "entry/AudioVoice.h"

#include "entry/SoundMixer.h"
#include "forms/ResourceFile.h"

#include <QDir>
#include <QLibrary>
#include <QtEndian>

namespace {

constexpr int kSampleRate = 22050;
constexpr qint64 kBytesPerSecond = kSampleRate * 2;
// The stream's buffer, 100 ms: short enough that a key is heard at once, long
// enough to ride out a busy moment of the user-interface thread that feeds it.
constexpr qint64 kBufferBytes = kBytesPerSecond / 10;
// After this long without a new sound the stream rests, so an idle program
// neither wakes every 20 ms nor keeps the sound card busy.
constexpr int kRestAfterMs = 5000;
// A key's sound lasts a second or two; a file above this (23 s) is no sound of ours.
constexpr qint64 kMaxSoundFileBytes = 1 << 20;

quint16 u16At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isMixerFormat(const QByteArray &file, qsizetype body, quint32 length)
{
    return length >= 16 && u16At(file, body) == 1 /* PCM */ && u16At(file, body + 2) == 1
        && u32At(file, body + 4) == kSampleRate && u16At(file, body + 14) == 16;
}

// The samples of a wave file in the mixer's format, or nothing when the file
// is malformed, truncated or in another format.
QByteArray decodeWave(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    bool formatOk = false;
    qsizetype at = 12;
    while (file.size() - at >= 8) {
        const QByteArray id = file.mid(at, 4);
        const quint32 length = u32At(file, at + 4);
        const qsizetype body = at + 8;
        if (length > quint64(file.size() - body))
            return {};
        if (id == "fmt ")
            formatOk = isMixerFormat(file, body, length);
        else if (id == "data")
            return formatOk ? file.mid(body, length & ~1u) : QByteArray();
        at = body + length + (length & 1);
    }
    return {};
}

} // namespace

AudioVoice::AudioVoice(const QString &appDir)
    : appDir_(appDir), soundDir_(appDir + QStringLiteral("/Res/Sound/"))
{
}

AudioVoice::~AudioVoice() = default;

void AudioVoice::play(const QString &fileName)
{
    const QByteArray &pcm = samples(fileName);
    lastPlayFound_ = !pcm.isEmpty();
    if (lastPlayFound_ && streamReady()) {
        mixer_->add(pcm);
        rest_.start();
    }
}

// Opens the stream at the first sound and wakes it from a rest. False when
// there is no stream to play on: no device, or the audio server went away.
bool AudioVoice::streamReady()
{
    if (!output_)
        openOutput();
    if (!output_ || !output_->alive())
        return false;
    if (output_->resting())
        output_->wake();
    return true;
}

void AudioVoice::restIfQuiet()
{
    // A second of silence since the last sound: all of it has been heard.
    if (mixer_->silence() >= kBytesPerSecond)
        output_->rest();
    else
        rest_.start();
}

const QByteArray &AudioVoice::samples(const QString &fileName)
{
    auto it = decoded_.constFind(fileName);
    if (it == decoded_.cend())
        it = decoded_.insert(fileName, decodeWave(forms::readResourceFile(soundDir_ + fileName, kMaxSoundFileBytes)));
    return *it;
}

// The module stays loaded: the stream's code lives in it.
void AudioVoice::prepare()
{
    if (moduleTried_)
        return;
    moduleTried_ = true;
    QLibrary module(QDir(appDir_).filePath(QStringLiteral("tessaro_audio")));
    openOutput_ = reinterpret_cast<OpenAudioOutputFn>(module.resolve(kOpenAudioOutput));
}

void AudioVoice::openOutput()
{
    prepare();
    if (!openOutput_)
        return;
    auto mixer = std::make_unique<SoundMixer>();
    output_.reset(openOutput_(mixer.get(), kSampleRate, kBufferBytes));
    if (!output_)
        return;
    mixer_ = std::move(mixer);
    rest_.setSingleShot(true);
    rest_.setInterval(kRestAfterMs);
    QObject::connect(&rest_, &QTimer::timeout, [this] { restIfQuiet(); });
}
