// The text field's key and focus events: what the calculators' handlers see
// and when, driven by real key and mouse events.
#include "forms/TextField.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using forms::TextField;

// Two fields in a shown, active window; `second` records its events.
class FieldPair {
public:
    // Handlers go on `second` only, so `first` is just the place focus comes from. They are
    // attached before the window is shown, so anything fired while showing is already counted.
    FieldPair()
    {
        // Each field is 120×20, thirty pixels apart inside the 140×70 window that show() sets. The
        // mouse tests press at (2, 10), a point near the left edge of a field.
        first->setGeometry(10, 10, 120, 20);
        second->setGeometry(10, 40, 120, 20);
        // Modifiers are ignored, so a Ctrl combination shows up only as its codes, in the order
        // the events arrive.
        second->onKeyDown = [this](int code, Qt::KeyboardModifiers) { keyDowns << code; };
        // The code comes by reference. This recorder leaves it alone; the KeyPress tests swap in
        // handlers that change or zero it.
        second->onKeyPress = [this](int &code) { keyPresses << code; };
        // The caret is sampled inside the handler, so a test can tell whether the mouse press had
        // moved it before gotFocus ran.
        second->onGotFocus = [this] {
            ++gotFocus;
            caretAtGotFocus = second->cursorPosition();
        };
        second->onLostFocus = [this] { ++lostFocus; };
        second->onClick = [this] { ++clicks; };
        show(window);
    }

    // Static, so a second window can be shown and activated the same way. OtherWindowRoundTrip
    // uses this to take activation away and give it back.
    static void show(QWidget &w)
    {
        w.resize(140, 70);
        w.show();
        w.activateWindow();
        // A window that never becomes active is reported as a failure, but the test still goes on
        // to its checks.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Declared before the fields, so it exists when their initializers parent them to it. As the
    // first member it is destroyed last, deleting both fields; `first` and `second` are plain
    // pointers that own nothing.
    QWidget window;
    TextField *first = new TextField(&window);
    TextField *second = new TextField(&window);
    QList<int> keyDowns, keyPresses;
    int gotFocus = 0, lostFocus = 0, clicks = 0;
    // Stays -1 until gotFocus runs at least once.
    int caretAtGotFocus = -1;
};

// One key click with the codes expected from it. PrintTo prints the name, so a failing case is
// reported by name rather than by its bytes.
struct KeyCase {
    friend void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    QKeyCombination key;
    QList<int> keyDowns;
    QList<int> keyPresses;
};

// Key-down and character codes can differ (Point, Letter). The keypad modifier changes only the
// key-down code. Delete and arrows give a key-down but no character. A Ctrl combination gives two
// key-downs, the modifier's first, then one control-character code.
const KeyCase kKeyCases[] = {
    {"Digit", Qt::Key_5, {53}, {53}},
    {"Point", Qt::Key_Period, {190}, {46}},
    {"KeypadPoint", Qt::KeypadModifier | Qt::Key_Period, {110}, {46}},
    {"KeypadDigit", Qt::KeypadModifier | Qt::Key_7, {103}, {55}},
    {"Minus", Qt::Key_Minus, {189}, {45}},
    {"Letter", Qt::Key_A, {65}, {97}},
    {"Backspace", Qt::Key_Backspace, {8}, {8}},
    {"DeleteMakesNoCharacter", Qt::Key_Delete, {46}, {}},
    {"ArrowMakesNoCharacter", Qt::Key_Left, {37}, {}},
    {"Enter", Qt::Key_Return, {13}, {13}},
    {"Escape", Qt::Key_Escape, {27}, {27}},
    {"CtrlC", Qt::ControlModifier | Qt::Key_C, {17, 67}, {3}},
    {"CtrlV", Qt::ControlModifier | Qt::Key_V, {17, 86}, {22}},
    {"CtrlX", Qt::ControlModifier | Qt::Key_X, {17, 88}, {24}},
    {"CtrlZ", Qt::ControlModifier | Qt::Key_Z, {17, 90}, {26}},
};

class KeyEvents : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEvents, KeyDownCodeThenCharacterCode)
{
    const KeyCase &c = GetParam();
    FieldPair p;
    // Focus is set directly before the click, so the key reaches `second` without a Tab.
    p.second->setFocus();
    // Key and modifiers are split out of the QKeyCombination; keyClick sends both the press and
    // the release.
    QTest::keyClick(p.second, c.key.key(), c.key.keyboardModifiers());
    EXPECT_EQ(p.keyDowns, c.keyDowns);
    EXPECT_EQ(p.keyPresses, c.keyPresses);
}

