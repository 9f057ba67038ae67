// The pane kit's widgets: the voice, display lines, keys, the tape, the
// reading toggle, the look, and the slot behind Init and UnInit.
#include "kit/DisplayLine.h"
#include "kit/KeyPad.h"
#include "kit/Look.h"
#include "kit/PaneSlot.h"
#include "kit/PaneVoice.h"
#include "kit/ReadAloudToggle.h"
#include "kit/Tape.h"
#include "support/HostPanel.h"
#include "support/QtPrinters.h"
#include "support/WaveFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <span>

namespace {

// A 16-bit mono wave file at 22050 Hz that plays `ms` milliseconds, with an
// optional chunk before its samples.
QByteArray wave(int ms, const QByteArray &extraChunk = {})
{
    // The samples' chunk holds 22050 samples a second at two bytes each, so 100 ms gives 22050 * 2
    // * 100 / 1000 = 4410 bytes. Multiplying before dividing keeps the exact count, and `ms` must
    // stay under about 48,700 for the product to fit in an int.
    return wavefile::wave(wavefile::fmt() + extraChunk + wavefile::data(22050 * 2 * ms / 1000));
}

// Only a stuck voice or event loop takes this long, even on a busy machine.
constexpr int kWithinMs = 30000;

// Waits until the voice has handed over every recording it was given.
bool readingEnds(const panekit::PaneVoice &voice)
{
    // qWaitFor keeps processing events while it polls and returns false at the timeout, so a stuck
    // reading fails the caller's ASSERT instead of hanging the run.
    return QTest::qWaitFor([&] { return !voice.isSpeaking(); }, kWithinMs);
}

// Runs the event loop until the work queued on it so far has run.
void runQueuedWork()
{
    bool reached = false;
    // A zero-delay single shot is queued behind everything already posted. When it runs, that
    // earlier work has run too.
    QTimer::singleShot(0, [&reached] { reached = true; });
    // An ASSERT in a helper returns only from the helper, so callers go on after a failure here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached; }, kWithinMs));
}

// A host panel whose program folder holds recordings.
class VoicedPanel : public HostPanel {
public:
    // record writes straight into this folder, so it has to exist before the first recording is
    // written.
    VoicedPanel() { QDir().mkpath(soundDir()); }
    QString soundDir() const { return dir.path() + "/Res/Sound"; }
    void record(const QString &name, const QByteArray &bytes) const
    {
        // WriteOnly truncates, so recording a name twice keeps only the last bytes. The file is
        // flushed and closed when `f` leaves scope.
        QFile f(soundDir() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST(ClipMilliseconds, ReadsTheLengthFromTheHeader)
{
    VoicedPanel host;
    host.record("a.wav", wave(100));
    // The chunk before the samples is a list chunk whose size field counts the four bytes of
    // "INFO" after it. A reader has to step over it, and the expected 250 comes from the samples'
    // size, not from the file's length.
    host.record("list.wav", wave(250, "LIST" + QByteArray("\x04\0\0\0", 4) + "INFO"));
    host.record("text.wav", "not a wave file at all");
    // Only the first 30 bytes are kept. This case, the text file and the missing file all come out
    // as 0 rather than as an error.
    host.record("cut.wav", wave(100).left(30));
    EXPECT_EQ(panekit::clipMilliseconds(host.soundDir() + "/a.wav"), 100);
    EXPECT_EQ(panekit::clipMilliseconds(host.soundDir() + "/list.wav"), 250);
    EXPECT_EQ(panekit::clipMilliseconds(host.soundDir() + "/text.wav"), 0);
    EXPECT_EQ(panekit::clipMilliseconds(host.soundDir() + "/cut.wav"), 0);
    EXPECT_EQ(panekit::clipMilliseconds(host.soundDir() + "/missing.wav"), 0);
}

TEST(PaneVoice, PlaysThroughTheVoiceHungOnThePanel)
{
    VoicedPanel host;
    // The voice is bound to the same panel the host hung its voice on, so every play goes to
    // host.voice.
    panekit::PaneVoice voice(host.panel, nullptr);
    voice.play("7.wav");
    voice.play("加.wav");
    // Neither name was recorded, so the host voice gets each name as given, the non-ASCII one
    // included, whether or not the file exists.
    EXPECT_EQ(host.voice.played, (QStringList{"7.wav", "加.wav"}));
}

// A panel without a voice of its own, in the window of the host panel that
// has one.
struct SilentCase {
    // gtest calls this to print a parameter, so a failing case is shown by its name rather than as
    // raw struct bytes.
    friend void PrintTo(const SilentCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    // Each case builds its panel as a Qt child of the host's widgets, so the host deletes it.
    QWidget *(*panelIn)(HostPanel &host);
};

// The child case shows that the voice is not found through the panel's parent chain. The property
// case shows that a value of the right name that is no object is ignored.
const SilentCase kSilentCases[] = {
    {"ASiblingOfTheVoicedPanel", [](HostPanel &host) { return new QWidget(&host.window); }},
    {"AChildOfTheVoicedPanel", [](HostPanel &host) { return new QWidget(host.panel); }},
    {"APropertyThatIsNoObject",
     [](HostPanel &host) {
         auto *panel = new QWidget(&host.window);
         // The voice looks this property up on its panel, and here it holds a string instead of a
         // voice object.
         panel->setProperty(panekit::PaneVoice::kPanelProperty, QStringLiteral("voice"));
         return panel;
     }},
};

class PaneVoiceOnAnotherPanel : public testing::TestWithParam<SilentCase> {};

TEST_P(PaneVoiceOnAnotherPanel, IsSilentOnAPanelWithoutAVoice)
{
    VoicedPanel host;
    panekit::PaneVoice voice(GetParam().panelIn(host), nullptr);
    voice.play("7.wav");
    voice.say({"1.wav", "2.wav"});
    // Even with nothing to play through, say must finish its reading so that isSpeaking turns
    // false.
    ASSERT_TRUE(readingEnds(voice));
    EXPECT_EQ(host.voice.played, QStringList{}) << "the host panel's voice heard nothing";
}

// The suffix of each generated test name is the case's name, which holds only letters as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Panels, PaneVoiceOnAnotherPanel, testing::ValuesIn(kSilentCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(PaneVoice, ReadsOneRecordingAfterTheOther)
{
    VoicedPanel host;
    host.record("1.wav", wave(120));
    host.record("十.wav", wave(120));
    host.record("2.wav", wave(40));
    panekit::PaneVoice voice(host.panel, nullptr);
    QElapsedTimer clock;
    clock.start();
    voice.say({"1.wav", "十.wav", "2.wav"});
    // say hands over the first recording during the call itself, and the rest come later from the
    // event loop.
    EXPECT_EQ(host.voice.played, QStringList{"1.wav"}) << "the first at once, the rest after it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.voice.played.size() == 2; }, 2000));
    // Only lower bounds are checked because timers can fire late. The second recording waits the
    // 120 ms read from 1.wav's header.
    EXPECT_GE(clock.elapsed(), 120) << "the second waits for the first to end";
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.voice.played.size() == 3; }, 2000));
    // 120 + 120 = 240 ms before the third. The 2000 ms bounds only guard against a stall.
    EXPECT_GE(clock.elapsed(), 240);
    EXPECT_EQ(host.voice.played, (QStringList{"1.wav", "十.wav", "2.wav"}));
    // isSpeaking is already false once the last recording is handed over, without waiting out its
    // 40 ms.
    EXPECT_FALSE(voice.isSpeaking());
}

TEST(PaneVoice, AKeyStopsTheReading)
{
    VoicedPanel host;
    host.record("1.wav", wave(80));
    panekit::PaneVoice voice(host.panel, nullptr);
    voice.say({"1.wav", "2.wav", "3.wav"});
    // A single play while a reading runs cancels the pending 2.wav and 3.wav, and 7.wav is played
    // at once.
    voice.play("7.wav");
    ASSERT_TRUE(readingEnds(voice));
    EXPECT_EQ(host.voice.played, (QStringList{"1.wav", "7.wav"}));
    voice.say({"1.wav", "2.wav"});
    // 1.wav lasts 80 ms, so 2.wav is still pending when the new reading starts. Only 9.wav
    // follows, played at once.
    voice.say({"9.wav"});
    ASSERT_TRUE(readingEnds(voice));
    EXPECT_EQ(host.voice.played, (QStringList{"1.wav", "7.wav", "1.wav", "9.wav"})) << "a new reading replaces the old";
}

TEST(DisplayLine, IsANamedReadOnlyFieldWhoseFontShrinksToFit)
{
    QWidget window;
    // The arguments after the accessible name are the largest and smallest pixel sizes, 34 and 12.
    panekit::DisplayLine line("Text_X", "结果", 34, 12, &window);
    // The size is set before showing so the fit is computed against a 300-pixel-wide line.
    line.resize(300, 46);
    window.show();
    EXPECT_TRUE(line.isReadOnly());
    EXPECT_EQ(line.accessibleName(), "结果");
    EXPECT_EQ(line.objectName(), "Text_X");

    line.showText("7");
    EXPECT_EQ(line.font().pixelSize(), 34);
    // 34 characters, too wide for 300 pixels at 34 px.
    const QString longText = "0." + QString(32, u'3');
    line.showText(longText);
    EXPECT_LT(line.font().pixelSize(), 34);
    EXPECT_GT(line.font().pixelSize(), 12);
    // The shrunk size must actually make the text fit the contents rectangle, not just be smaller.
    EXPECT_LE(line.fontMetrics().horizontalAdvance(longText), line.contentsRect().width());
    line.showText("8");
    EXPECT_EQ(line.font().pixelSize(), 34) << "a short text grows back";

    // At the 12 px floor the text is allowed to overflow, and it is kept whole rather than cut.
    line.showText(QString(200, u'9'));
    EXPECT_EQ(line.font().pixelSize(), 12) << "no smaller than the smallest";
    EXPECT_EQ(line.text(), QString(200, u'9'));
}

TEST(DisplayLine, RefitsWhenResized)
{
    QWidget window;
    panekit::DisplayLine line("Text_X", "结果", 34, 12, &window);
    line.resize(600, 46);
    window.show();
    line.showText("123456789012345678901234");
    const int wide = line.font().pixelSize();
    // No showText follows, so the refit has to come from the resize itself.
    line.resize(250, 46);
    EXPECT_LT(line.font().pixelSize(), wide);
}

// After the caption and accessible name come the key's code, then its grid row and column. The =
// key's trailing 1, 2 make it span both columns of this two-column grid.
const panekit::KeyEntry kKeys[] = {
    {u"7", u"7", 7, 0, 0, panekit::KeyRole::Digit},
    {u"÷", u"除", 12, 0, 1, panekit::KeyRole::Operator},
    {u"=", u"等于", 20, 1, 0, panekit::KeyRole::Equals, 1, 2},
};

TEST(KeyPad, NamesEachKeyByArrayAndCaptionAndReportsPresses)
{
    QWidget window;
    // Each key is named by the array name plus its index in kKeys, so = is "Command_T_Key(2)".
    panekit::KeyPad pad("Command_T_Key", kKeys, &window);
    pad.resize(200, 100);
    window.show();
    QSignalSpy pressed(&pad, &panekit::KeyPad::pressed);
    const struct {
        const char *objectName;
        const char16_t *caption;
    } names[] = {{"Command_T_Key(0)", u"7"}, {"Command_T_Key(1)", u"÷"}, {"Command_T_Key(2)", u"="}};
    for (const auto &n : names) {
        auto *key = pad.findChild<QPushButton *>(n.objectName);
        ASSERT_NE(key, nullptr) << n.objectName;
        // A key's accessible name is its caption, not the spoken name in the entry's second field.
        EXPECT_EQ(key->accessibleName(), QString::fromUtf16(n.caption));
        EXPECT_EQ(key, pad.key(QString::fromUtf16(n.caption)));
        QTest::mouseClick(key, Qt::LeftButton);
    }
    ASSERT_EQ(pressed.size(), 3);
    // pressed carries the caption of the key pressed.
    EXPECT_EQ(pressed[1][0].toString(), "÷");
    EXPECT_EQ(pad.entry("=")->code, 20);
    // entry looks a key up by caption and gives null for a caption not on the pad.
    EXPECT_EQ(pad.entry("x"), nullptr);
    EXPECT_EQ(pad.key("=")->width(), pad.width()) << "the = key spans both columns";
}

TEST(KeyPad, FlashShowsAKeyDownForAMoment)
{
    QWidget window;
    panekit::KeyPad pad("Command_T_Key", kKeys, &window);
    window.show();
    pad.flash("7");
    // flash shows the key down during the call and lets it up later, within a second here.
    EXPECT_TRUE(pad.key("7")->isDown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pad.key("7")->isDown(); }, 1000));
}

