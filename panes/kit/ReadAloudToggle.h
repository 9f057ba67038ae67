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

    // A key's recording; then, when results are read aloud, the message the
    // key brought or else the result read out, when one is given.
    void sayKey(const QString &keySound, const QString &message, const QString &result);

private:
    PaneVoice &voice_;
};

} // namespace panekit