// The case name becomes the test name, so names must be unique and made only of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Keys, KeyEvents, ::testing::ValuesIn(kKeyCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Zeroing the code drops the character, but onKeyDown has already run for each key, so both
// key-downs are still recorded.
TEST(KeyPress, ZeroThrowsTheKeyAwayAfterKeyDownRan)
{
    FieldPair p;
    // This replaces the recorder, so keyPresses stays empty here.
    p.second->onKeyPress = [](int &code) { code = 0; };
    p.second->setFocus();
    QTest::keyClicks(p.second, "12");
    EXPECT_EQ(p.second->text(), "");
    EXPECT_EQ(p.keyDowns, QList<int>({49, 50}));
}

TEST(KeyPress, AChangedCodeTypesTheNewCharacter)
{
    FieldPair p;
    // Only 'a' is remapped; '1' passes through unchanged, giving "b1".
    p.second->onKeyPress = [](int &code) { code = code == 'a' ? 'b' : code; };
    p.second->setFocus();
    QTest::keyClicks(p.second, "a1");
    EXPECT_EQ(p.second->text(), "b1");
}

// Ctrl+X and Ctrl+A arrive as character codes below 32. Zeroing them must stop the cut (the text
// stays "12" although all of it is selected) and stop select-all.
TEST(KeyPress, ThrownAwayControlCharactersStopTheirShortcuts)
{
    FieldPair p;
    p.second->onKeyPress = [](int &code) { code = code < 32 ? 0 : code; };
    p.second->setText("12");
    p.second->setFocus();
    // Without a selection the cut would have nothing to remove, so it could not be seen.
    p.second->selectAll();
    QTest::keyClick(p.second, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(p.second->text(), "12");
    // Moving the caret drops the selection, so only Ctrl+A could make a new one.
    p.second->setCursorPosition(0);
    QTest::keyClick(p.second, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(p.second->hasSelectedText());
}

TEST(Locked, TakesFocusAndKeysButKeepsItsText)
{
    FieldPair p;
    p.second->setLocked(true);
    p.second->setText("31");
    p.first->setFocus();
    QTest::keyClick(p.first, Qt::Key_Tab);
    ASSERT_TRUE(p.second->hasFocus());
    QTest::keyClicks(p.second, "5");
    QTest::keyClick(p.second, Qt::Key_Delete);
    EXPECT_EQ(p.second->text(), "31");
    EXPECT_EQ(p.keyDowns, QList<int>({53, 46}));
    EXPECT_EQ(p.keyPresses, QList<int>({53}));
    EXPECT_EQ(p.gotFocus, 1);
}

// The ways text reaches a field, each inserting at the caret.
enum class Arrival { Typed, Pasted, Committed };

// Each way skips the key-down path differently. Typed sends a key event with key 0 carrying only
// text. Pasted replaces the system clipboard, then presses Ctrl+V. Committed sends an input-method
// commit string.
void arrive(TextField *field, Arrival way, const QString &text)
{
    if (way == Arrival::Typed) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(field, &key);
    }
    if (way == Arrival::Pasted) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    if (way == Arrival::Committed) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
    }
}

// U+20000 is two UTF-16 units; with room for one it is left out whole.
TEST(MaxLength, ACharacterOfTwoUnitsFitsWholeOrNotAtAll)
{
    const QString pair = QString::fromUtf8("\U00020000");
    // With a limit of 4: "abc" has room for one unit, so the pair and the "x" after it are both
    // dropped. "ab" + pair fills all four, the "x" is dropped and the caret ends at 4. At caret 0,
    // "x" fits (3 units) but the pair does not, so the caret ends at 1.
    const struct {
        const char *before;
        int caret;
        QString arriving, after;
        int caretAfter;
    } cases[] = {
        {"abc", 3, pair + "x", "abc", 3},
        {"abc", 1, pair, "abc", 1},
        {"ab", 2, pair + "x", "ab" + pair, 4},
        {"ab", 0, "x" + pair, "xab", 1},
    };
    FieldPair p;
    // The limit counts UTF-16 units, so the pair costs two of them.
    p.second->setMaxLength(4);
    p.second->setFocus();
    // One field serves every way and case; setText and setCursorPosition reset it before each
    // arrival.
    for (Arrival way : {Arrival::Typed, Arrival::Pasted, Arrival::Committed})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << "way " << int(way) << ", " << c.before << " at " << c.caret);
            p.second->setText(c.before);
            p.second->setCursorPosition(c.caret);
            arrive(p.second, way, c.arriving);
            EXPECT_EQ(p.second->text(), c.after);
            EXPECT_EQ(p.second->cursorPosition(), c.caretAfter);
        }
    // setText truncates too: "abc" plus the pair is 5 units, and the pair is removed whole rather
    // than cut in half.
    p.second->setText("abc" + pair);
    EXPECT_EQ(p.second->text(), "abc");
}