TEST(CaptionFor, MapsKeysWithTheirModifiers)
{
    const panekit::KeyBinding paneKeys[] = {{Qt::Key_R, Qt::NoModifier, u"1/x"}, {Qt::Key_R, Qt::ControlModifier, u"MR"}};
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *caption;
    } cases[] = {
        {Qt::Key_7, Qt::NoModifier, "7"},
        {Qt::Key_7, Qt::KeypadModifier, "7"},
        {Qt::Key_Plus, Qt::ShiftModifier, "+"},
        {Qt::Key_Minus, Qt::KeypadModifier, "−"},
        {Qt::Key_Asterisk, Qt::ShiftModifier, "×"},
        {Qt::Key_Slash, Qt::NoModifier, "÷"},
        {Qt::Key_Enter, Qt::KeypadModifier, "="},
        {Qt::Key_Return, Qt::NoModifier, "="},
        {Qt::Key_Percent, Qt::ShiftModifier, "%"},
        {Qt::Key_Comma, Qt::KeypadModifier, "."},
        {Qt::Key_Backspace, Qt::NoModifier, "⌫"},
        {Qt::Key_Escape, Qt::NoModifier, "C"},
        {Qt::Key_Delete, Qt::NoModifier, "CE"},
        {Qt::Key_7, Qt::ControlModifier, ""},
        {Qt::Key_A, Qt::NoModifier, ""},
        {Qt::Key_R, Qt::NoModifier, "1/x"},
        {Qt::Key_R, Qt::ControlModifier, "MR"},
        {Qt::Key_R, Qt::AltModifier, ""},
    };
    for (const auto &c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
        // Common keys are tried first and the pane's list only when they give an empty caption,
        // which is how captionFor reports no match.
        QString caption = panekit::captionFor(e, panekit::commonKeys());
        if (caption.isEmpty())
            caption = panekit::captionFor(e, paneKeys);
        // Keypad digits, shifted symbols and both Enter keys map to pad captions. Ctrl+7 and Alt+R
        // give nothing, so an unexpected modifier does not match.
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << "key " << c.key << " modifiers " << c.modifiers;
    }
}

