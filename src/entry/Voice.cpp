/*
 * Turns accepted key codes and action names into the sound file names handed to a Voice.
 */
#include "entry/Voice.h"

void PlayKeySound(Voice &voice, int code)
{
    switch (code) {
    case 8:
        voice.play(QStringLiteral("退位.wav"));
        return;
    case 46:
        voice.play(QStringLiteral("点.wav"));
        return;
    default:
        // Other codes name the file after their character: 55 plays "7.wav".
        voice.play(QString(QChar(code)) + QStringLiteral(".wav"));
    }
}

void PlayActionSound(Voice &voice, const QString &action)
{
    if (action == QStringLiteral("归零"))
        voice.play(QStringLiteral("归零.wav"));
    else if (action == QStringLiteral("清除"))
        voice.play(QStringLiteral("清除.wav"));
}
