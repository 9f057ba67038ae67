// The shared rules of the money panels' field arrays, driven through real key
// and mouse events on arrays laid out like the stock, car, house and bank panels.
#include "calc/money/BankPanel.h"
#include "calc/money/CarPanel.h"
#include "calc/money/HousePanel.h"
#include "calc/money/StockPanel.h"
#include "entry/NumericFields.h"
#include "forms/Controls.h"
#include "support/QtPrinters.h"
#include "support/RecordingVoice.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Keys = QList<QKeyCombination>;
using SelectAll = FieldRules::SelectAll;

// A panel's array: which fields exist, which are locked, and its rules; then
// what the panel's design says of each index, written out rather than taken
// from the rules under test: where a typed digit is heard, where Delete says
// "清除", and which fields "归零↓" sets to "0".
struct PanelLayout {
    // Printed as the panel's parameter name and used as the gtest instance name, so it must be a
    // valid identifier and unique among the layouts.
    const char *name;
    // The array indexes a FieldWindow makes fields for; the stock panel skips 3 and 4, so no field
    // exists there and field(3) is never asked for.
    QList<int> indexes;
    // Indexes whose field is locked; EveryIndex expects a typed digit to leave these fields' text
    // unchanged.
    QList<int> locked;
    FieldRules rules;
    // Indexes where a typed digit plays its sound; a locked field can still be listed here, as the
    // car and bank fields are.
    QList<int> digitHeard;
    QList<int> deleteHeard;
    // Indexes "归零↓" writes "0" into, in the order their textChanged signals are expected.
    QList<int> zeroed;
};

PanelLayout stockLayout()
{
    // Stock fields 0, 1, 2 and 5 take input and 6 to 9 are locked outputs; field 2 hears digits
    // but not Delete.
    return {"stock", {0, 1, 2, 5, 6, 7, 8, 9}, {6, 7, 8, 9}, 股票计算::stockFieldRules(),
            {0, 1, 2, 5}, {0, 1, 5}, {6, 7, 8, 9}};
}

PanelLayout carLayout()
{
    // One list serves as both the digit and the Delete set, so every car index from 1 to 20 is
    // heard, locked ones included, while index 0 is only zeroed.
    const QList<int> items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // indexRange includes its upper end: the car reset case restores index 20, the house cases
    // type into field 12 and the bank case into field 8.
    return {"car", indexRange(0, 20), {0, 2, 3, 4, 5, 6, 7}, 购车计算::carFieldRules(), items, items, {0}};
}

PanelLayout houseLayout()
{
    // No house field is locked; fields 5 to 12 are outputs that take any text silently and are the
    // ones zeroed.
    return {"house", indexRange(0, 12), {}, 购房能力评估计算::houseFieldRules(),
            {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9, 10, 11, 12}};
}

PanelLayout bankLayout()
{
    // Bank index 8 is locked but still heard, so a typed digit plays "5.wav" while the text stays
    // as it was.
    return {"bank", indexRange(0, 8), {1, 5, 6, 7, 8}, 银行利息计算::bankFieldRules(),
            {0, 1, 2, 3, 4, 8}, {0, 1, 2, 3, 4, 8}, {5, 6, 7}};
}