// A keyboard key and the pad key it presses.
struct PressCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t *pressed; // nullptr: none
};

void expectPresses(panekit::KeyPad &pad, std::span<const panekit::KeyBinding> paneKeys,
                   std::span<const PressCase> cases)
{
    for (const PressCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh spy per case makes each count start at zero.
        QSignalSpy pressed(&pad, &panekit::KeyPad::pressed);
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
        // pressFor reports whether a pad key was pressed, and that key must emit pressed once and
        // be shown down.
        EXPECT_EQ(pad.pressFor(e, paneKeys), c.pressed != nullptr);
        if (!c.pressed) {
            EXPECT_EQ(pressed.size(), 0);
            continue;
        }
        ASSERT_EQ(pressed.size(), 1);
        EXPECT_EQ(pressed[0][0].toString(), QString::fromUtf16(c.pressed));
        EXPECT_TRUE(pad.key(QString::fromUtf16(c.pressed))->isDown());
    }
}

TEST(KeyPad, PressesTheKeyAKeyboardKeyStandsForWhenItIsOnThePad)
{
    const panekit::KeyBinding paneKeys[] = {
        {Qt::Key_R, Qt::ControlModifier, u"="}, {Qt::Key_Equal, Qt::NoModifier, u"7"}, {Qt::Key_Q, Qt::NoModifier, u"MS"}};
    QWidget window;
    panekit::KeyPad pad("Command_T_Key", kKeys, &window); // 7 ÷ =
    window.show();
    // Key_Equal is bound by the pane to 7, but the common mapping to = wins. Bindings to MS or 8
    // do nothing here because those keys are not on this pad.
    const PressCase cases[] = {
        {"commonKey", Qt::Key_7, Qt::KeypadModifier, u"7"},
        {"commonKeyWithAnotherSign", Qt::Key_Slash, Qt::NoModifier, u"÷"},
        {"paneKey", Qt::Key_R, Qt::ControlModifier, u"="},
        {"commonKeysComeFirst", Qt::Key_Equal, Qt::NoModifier, u"="},
        {"paneKeyOnAnotherPad", Qt::Key_Q, Qt::NoModifier, nullptr},
        {"commonKeyOnAnotherPad", Qt::Key_8, Qt::NoModifier, nullptr},
        {"unboundKey", Qt::Key_A, Qt::NoModifier, nullptr},
    };
    expectPresses(pad, paneKeys, cases);
}

