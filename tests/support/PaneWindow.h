#pragma once
// A pane built on a host panel (HostPanel.h), filling it.
#include "kit/PaneVoice.h"
#include "support/HostPanel.h"

#include <QTest>

template <typename P>
class PaneWindow : public HostPanel {
public:
    PaneWindow()
    {
        pane->setGeometry(panel->rect());
        window.show();
    }

    // Waits until the pane's voice has handed the program's voice every
    // recording it was given: the last key's, and the reading after it.
    bool readingDone() const
    {
        const auto *paneVoice = panel->findChild<panekit::PaneVoice *>();
        return paneVoice && QTest::qWaitFor([&] { return !paneVoice->isSpeaking(); }, kReadingWithinMs);
    }

    P *pane = new P(panel);

private:
    // Only a stuck voice takes this long, even on a busy machine.
    static constexpr int kReadingWithinMs = 30000;
};