TEST(Focus, TabFiresGotFocusSelectingNothingAndKeepingTheCaret)
{
    FieldPair p;
    p.second->setText("12.5");
    p.second->setCursorPosition(2);
    p.first->setFocus();
    QTest::keyClick(p.first, Qt::Key_Tab);
    EXPECT_EQ(p.gotFocus, 1);
    EXPECT_FALSE(p.second->hasSelectedText());
    EXPECT_EQ(p.second->cursorPosition(), 2);
    EXPECT_EQ(p.clicks, 0);
}

// The press near the left edge puts the caret at 0 before gotFocus runs, even though it was left
// at 4.
TEST(Focus, MouseFiresGotFocusAfterThePressPlacedTheCaret)
{
    FieldPair p;
    p.second->setText("12.5");
    p.second->setCursorPosition(4);
    p.first->setFocus();
    QTest::mouseClick(p.second, Qt::LeftButton, {}, QPoint(2, 10));
    EXPECT_EQ(p.gotFocus, 1);
    EXPECT_EQ(p.caretAtGotFocus, 0);
    EXPECT_EQ(p.clicks, 1);
}

// A press, a drag and a release would normally replace the selection. Here the select-all made in
// gotFocus must still cover the whole text.
TEST(Focus, ASelectionMadeOnGotFocusSurvivesTheClickAndADrag)
{
    FieldPair p;
    p.second->onGotFocus = [&p] { p.second->selectAll(); };
    p.second->setText("12.5");
    p.first->setFocus();
    QTest::mousePress(p.second, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::mouseMove(p.second, QPoint(30, 10));
    QTest::mouseRelease(p.second, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(p.second->selectedText(), "12.5");
}

TEST(Focus, ClickInTheFocusedFieldFiresClickOnly)
{
    FieldPair p;
    p.second->setFocus();
    // Reset because the setFocus call above may already have fired gotFocus.
    p.gotFocus = 0;
    QTest::mouseClick(p.second, Qt::LeftButton, {}, QPoint(2, 10));
    // The right click must not count as a click: clicks ends at 1.
    QTest::mouseClick(p.second, Qt::RightButton, {}, QPoint(2, 10));
    EXPECT_EQ(p.gotFocus, 0);
    EXPECT_EQ(p.clicks, 1);
}

TEST(Focus, LeavingForAnotherFieldFiresLostFocus)
{
    FieldPair p;
    p.second->setFocus();
    QTest::mouseClick(p.first, Qt::LeftButton, {}, QPoint(2, 10));
    EXPECT_EQ(p.lostFocus, 1);
}

// A popup menu or another window takes the keyboard for a while; the field
// stays the window's focus, so coming back is no new entry.
TEST(Focus, PopupMenuRoundTripFiresNothingAndKeepsTheSelection)
{
    FieldPair p;
    p.second->setText("12.5");
    p.second->setFocus();
    // Selects one character from position 1 and one after it: "2." out of "12.5".
    p.second->setSelection(1, 2);
    p.gotFocus = 0;

    QMenu menu(&p.window);
    menu.addAction(QStringLiteral("x"));
    // The menu opens just below the field and takes the keyboard until it is closed.
    menu.popup(p.second->mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();

    ASSERT_TRUE(p.second->hasFocus());
    EXPECT_EQ(p.gotFocus, 0);
    EXPECT_EQ(p.lostFocus, 0);
    EXPECT_EQ(p.second->selectedText(), "2.");
}

TEST(Focus, OtherWindowRoundTripFiresNothingAndKeepsTheSelection)
{
    FieldPair p;
    p.second->setText("12.5");
    p.second->setFocus();
    p.second->setSelection(1, 2);
    p.gotFocus = 0;

    QWidget other;
    // Showing `other` activates it; showing `window` again takes activation back.
    FieldPair::show(other);
    FieldPair::show(p.window);

    ASSERT_TRUE(p.second->hasFocus());
    EXPECT_EQ(p.gotFocus, 0);
    EXPECT_EQ(p.lostFocus, 0);
    EXPECT_EQ(p.second->selectedText(), "2.");
}

// Focus is given before the window is ever shown, so gotFocus fires only once the first activation
// happens.
TEST(Focus, TheFirstActivationOfTheWindowEntersTheField)
{
    QWidget window;
    auto *field = new TextField(&window);
    int gotFocus = 0;
    field->onGotFocus = [&gotFocus] { ++gotFocus; };
    field->setFocus();
    FieldPair::show(window);
    EXPECT_EQ(gotFocus, 1);
}

} // namespace
