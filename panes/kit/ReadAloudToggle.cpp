#include "ReadAloudToggle.h"

#include "PaneVoice.h"

namespace panekit {

ReadAloudToggle::ReadAloudToggle(const QString &name, PaneVoice &voice, QWidget *parent)
    : QCheckBox(QStringLiteral("朗读"), parent)
{
    setObjectName(name);
    setAccessibleName(text());
    setToolTip(QStringLiteral("读出计算结果"));
    setChecked(true);
    connect(this, &QCheckBox::toggled, this, [&voice](bool on) {
        voice.play(on ? QStringLiteral("朗读开.wav") : QStringLiteral("朗读关.wav"));
    });
}

} // namespace panekit
