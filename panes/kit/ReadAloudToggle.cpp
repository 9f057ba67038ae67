/*
 * A checkbox that decides whether results are read aloud. Toggling it plays an on or off
 * recording. sayKey always plays the key's own sound; when the box is checked, it adds either the
 * message's recording or the syllables of the result.
 */
#include "ReadAloudToggle.h"

#include "MandarinReading.h"
#include "PaneVoice.h"

namespace panekit {

ReadAloudToggle::ReadAloudToggle(const QString &name, PaneVoice &voice, QWidget *parent)
    : QCheckBox(QStringLiteral("朗读"), parent), voice_(voice)
{
    setObjectName(name);
    setAccessibleName(text());
    setToolTip(QStringLiteral("读出计算结果"));
    // Checked before the connection is made, so the first state plays nothing.
    setChecked(true);
    // The voice is captured by reference and must outlive the toggle.
    connect(this, &QCheckBox::toggled, this, [&voice](bool on) {
        voice.play(on ? QStringLiteral("朗读开.wav") : QStringLiteral("朗读关.wav"));
    });
}

void ReadAloudToggle::sayKey(const QString &keySound, const QString &message, const QString &result)
{
    QStringList files{keySound};
    if (isChecked()) {
        if (!message.isEmpty())
            files << message + QStringLiteral(".wav");
        else if (!result.isEmpty())
            files << readingSounds(result);
    }
    // A lone key sound goes through play, which also stops any reading in progress.
    if (files.size() == 1)
        voice_.play(keySound);
    else
        voice_.say(files);
}

} // namespace panekit