TEST(KeyPad, TakesF9ForSignAndCtrlForMemoryKeysAfterThePanesOwnKeys)
{
    const panekit::KeyEntry keys[] = {
        {u"±", u"正负", 0, 0, 0, panekit::KeyRole::Function},
        {u"MC", u"记忆清除", 1, 0, 1, panekit::KeyRole::Memory},
        {u"MR", u"记忆读取", 2, 0, 2, panekit::KeyRole::Memory},
        {u"MS", u"记忆存储", 3, 0, 3, panekit::KeyRole::Memory},
        {u"M+", u"记忆加", 4, 0, 4, panekit::KeyRole::Memory},
        {u"M−", u"记忆减", 5, 0, 5, panekit::KeyRole::Memory},
    };
    const panekit::KeyBinding paneKeys[] = {{Qt::Key_P, Qt::ControlModifier, u"MC"}};
    QWidget window;
    panekit::KeyPad pad("Command_T_Memory", keys, &window);
    window.show();
    // F9 gives ± and Ctrl with L, R, M or Q gives the memory keys. The pane's own Ctrl+P binding
    // still resolves first, and plain R presses nothing.
    const PressCase cases[] = {
        {"signOnF9", Qt::Key_F9, Qt::NoModifier, u"±"},
        {"memoryClear", Qt::Key_L, Qt::ControlModifier, u"MC"},
        {"memoryRecall", Qt::Key_R, Qt::ControlModifier, u"MR"},
        {"memoryStore", Qt::Key_M, Qt::ControlModifier, u"MS"},
        {"memorySubtract", Qt::Key_Q, Qt::ControlModifier, u"M−"},
        {"thePanesOwnKeyComesFirst", Qt::Key_P, Qt::ControlModifier, u"MC"},
        {"memoryKeyWithoutCtrl", Qt::Key_R, Qt::NoModifier, nullptr},
    };
    expectPresses(pad, paneKeys, cases);
}

