#pragma once
// The program's voice lent to the pane libraries, which do not link the
// program: an object hung on each host panel under the dynamic property
// "paneVoice", with an invokable play(fileName) that plays through the
// program's own voice and the property soundFolder, the recordings folder.
#include "entry/Voice.h"

#include <QObject>

class QWidget;

class PaneVoiceBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString soundFolder READ soundFolder CONSTANT)
public:
    PaneVoiceBridge(Voice &voice, const QString &appDir, QObject *parent);

    // Lets the pane library drawing into this panel find the voice.
    void hangOn(QWidget *panel);

    // fileName is a name inside the recordings folder, such as "7.wav".
    Q_INVOKABLE void play(const QString &fileName);
    QString soundFolder() const { return soundFolder_; }

private:
    Voice &voice_;
    QString soundFolder_;
};
