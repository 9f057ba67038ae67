#pragma once
// The program's voice as a pane hears it.
//
// The program hangs an object on each host panel, under the dynamic property
// "paneVoice": its invokable play(QString fileName) plays a recording through
// the program's own voice (a file name inside the recordings folder, such as
// "7.wav"), and its property "soundFolder" is that folder. A pane never links
// the program; without that object (a test window, another host) it is silent.
//
// The program's voice mixes sounds that overlap, so a reading (a number read
// aloud syllable by syllable) is handed over one recording at a time, each
// when the one before has ended.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace panekit {

// The milliseconds a 16-bit PCM wave file plays; 0 when it is missing or not one.
int clipMilliseconds(const QString &path);

class PaneVoice : public QObject {
    Q_OBJECT
public:
    static constexpr char kPanelProperty[] = "paneVoice";

    // The voice hung on `panel`, if any.
    PaneVoice(QWidget *panel, QObject *parent);

    // Plays one recording now; a reading in progress stops.
    void play(const QString &fileName);
    // Plays the recordings one after the other; a reading in progress stops.
    void say(const QStringList &fileNames);
    // Stops a reading; what already plays runs out.
    void stop();

    // Whether a reading still has recordings to hand over: false once its
    // last one is playing, and for a single recording played.
    bool isSpeaking() const { return !queue_.isEmpty(); }

private:
    void playNext();
    void forward(const QString &fileName);
    int lengthOf(const QString &fileName);

    QPointer<QObject> target_;
    QString folder_;
    QStringList queue_;
    QTimer next_;
    QHash<QString, int> lengths_; // milliseconds, by file name
};

} // namespace panekit