TEST(KeepsKey, LeavesAWidgetItsMovesItsCopyAndSpaceOnAButton)
{
    QWidget window;
    QWidget plain(&window);
    QPushButton button("7", &window);
    QLineEdit line("1234", &window);
    QLineEdit selected("1234", &window);
    selected.setSelection(0, 2);
    const struct {
        const char *name;
        const QObject *widget;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool kept;
    } cases[] = {
        {"arrow", &plain, Qt::Key_Down, Qt::NoModifier, true},
        {"pageOnAButton", &button, Qt::Key_PageUp, Qt::NoModifier, true},
        {"homeInALine", &line, Qt::Key_Home, Qt::NoModifier, true},
        {"tab", &plain, Qt::Key_Tab, Qt::NoModifier, true},
        {"backtab", &line, Qt::Key_Backtab, Qt::ShiftModifier, true},
        {"copyOfASelection", &selected, Qt::Key_C, Qt::ControlModifier, true},
        {"copyWithNothingSelected", &line, Qt::Key_C, Qt::ControlModifier, false},
        {"copyOnAButton", &button, Qt::Key_C, Qt::ControlModifier, false},
        {"spaceOnAButton", &button, Qt::Key_Space, Qt::NoModifier, true},
        {"spaceInALine", &line, Qt::Key_Space, Qt::NoModifier, false},
        {"digitOnAButton", &button, Qt::Key_7, Qt::NoModifier, false},
        {"escapeInASelection", &selected, Qt::Key_Escape, Qt::NoModifier, false},
    };
    for (const auto &c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers);
        // keepsKey is true when the focused widget should handle the key itself: moves, tabbing,
        // copying a real selection and space on a button. Digits, space in a line, copy with
        // nothing selected and Escape are not kept.
        EXPECT_EQ(panekit::keepsKey(c.widget, e), c.kept) << c.name;
    }
}

