/*
 * Hands recordings to the host program's voice object, one at a time. The constructor looks the
 * object up under the panel's "paneVoice" property and reads its sound folder. say queues file
 * names; playNext forwards the first and arms a single-shot timer for that clip's length plus a
 * short gap, then repeats. Clip lengths come from clipMilliseconds, which walks the RIFF chunks in
 * a wave file's first 4096 bytes, and are cached by file name.
 */
#include "PaneVoice.h"

#include <QFile>
#include <QWidget>
#include <QtEndian>

namespace panekit {

namespace {

// A breath between syllables, so a reading sounds spoken rather than glued.
constexpr int kGapMs = 30;
// The part of a wave file read to find its length: its header chunks.
constexpr qint64 kHeaderBytes = 4096;

// Callers check that four bytes exist at this offset before reading.
quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

// length = data bytes × 1000 ÷ bytes per second (from the "fmt " chunk)
int clipMilliseconds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(kHeaderBytes);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    quint32 bytesPerSecond = 0;
    // Each chunk has an 8-byte header (id and length) before its body; the walk stops once fewer
    // than 8 bytes remain.
    for (qsizetype at = 12; head.size() - at >= 8;) {
        const QByteArray id = head.mid(at, 4);
        const quint32 length = u32At(head, at + 4);
        const qsizetype body = at + 8;
        // The byte rate sits 8 bytes into the "fmt " body. A data chunk met before fmt gives 0.
        if (id == "fmt " && length >= 16 && head.size() - body >= 12)
            bytesPerSecond = u32At(head, body + 8);
        else if (id == "data")
            return bytesPerSecond ? int(quint64(length) * 1000 / bytesPerSecond) : 0;
        // A chunk claiming more than was read ends the walk, so the next chunk could not lie in
        // the bytes read.
        if (length > quint32(head.size()))
            return 0;
        // Bodies are padded to even length: a 17-byte chunk puts the next one at body + 18.
        at = body + qsizetype(length) + (length & 1);
    }
    return 0;
}

PaneVoice::PaneVoice(QWidget *panel, QObject *parent) : QObject(parent)
{
    target_ = panel->property(kPanelProperty).value<QObject *>();
    if (target_)
        folder_ = target_->property("soundFolder").toString();
    // Single-shot, so each timeout hands over exactly one recording.
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, &PaneVoice::playNext);
}

void PaneVoice::play(const QString &fileName)
{
    // Clearing the queue first keeps a pending timeout from continuing an earlier reading.
    stop();
    forward(fileName);
}

void PaneVoice::say(const QStringList &fileNames)
{
    stop();
    queue_ = fileNames;
    playNext();
}

void PaneVoice::stop()
{
    queue_.clear();
    next_.stop();
}

void PaneVoice::playNext()
{
    if (queue_.isEmpty())
        return;
    const QString fileName = queue_.takeFirst();
    forward(fileName);
    // The timer is armed only while recordings remain. A clip whose length reads as 0 is followed
    // after just the gap.
    if (!queue_.isEmpty())
        next_.start(lengthOf(fileName) + kGapMs);
}

void PaneVoice::forward(const QString &fileName)
{
    // Invoked synchronously by name; the QPointer becomes null once the host object is destroyed,
    // and then nothing plays.
    if (target_)
        QMetaObject::invokeMethod(target_, "play", Qt::DirectConnection, Q_ARG(QString, fileName));
}

int PaneVoice::lengthOf(const QString &fileName)
{
    // Results are cached, including 0, so each file is read at most once.
    auto it = lengths_.constFind(fileName);
    if (it == lengths_.cend())
        it = lengths_.insert(fileName, clipMilliseconds(folder_ + u'/' + fileName));
    return *it;
}

} // namespace panekit