// A shown, active window holding one array bound as the main window binds it.
class FieldWindow {
public:
    // voice is declared before array, so it is built first and the array gets a live voice; window
    // is declared last, so it and its fields are destroyed before the array.
    explicit FieldWindow(const PanelLayout &layout) : array(layout.rules, voice)
    {
        for (int index : layout.indexes) {
            // Fields are children of window, so they are deleted with it.
            auto *field = new forms::TextField(&window);
            field->setObjectName(forms::arrayName(QStringLiteral("Text_Value"), index));
            // Each field sits 24 px below the previous index; the last car field (index 20) ends
            // at y 510, inside the 530 px window.
            field->setGeometry(10, 10 + 24 * index, 120, 20);
            field->setLocked(layout.locked.contains(index));
            array.add(index, field);
        }
        // Bound only after every field is added, as the main window binds a full array.
        bindFieldArray(array);
        window.resize(140, 530);
        window.show();
        window.activateWindow();
        // Key clicks and focus reach the fields only once the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    forms::TextField *field(int index) const { return array.field(index); }

    // Gives the field the focus, then places the caret (-1: selects the whole text).
    void enter(int index, const QString &text, int caret)
    {
        forms::TextField *f = field(index);
        // Text is set before focus so that the caret and selection steps act on the new text.
        f->setText(text);
        f->setFocus();
        if (caret < 0)
            f->selectAll();
        else
            f->setCursorPosition(caret);
        // Sounds from setting text and focus are cleared, so a case sees only what its own keys
        // play.
        voice.played.clear();
    }

    void press(int index, const Keys &keys) const
    {
        for (QKeyCombination key : keys)
            QTest::keyClick(field(index), key.key(), key.keyboardModifiers());
    }

    RecordingVoice voice;
    FieldArray array;
    QWidget window;
};

// Turns each ASCII character into its key, so typed("1.2.3") gives the keys 1, period, 2, period,
// 3.
Keys typed(const char *characters)
{
    Keys keys;
    for (const char *c = characters; *c; ++c)
        keys << QKeyCombination(QTest::asciiToKey(*c));
    return keys;
}

Keys ctrl(Qt::Key key)
{
    return {QKeyCombination(Qt::ControlModifier, key)};
}

// The keypad modifier makes these the number pad's keys rather than the main row's.
Keys keypad(std::initializer_list<Qt::Key> keys)
{
    Keys combined;
    for (Qt::Key key : keys)
        combined << QKeyCombination(Qt::KeypadModifier, key);
    return combined;
}

struct KeyCase {
    friend void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    PanelLayout (*layout)();
    int index;
    QString before;
    int caret; // -1: the whole text selected
    Keys keys;
    QString after;
    QStringList sounds;
};

// In "1.2.3" the second point is dropped without a sound while the digits after it still land and
// are heard, giving "1.23". In the selection case the point is refused, so "0.36" stays until "5"
// replaces it. Locked car and bank fields play their sounds but keep their text. The locked stock
// output is silent. House output fields accept blanks, minus signs and letters.
const KeyCase kKeyCases[] = {
    {"SecondPointRefusedSilently", stockLayout, 0, "", 0, typed("1.2.3"), "1.23",
     {"1.wav", "点.wav", "2.wav", "3.wav"}},
    {"PointRefusedOverSelectionDigitReplaces", stockLayout, 0, "0.36", -1, typed(".5"), "5", {"5.wav"}},
    {"KeypadDigitsAndPoint", stockLayout, 1, "", 0, keypad({Qt::Key_1, Qt::Key_Period, Qt::Key_5}), "1.5",
     {"1.wav", "点.wav", "5.wav"}},
    {"BackspaceHeardInEmptyField", stockLayout, 0, "", 0, {Qt::Key_Backspace}, "", {"退位.wav"}},
    {"BackspaceHeardAndDeletes", stockLayout, 5, "12", 2, {Qt::Key_Backspace}, "1", {"退位.wav"}},
    {"DeleteHeardAndDeletes", stockLayout, 1, "12", 0, {Qt::Key_Delete}, "2", {"清除.wav"}},
    {"DeleteHeardWithNothingToDelete", stockLayout, 0, "", 0, {Qt::Key_Delete}, "", {"清除.wav"}},
    {"DeleteSilentInCommissionRate", stockLayout, 2, "12", 0, {Qt::Key_Delete}, "2", {}},
    {"CommissionRateKeysHeard", stockLayout, 2, "", 0, typed("0.3"), "0.3", {"0.wav", "点.wav", "3.wav"}},
    {"MinusLettersBlankEnterEscapeSilent", stockLayout, 0, "", 0,
     {Qt::Key_Minus, Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}, "", {}},
    {"CtrlXRefused", stockLayout, 0, "12", -1, ctrl(Qt::Key_X), "12", {}},
    {"CtrlVRefused", stockLayout, 0, "12", 2, ctrl(Qt::Key_V), "12", {}},
    {"CtrlZRefused", stockLayout, 0, "", 0, typed("5") << ctrl(Qt::Key_Z), "5", {"5.wav"}},
    {"LockedStockOutputSilent", stockLayout, 6, "31", 2, typed("5-") << Qt::Key_Delete, "31", {}},
    {"LockedCarFieldHeardUnchanged", carLayout, 2, "1430", -1, typed("5") << Qt::Key_Delete, "1430",
     {"5.wav", "清除.wav"}},
    {"LockedBankRateHeardUnchanged", bankLayout, 8, "2.25", -1, typed("5"), "2.25", {"5.wav"}},
    {"HouseOutputTakesAnythingSilently", houseLayout, 5, "", 0, typed("-a.. "), "-a.. ", {}},
    {"HouseOutputTakesCtrlV", houseLayout, 12, "", 0, ctrl(Qt::Key_V), "88", {}},
};

class KeyFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilter, TextAndSounds)
{
    const KeyCase &c = GetParam();
    FieldWindow w(c.layout());
    // Set before each case, so the Ctrl+V cases have "88" to paste; only the house output field
    // takes it.
    QGuiApplication::clipboard()->setText(QStringLiteral("88"));
    w.enter(c.index, c.before, c.caret);
    w.press(c.index, c.keys);
    EXPECT_EQ(w.field(c.index)->text(), c.after);
    EXPECT_EQ(w.voice.played, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyFilter, ::testing::ValuesIn(kKeyCases),
                         [](const auto &test) { return std::string(test.param.name); });

// With a maximum length of 2, the third digit is not inserted but is still heard.
TEST(KeyFilterLimits, MaximumLengthStillAppliesAndTheRefusedDigitIsHeard)
{
    FieldWindow w(bankLayout());
    // Shrinks field 2 after binding, so the array's rules meet a length limit they did not set.
    w.field(2)->setMaxLength(2);
    w.enter(2, "", 0);
    w.press(2, typed("123"));
    EXPECT_EQ(w.field(2)->text(), "12");
    EXPECT_EQ(w.voice.played, QStringList({"1.wav", "2.wav", "3.wav"}));
}

TEST(KeyFilterShortcuts, CopyAndSelectAllDoNothingInAFilteredField)
{
    FieldWindow w(stockLayout());
    QGuiApplication::clipboard()->setText(QStringLiteral("88"));
    w.enter(0, "12", -1);
    w.press(0, ctrl(Qt::Key_C));
    // Ctrl+C over the selected "12" leaves the clipboard at "88".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "88");

    w.field(0)->setCursorPosition(0);
    // With the caret at 0 and nothing selected, Ctrl+A must leave the selection empty.
    w.press(0, ctrl(Qt::Key_A));
    EXPECT_FALSE(w.field(0)->hasSelectedText());
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// Every way text enters a field other than typing.
enum class PasteWay { ShiftInsert, ContextMenu, Drop, MiddleButton };

void PrintTo(PasteWay way, std::ostream *os)
{
    // Indexed by the enum's value, so the order must match PasteWay's declaration.
    static const char *const names[] = {"ShiftInsert", "ContextMenu", "Drop", "MiddleButton"};
    *os << names[int(way)];
}

// Puts text into the field by way, at the end of its text.
void pasteInto(forms::TextField *field, PasteWay way, const QString &text)
{
    // Three pixels from the right edge and halfway down, so a click or drop there lands after the
    // last character.
    const QPoint end(field->width() - 3, field->height() / 2);
    switch (way) {
    case PasteWay::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        // Sent directly; the test relies on the menu being the active popup once the event
        // returns.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, end, field->mapToGlobal(end));
        QApplication::sendEvent(field, &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        // Matched by prefix because the action's text can carry a shortcut after the translated
        // label.
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        const auto actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction *a) { return a->text().startsWith(pasteText); });
        ASSERT_NE(paste, actions.end()) << "no paste in the menu";
        // A disabled paste action would make triggering it a no-op and hide a refusal done
        // elsewhere.
        ASSERT_TRUE((*paste)->isEnabled());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case PasteWay::Drop: {
        QMimeData data;
        data.setText(text);
        // The field must accept the drag on entry, or the move and drop that follow would be
        // ignored.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the field takes no drop";
        QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &move);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &drop);
        break;
    }
    case PasteWay::MiddleButton:
        // The middle button pastes the selection clipboard, not the ordinary one.
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(field, Qt::MiddleButton, {}, end);
        break;
    }
}