TEST(Tape, KeepsItsCapacityInEitherOrder)
{
    QWidget window;
    // Both tapes hold three lines. The order decides only whether new lines go in at the top or
    // the bottom.
    panekit::Tape history("List_T", "历史记录", 3, panekit::Tape::Order::NewestFirst, &window);
    panekit::Tape tape("List_U", "记录", 3, panekit::Tape::Order::NewestLast, &window);
    for (const char *line : {"a", "b", "c", "d"}) {
        history.add(line);
        tape.add(line);
    }
    // The fourth add drops the oldest line, "a", from either end.
    ASSERT_EQ(history.count(), 3);
    EXPECT_EQ(history.item(0)->text(), "d");
    EXPECT_EQ(history.item(2)->text(), "b");
    EXPECT_EQ(tape.item(0)->text(), "b");
    EXPECT_EQ(tape.item(2)->text(), "d");
    // allText runs from oldest to newest whichever way the tape shows its lines, joined by
    // newlines with none at the end.
    EXPECT_EQ(history.allText(), "b\nc\nd");
    EXPECT_EQ(tape.allText(), "b\nc\nd");
    EXPECT_EQ(history.accessibleName(), "历史记录");
}

TEST(Tape, AClickOrEnterPicksALine)
{
    QWidget window;
    panekit::Tape tape("List_T", "历史记录", 10, panekit::Tape::Order::NewestFirst, &window);
    tape.resize(200, 200);
    for (const char *line : {"a", "b", "c"})
        tape.add(line);
    window.show();
    QSignalSpy picked(&tape, &panekit::Tape::picked);
    // In newest-first order the rows read c, b, a, so this click on row 1 hits "b". picked carries
    // the row number.
    QTest::mouseClick(tape.viewport(), Qt::LeftButton, {}, tape.visualItemRect(tape.item(1)).center());
    // Setting the current row by code emits nothing, which is why only three picks are counted.
    tape.setCurrentRow(2);
    QTest::keyClick(&tape, Qt::Key_Return);
    // Space, like Return, picks the current row.
    QTest::keyClick(&tape, Qt::Key_Space);
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked[0][0].toInt(), 1);
    EXPECT_EQ(picked[1][0].toInt(), 2);
    EXPECT_EQ(picked[2][0].toInt(), 2);
}

TEST(ReadAloudToggle, StartsOnAndSaysWhichWayItWent)
{
    VoicedPanel host;
    panekit::PaneVoice voice(host.panel, nullptr);
    // Only the object name and the voice are passed, yet the accessible name is expected to be 朗读.
    panekit::ReadAloudToggle toggle("Check_T_朗读", voice, host.panel);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(toggle.accessibleName(), "朗读");
    toggle.click();
    toggle.click();
    // The toggle starts checked, so the first click turns it off and the second back on. Each
    // click plays the recording for the state just reached.
    EXPECT_EQ(host.voice.played, (QStringList{"朗读关.wav", "朗读开.wav"}));
}

TEST(Look, FillsThePaneWithThePanelColour)
{
    QWidget pane;
    panekit::applyLook(&pane);
    // Without autoFillBackground the Window colour set in the palette would not be painted.
    EXPECT_TRUE(pane.autoFillBackground());
    EXPECT_EQ(pane.palette().color(QPalette::Window), QColor(251, 253, 251));
}

