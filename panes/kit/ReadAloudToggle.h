#pragma once
// "朗读": whether a pane reads its results aloud. On at first; switching it
// says which way it went.
#include <QCheckBox>

namespace panekit {

class PaneVoice;

class ReadAloudToggle : public QCheckBox {
    Q_OBJECT
public:
    ReadAloudToggle(const QString &name, PaneVoice &voice, QWidget *parent);
};

} // namespace panekit
