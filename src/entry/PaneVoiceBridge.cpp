/*
 * Lends the program's voice to pane libraries through a Qt property hung on panels; play() just
 * forwards to the voice.
 */
#include "entry/PaneVoiceBridge.h"

#include <QWidget>

PaneVoiceBridge::PaneVoiceBridge(Voice &voice, const QString &appDir, QObject *parent)
    : QObject(parent), voice_(voice), soundFolder_(appDir + QStringLiteral("/Res/Sound"))
{
}

void PaneVoiceBridge::hangOn(QWidget *panel)
{
    panel->setProperty("paneVoice", QVariant::fromValue<QObject *>(this));
}

void PaneVoiceBridge::play(const QString &fileName)
{
    voice_.play(fileName);
}