// buildLabel is a free function with no state of its own, so builds are counted in a global that
// each fixture resets.
int builds = 0;

QWidget *buildLabel(QWidget *panel)
{
    ++builds;
    // The label is parented to the panel, so it lives and dies with the panel unless the slot
    // takes it down first.
    return new QLabel("pane", panel);
}

class PaneSlotTest : public testing::Test {
protected:
    PaneSlotTest()
    {
        builds = 0;
        window.resize(700, 600);
        panel->setGeometry(130, 74, 553, 483);
        other->setGeometry(0, 0, 100, 100);
        // The window is shown before any init, so every build in these tests happens at once.
        window.show();
    }

    QWidget window;
    // These pointers are initialized after `window`, which is declared first, so the panels are
    // made as its children and deleted with it.
    QWidget *panel = new QWidget(&window);
    QWidget *other = new QWidget(&window);
    panekit::PaneSlot slot{buildLabel};
};

TEST_F(PaneSlotTest, InitBuildsOnceFillingThePanelAndFollowingItsSize)
{
    EXPECT_EQ(slot.init(handleOf(panel)), 1);
    ASSERT_EQ(builtIn(panel).size(), 1);
    QWidget *pane = builtIn(panel).front();
    // The pane fills the panel's whole rectangle from its own origin.
    EXPECT_EQ(pane->geometry(), panel->rect());
    EXPECT_TRUE(pane->isVisible());
    panel->resize(600, 500);
    // This is checked without running the event loop, so the pane follows the panel during the
    // resize call itself.
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 600, 500));

    // A second init for the same panel returns 1 without building again. Another panel gets 0
    // while the slot is taken.
    EXPECT_EQ(slot.init(handleOf(panel)), 1) << "already there";
    EXPECT_EQ(slot.init(handleOf(other)), 0) << "one pane per library";
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(builtIn(other).isEmpty());
}

TEST_F(PaneSlotTest, InitRefusesWhatIsNotAPanelOfThisProcess)
{
    EXPECT_EQ(slot.init(0), 0);
    // An arbitrary number and the top-level window are both refused with 0 and build nothing.
    EXPECT_EQ(slot.init(0x7fffff00), 0);
    EXPECT_EQ(slot.init(handleOf(&window)), 0) << "a top-level window is no panel";
    EXPECT_EQ(builds, 0);
    // The window still has only its two panels, so no pane was added to it.
    EXPECT_TRUE(builtIn(&window).size() == 2);
}

TEST_F(PaneSlotTest, UnInitTakesThePaneDownAndInitBuildsItAgain)
{
    // unInit returns 1 only when it took a pane down. After that the slot is free, and the next
    // init builds afresh.
    EXPECT_EQ(slot.unInit(), 0) << "nothing to take down";
    ASSERT_EQ(slot.init(handleOf(panel)), 1);
    EXPECT_EQ(slot.unInit(), 1);
    EXPECT_TRUE(builtIn(panel).isEmpty());
    EXPECT_EQ(slot.unInit(), 0);
    EXPECT_EQ(slot.init(handleOf(panel)), 1);
    EXPECT_EQ(builtIn(panel).size(), 1);
    EXPECT_EQ(builds, 2);
}

TEST_F(PaneSlotTest, APaneGoneWithItsPanelCanBeBuiltElsewhere)
{
    ASSERT_EQ(slot.init(handleOf(panel)), 1);
    // Deleting the panel deletes its pane with it. The slot then sees no pane, so unInit gives 0
    // and another panel can take the slot.
    delete panel;
    EXPECT_EQ(slot.unInit(), 0);
    EXPECT_EQ(slot.init(handleOf(other)), 1);
    EXPECT_EQ(builtIn(other).size(), 1);
}

