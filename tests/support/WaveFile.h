#pragma once
// Wave files built chunk by chunk, well formed or spoilt on purpose.
#include <QByteArray>
#include <QtEndian>

namespace wavefile {

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    return id + le32(body.size()) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// The recordings' format by default: 16-bit mono PCM at 22050 Hz.
inline QByteArray fmt(quint16 tag = 1, quint16 channels = 1, quint32 rate = 22050, quint16 bits = 16)
{
    const quint16 align = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align)
                             + le16(bits));
}

inline QByteArray data(int bytes = 2000)
{
    return chunk("data", QByteArray(bytes, '\x10'));
}

inline QByteArray wave(const QByteArray &chunks)
{
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

} // namespace wavefile
