// The program lends its voice to the pane libraries through their host panels.
#include "app/FormMain.h"
#include "entry/PaneVoiceBridge.h"
#include "forms/PictureBox.h"
#include "support/QtPrinters.h"
#include "support/RecordingVoice.h"

#include <gtest/gtest.h>

namespace {

// Reads the bridge a panel holds in its dynamic "paneVoice" property. A panel without that
// property yields an invalid QVariant, which converts to nullptr.
QObject *bridgeOn(QWidget *panel)
{
    return panel->property("paneVoice").value<QObject *>();
}

// Panels 0, 1 and 3 must hold the same bridge object, and panels 2 and 4 to 9 must hold none. The
// sound folder is the install folder given to the window with Res/Sound appended.
TEST(PaneVoiceBridge, HangsOnTheThreeHostPanelsOnly)
{
    RecordingVoice voice;
    Form_Main window(QStringLiteral("/opt/tessaro"), Settings::shipped(), voice);
    QObject *bridge = bridgeOn(window.panel(0));
    ASSERT_NE(bridge, nullptr);
    for (int host : {1, 3})
        EXPECT_EQ(bridgeOn(window.panel(host)), bridge) << "panel " << host;
    for (int other : {2, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(bridgeOn(window.panel(other)), nullptr) << "panel " << other;
    EXPECT_EQ(bridge->property("soundFolder").toString(), "/opt/tessaro/Res/Sound");
}

TEST(PaneVoiceBridge, PlayReachesTheProgramsVoice)
{
    RecordingVoice voice;
    PaneVoiceBridge bridge(voice, QStringLiteral("/app"), nullptr);
    // invokeMethod finds play by name through the meta-object, as a caller without the header
    // would. It returns false if no invokable play takes a QString.
    ASSERT_TRUE(QMetaObject::invokeMethod(&bridge, "play", Q_ARG(QString, QStringLiteral("等于.wav"))));
    EXPECT_EQ(voice.played, QStringList{"等于.wav"});
}

} // namespace