struct PasteCase {
    const char *name;
    PanelLayout (*layout)();
    int index;
    QString before;
    QString pasted;
    QString after;
};

void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << c.name;
}

// A paste is judged whole: "a3" into "12" leaves "12" rather than "123". "25" after "3." gives
// "3.25". ".5" after "0.3" would give a second point, so it is refused.
const PasteCase kPasteCases[] = {
    {"DigitsAndAPoint", stockLayout, 0, "2", "1.5", "21.5"},
    {"DigitsAfterThePoint", stockLayout, 5, "3.", "25", "3.25"},
    {"MinusRefused", stockLayout, 0, "", "-10", ""},
    {"GroupingCommaRefused", stockLayout, 1, "", "1,000", ""},
    {"LettersRefused", stockLayout, 0, "12", "a3", "12"},
    {"EmojiRefused", stockLayout, 0, "7", "\U0001F600", "7"},
    {"SecondPointRefused", stockLayout, 2, "0.3", ".5", "0.3"},
    {"BlanksRefused", stockLayout, 0, "", " 12 ", ""},
    {"WideDigitsRefused", carLayout, 8, "", "\uFF11\uFF12", ""},
    {"LineBreakRefused", bankLayout, 0, "1", "2\n3", "1"},
    {"HouseOutputTakesAnything", houseLayout, 5, "x", "-1,a..", "x-1,a.."},
};

