/*
 * Mixes queued 16-bit sample buffers into the bytes the audio device reads. add queues a buffer at
 * sample 0; readData zeroes the request, lets mixInto add every buffer's next samples, drops
 * finished buffers and updates silence_. readData always reports the full request filled, so reads
 * never end.
 */
#include "entry/SoundMixer.h"

#include <algorithm>

SoundMixer::SoundMixer()
{
    playing_.reserve(16);
    // Unbuffered, so every read reaches readData directly.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundMixer::add(const QByteArray &samples)
{
    playing_.push_back({samples, 0});
}

// out[i] = clamp(sum over the sounds playing of their next samples, -32768, 32767)
qint64 SoundMixer::readData(char *data, qint64 maxSize)
{
    // An odd trailing byte is left unfilled: maxSize 7 gives count 3 and returns 6.
    const qint64 count = maxSize / 2;
    auto *out = reinterpret_cast<qint16 *>(data);
    std::fill_n(out, count, qint16(0));
    qint64 sounding = 0; // samples of this read that carry sound
    for (Playing &p : playing_)
        sounding = std::max(sounding, mixInto(out, count, p));
    std::erase_if(playing_, [](const Playing &p) { return p.next >= p.samples.size() / 2; });
    if (!playing_.empty())
        silence_ = 0;
    else
        silence_ = (sounding > 0 ? 0 : silence_) + (count - sounding) * 2;
    return count * 2;
}

qint64 SoundMixer::mixInto(qint16 *out, qint64 count, Playing &p)
{
    const auto *in = reinterpret_cast<const qint16 *>(p.samples.constData());
    const qint64 n = std::min<qint64>(count, p.samples.size() / 2 - p.next);
    for (qint64 i = 0; i < n; ++i)
        out[i] = qint16(std::clamp(out[i] + in[p.next + i], -32768, 32767));
    p.next += n;
    return n;
}