// As the program starts: Init runs before the window shows, for panels
// stacked at one spot, the one in front last.
class PaneSlotAtStartTest : public testing::Test {
protected:
    PaneSlotAtStartTest()
    {
        builds = 0;
        window.resize(700, 600);
        // Widgets made later stack higher, so `inFront` covers `below` exactly and `aside` sits
        // lowest.
        for (QWidget *panel : {below, inFront})
            panel->setGeometry(130, 74, 553, 483);
        // At 0,0 and 120 by 40, `aside` ends before the others start at 130,74, so nothing covers
        // it.
        aside->setGeometry(0, 0, 120, 40);
    }
    // Shows the window and runs what its first paint queued.
    void showAndRunFirstPaintWork()
    {
        window.show();
        // Waiting for exposure gets the window through its first paint, and runQueuedWork then
        // drains what that paint queued.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        runQueuedWork();
    }

    QWidget window;
    QWidget *aside = new QWidget(&window); // under the others in stacking order, beside them on screen
    QWidget *below = new QWidget(&window);
    QWidget *inFront = new QWidget(&window);
    panekit::PaneSlot slot{buildLabel};
};

TEST_F(PaneSlotAtStartTest, APanelInFrontGetsItsPaneAtOnce)
{
    // The window is not shown yet, but a panel in front is built during init.
    EXPECT_EQ(slot.init(handleOf(inFront)), 1);
    EXPECT_EQ(builtIn(inFront).size(), 1) << "it is in the window's first frame";
}

TEST_F(PaneSlotAtStartTest, APanelUnderAnotherGetsItsPaneRightAfterTheWindowFirstPaints)
{
    EXPECT_EQ(slot.init(handleOf(below)), 1);
    // A covered panel's init returns 1 but holds the build back until the window's first paint.
    EXPECT_EQ(builds, 0) << "nothing of it shows before the window does";
    EXPECT_EQ(slot.init(handleOf(below)), 1) << "the pane is on its way";
    // A promised pane holds the slot just as a built one does.
    EXPECT_EQ(slot.init(handleOf(inFront)), 0) << "one pane per library, built or not";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return builds == 1; }));
    ASSERT_EQ(builtIn(below).size(), 1);
    QWidget *pane = builtIn(below).front();
    EXPECT_EQ(pane->geometry(), below->rect());
    EXPECT_TRUE(pane->isVisible());
    // Raising `below` and resizing it shows that the deferred pane tracks its panel like one built
    // at once.
    below->raise();
    below->resize(600, 500);
    EXPECT_EQ(pane->geometry(), QRect(0, 0, 600, 500)) << "it follows its panel";
    // Draining the queue afterwards proves no second build was left pending.
    runQueuedWork();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(builtIn(inFront).isEmpty());
}

TEST_F(PaneSlotAtStartTest, APanelAsideOfTheOthersIsNotUnderThem)
{
    // `aside` is lowest in stacking order but overlaps nothing, so it is built at once.
    EXPECT_EQ(slot.init(handleOf(aside)), 1);
    EXPECT_EQ(builds, 1);
}

TEST_F(PaneSlotAtStartTest, UnInitBeforeTheFirstPaintCallsTheBuildOff)
{
    ASSERT_EQ(slot.init(handleOf(below)), 1);
    // Taking down a pane that is only promised still counts as taking one down and returns 1.
    EXPECT_EQ(slot.unInit(), 1) << "the pane promised is taken down";
    EXPECT_EQ(slot.unInit(), 0);
    showAndRunFirstPaintWork();
    // The build queued for the first paint was cancelled, so nothing is built after the paint.
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(builtIn(below).isEmpty());

    EXPECT_EQ(slot.init(handleOf(below)), 1);
    EXPECT_EQ(builds, 1) << "with the window on screen the pane is built at once";
}

TEST_F(PaneSlotAtStartTest, APanelGoneBeforeTheFirstPaintLeavesTheSlotFree)
{
    ASSERT_EQ(slot.init(handleOf(below)), 1);
    delete below;
    showAndRunFirstPaintWork();
    // The pending build is dropped along with its deleted panel, and the slot is left free for
    // `inFront`.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(slot.unInit(), 0);
    EXPECT_EQ(slot.init(handleOf(inFront)), 1);
    EXPECT_EQ(builtIn(inFront).size(), 1);
}

} // namespace