// Every paste way is run with every case, 4 × 11 = 44 tests.
class Paste : public ::testing::TestWithParam<std::tuple<PasteWay, PasteCase>> {};

// A paste is refused whole, silently and without a change of text, when the
// result would not be digits with at most one point; fields outside the key
// filter take anything.
TEST_P(Paste, TakesTheTextOnlyWhenTheResultIsTypedNumber)
{
    const auto [way, c] = GetParam();
    // On platforms without a selection clipboard the middle button has nothing to paste, so that
    // way is skipped.
    if (way == PasteWay::MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste";
    FieldWindow w(c.layout());
    // The caret goes to the end of the text, so an accepted paste appends.
    w.enter(c.index, c.before, int(c.before.size()));
    int changes = 0;
    QObject::connect(w.field(c.index), &QLineEdit::textChanged, [&changes] { ++changes; });

    pasteInto(w.field(c.index), way, c.pasted);

    EXPECT_EQ(w.field(c.index)->text(), c.after);
    // An accepted paste changes the text in one step; a refused one emits no change at all.
    EXPECT_EQ(changes, c.after == c.before ? 0 : 1);
    EXPECT_TRUE(w.voice.played.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, Paste,
                         ::testing::Combine(::testing::Values(PasteWay::ShiftInsert, PasteWay::ContextMenu,
                                                              PasteWay::Drop, PasteWay::MiddleButton),
                                            ::testing::ValuesIn(kPasteCases)),
                         [](const auto &test) {
                             // Names join the way and the case, for example
                             // ShiftInsert_DigitsAndAPoint.
                             return ::testing::PrintToString(std::get<0>(test.param)) + "_"
                                    + std::get<1>(test.param).name;
                         });

// "9.9" and "3.25" each hold a point, but the selected text is replaced, and the result "3.25"
// holds only one, so the paste is taken.
TEST(PasteOverASelection, TheResultCountsNotTheTextReplaced)
{
    FieldWindow w(stockLayout());
    w.enter(0, "9.9", -1);
    pasteInto(w.field(0), PasteWay::ShiftInsert, "3.25");
    EXPECT_EQ(w.field(0)->text(), "3.25");
}

void PrintTo(PanelLayout (*layout)(), std::ostream *os)
{
    *os << layout().name;
}

class EveryIndex : public ::testing::TestWithParam<PanelLayout (*)()> {};

// A digit and Delete in every field: heard exactly where the panel's design
// says, and the digit lands wherever the field is not locked.
TEST_P(EveryIndex, DigitAndDeleteHeardByTheIndexSets)
{
    // GetParam() is the layout function; the second call builds the layout.
    const PanelLayout layout = GetParam()();
    FieldWindow w(layout);
    for (int index : layout.indexes) {
        SCOPED_TRACE(index);
        // The caret after "1" makes the digit append, and the Delete that follows has nothing
        // after the caret to remove, so an unlocked field ends as "17".
        w.enter(index, "1", 1);
        w.press(index, typed("7") << Qt::Key_Delete);
        QStringList expected;
        if (layout.digitHeard.contains(index))
            expected << "7.wav";
        if (layout.deleteHeard.contains(index))
            expected << "清除.wav";
        EXPECT_EQ(w.voice.played, expected);
        EXPECT_EQ(w.field(index)->text(), layout.locked.contains(index) ? "1" : "17");
    }
}

TEST_P(EveryIndex, ZeroSetsItsFieldsInIndexOrderThenSounds)
{
    const PanelLayout layout = GetParam()();
    FieldWindow w(layout);
    for (int index : layout.indexes)
        w.array.setText(index, "5");
    QList<int> written;
    for (int index : layout.indexes)
        QObject::connect(w.field(index), &QLineEdit::textChanged, [&, index] {
            EXPECT_TRUE(w.voice.played.isEmpty()) << "sound before field " << index;
            written << index;
        });

    w.array.ZeroOutputs();

    // Compares the order of the writes, not just the set of fields written.
    EXPECT_EQ(written, layout.zeroed);
    for (int index : layout.indexes)
        EXPECT_EQ(w.field(index)->text(), layout.zeroed.contains(index) ? "0" : "5") << index;
    EXPECT_EQ(w.voice.played, QStringList{"归零.wav"});
}

INSTANTIATE_TEST_SUITE_P(Panels, EveryIndex, ::testing::Values(stockLayout, carLayout, houseLayout, bankLayout),
                         [](const auto &test) { return std::string(test.param().name); });

struct ResetCase {
    // Printed by the panel's name, which also names the instance.
    friend void PrintTo(const ResetCase &c, std::ostream *os) { *os << c.layout().name; }
    PanelLayout (*layout)();
    // Index to the text reset puts back; an index missing from the map must keep the "5" written
    // before.
    QMap<int, QString> restored;
};

class Reset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(Reset, RestoresItsFieldsOnlyAndIsSilent)
{
    const PanelLayout layout = GetParam().layout();
    FieldWindow w(layout);
    for (int index : layout.indexes)
        w.array.setText(index, "5");

    w.array.ResetInputs();

    for (int index : layout.indexes)
        EXPECT_EQ(w.field(index)->text(), GetParam().restored.value(index, "5")) << index;
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// Stock resets fields 0, 1, 2 and 5, bank only 0 and 1, house 0 to 4, and car 1 to 20 but not 0.
INSTANTIATE_TEST_SUITE_P(Panels, Reset,
                         ::testing::Values(ResetCase{stockLayout, {{0, "0"}, {1, "0"}, {2, "0.3"}, {5, "0"}}},
                                           ResetCase{carLayout,
                                                     {{1, "100000"}, {2, "8547"}, {3, "1430"}, {4, "1075"},
                                                      {5, "501"},    {6, "650"},  {7, "120"},  {8, "0"},
                                                      {9, "120"},    {10, "100"}, {11, "30"},  {12, "30"},
                                                      {13, "90"},    {14, "130"}, {15, "250"}, {16, "300"},
                                                      {17, "100"},   {18, "120"}, {19, "1050"}, {20, "0"}}},
                                           ResetCase{bankLayout, {{0, "0"}, {1, "0.36"}}},
                                           ResetCase{houseLayout,
                                                     {{0, "0"}, {1, "0"}, {2, "0"}, {3, "2"}, {4, "1"}}}),
                         [](const auto &test) { return std::string(test.param.layout().name); });

// How focus reaches the field: Tab from the previous field, a click coming from the previous
// field, or a click in a field that already has focus.
enum class Entry { Tab, MouseFromAnotherField, ClickInTheFocusedField };

struct SelectCase {
    friend void PrintTo(const SelectCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    PanelLayout (*layout)();
    int index;
    Entry entry;
    bool selected;
};

// House fields are not selected by Tab but are selected by every click, even in a focused field; a
// stock field that already has focus gets a caret, not a selection.
const SelectCase kSelectCases[] = {
    {"StockByTab", stockLayout, 1, Entry::Tab, true},
    {"StockByMouse", stockLayout, 1, Entry::MouseFromAnotherField, true},
    {"StockLockedOutputByMouse", stockLayout, 6, Entry::MouseFromAnotherField, true},
    {"StockClickInFocusedFieldPlacesCaret", stockLayout, 1, Entry::ClickInTheFocusedField, false},
    {"CarLockedByTab", carLayout, 2, Entry::Tab, true},
    {"BankByMouse", bankLayout, 3, Entry::MouseFromAnotherField, true},
    {"HouseNotByTab", houseLayout, 1, Entry::Tab, false},
    {"HouseByMouse", houseLayout, 1, Entry::MouseFromAnotherField, true},
    {"HouseOutputByMouse", houseLayout, 9, Entry::MouseFromAnotherField, true},
    {"HouseEveryClick", houseLayout, 1, Entry::ClickInTheFocusedField, true},
};

class SelectAllOnEntry : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectAllOnEntry, SelectsTheWholeTextOrNothing)
{
    const SelectCase &c = GetParam();
    FieldWindow w(c.layout());
    forms::TextField *target = w.field(c.index);
    target->setText("12.5");
    // Four pixels from the left, so a click that only places the caret puts it at the start and
    // selects nothing.
    const QPoint nearLeft(4, target->height() / 2);
    switch (c.entry) {
    case Entry::Tab:
        // Tab and mouse entries start from field index − 1, so each such case picks an index whose
        // previous field exists.
        w.field(c.index - 1)->setFocus();
        QTest::keyClick(w.field(c.index - 1), Qt::Key_Tab);
        break;
    case Entry::MouseFromAnotherField:
        w.field(c.index - 1)->setFocus();
        QTest::mouseClick(target, Qt::LeftButton, {}, nearLeft);
        break;
    case Entry::ClickInTheFocusedField:
        // The field gets focus with the caret at 0 first, so the click lands in an already focused
        // field.
        w.enter(c.index, "12.5", 0);
        QTest::mouseClick(target, Qt::LeftButton, {}, nearLeft);
        break;
    }
    // Asserted first, since a selection is only checked in a field that has focus.
    ASSERT_TRUE(target->hasFocus());
    EXPECT_EQ(target->selectedText(), c.selected ? "12.5" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectAllOnEntry, ::testing::ValuesIn(kSelectCases),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
