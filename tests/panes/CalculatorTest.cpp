// The standard calculator's keys, display lines, errors, memory, history and paste.
#include "quenster/Calculator.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace 普通计算;

namespace {

// Captions that press() turns into keys. Subtract's caption is the minus sign "−", not the ASCII
// hyphen the result lines use for negative values, as in "5 × -3".
const struct {
    const char16_t *caption;
    Key key;
} kCaptions[] = {
    {u".", Key::Point},          {u"+", Key::Add},           {u"−", Key::Subtract},    {u"×", Key::Multiply},
    {u"÷", Key::Divide},         {u"=", Key::Equals},        {u"%", Key::Percent},     {u"±", Key::Negate},
    {u"1/x", Key::Reciprocal},   {u"x²", Key::Square},       {u"√", Key::Root},        {u"C", Key::Clear},
    {u"CE", Key::ClearEntry},    {u"⌫", Key::Backspace},     {u"MC", Key::MemoryClear}, {u"MR", Key::MemoryRecall},
    {u"MS", Key::MemoryStore},   {u"M+", Key::MemoryAdd},    {u"M−", Key::MemorySubtract},
    {u"(", Key::Open},           {u")", Key::Close},         {u"xʸ", Key::Power},
};

// "12.5 + 3 =": each word a key; a word of digits and points types them one
// by one; "undo" and "redo" are Ctrl+Z and Ctrl+Y.
void press(Calculator &calc, const char *keys)
{
    // Empty words are skipped, so doubled spaces and an empty key string press nothing.
    for (const QString &word : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"undo" || word == u"redo") {
            // The results of undo() and redo() are ignored here; the Undo tests check the lines
            // instead.
            word == u"undo" ? calc.undo() : calc.redo();
            continue;
        }
        const auto known = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                        [&](const auto &c) { return word == QStringView(c.caption); });
        if (known != std::end(kCaptions)) {
            calc.press(known->key);
            continue;
        }
        // A word that is no caption must be digits and points. Any other character fails the test,
        // and the ASSERT returns from press() only, so the calling test runs on but is marked
        // failed.
        for (QChar c : word) {
            ASSERT_TRUE(c.isDigit() || c == u'.') << "no key " << word.toStdString();
            calc.press(c == u'.' ? Key::Point : digitKey(c.digitValue()));
        }
    }
}

// `expression` is the upper line and `result` the lower line after all the keys.
struct LinesCase {
    const char *name;
    const char *keys;
    const char *expression;
    const char *result;
};

// Printing the key sequence makes a failing row recognisable in the test output.
void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.keys;
}

class Keys : public testing::TestWithParam<LinesCase> {};

TEST_P(Keys, ShowTheExpressionAndTheEntryOrResult)
{
    Calculator calc;
    press(calc, GetParam().keys);
    EXPECT_EQ(calc.expressionLine(), QString::fromUtf8(GetParam().expression));
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(GetParam().result));
}

// The second "=" repeats the last operation on the result: "1 + 2 × 3 = =" gives 7, then 7 × 3 =
// 21. After "+" or "−", "%" takes that share of the sum before it: 10 + 20 % gives 2. After "×",
// it is a hundredth: 50 × 10 % becomes 50 × 0.1. A key that is not an operator, pressed after ")",
// replaces the whole parenthesis by its result: ( 2 + 7 ) √ becomes 3.
const LinesCase kLines[] = {
    {"start", "", "", "0"},
    // Precedence and exactness.
    {"precedence", "1 + 2 × 3 =", "1 + 2 × 3 =", "7"},
    {"precedenceBothSides", "2 × 3 + 4 × 5 =", "2 × 3 + 4 × 5 =", "26"},
    {"divisionBeforeSubtraction", "10 − 6 ÷ 4 =", "10 − 6 ÷ 4 =", "8.5"},
    {"tenthsAddUpExactly", "0.1 + 0.2 =", "0.1 + 0.2 =", "0.3"},
    {"thirdTimesThree", "1 ÷ 3 × 3 =", "1 ÷ 3 × 3 =", "1"},
    {"sixteenNines", "9999999999999999 + 1 =", "9999999999999999 + 1 =", "10000000000000000"},
    {"thirtyTwoDigits", "12345678901234567890123456789012 + 1 =", "12345678901234567890123456789012 + 1 =",
     "12345678901234567890123456789013"},
    {"third", "1 ÷ 3 =", "1 ÷ 3 =", "0.33333333333333333333333333333333"},
    {"pastThirtyTwoDigitsScientific", "99999999999999999999999999999999 × 10 =",
     "99999999999999999999999999999999 × 10 =", "9.9999999999999999999999999999999e+32"},
    {"smallStaysPlain", "1 ÷ 100000000 =", "1 ÷ 100000000 =", "0.00000001"},
    {"smallerScientific", "1 ÷ 1000000000 =", "1 ÷ 1000000000 =", "1e-9"},
    // The lower line while the expression grows.
    {"operandWaits", "1 + 2 ×", "1 + 2 ×", "2"},
    {"sameLevelReduces", "1 + 2 × 3 +", "1 + 2 × 3 +", "7"},
    {"operatorReplaced", "5 + × 2 =", "5 × 2 =", "10"},
    {"replacedByLowerReduces", "1 + 2 × −", "1 + 2 −", "3"},
    {"missingOperandIsTheValueShown", "5 + =", "5 + 5 =", "10"},
    {"equalsAloneKeepsTheEntry", "5 =", "5 =", "5"},
    {"equalsRepeatsTheLastOperation", "1 + 2 × 3 = =", "7 × 3 =", "21"},
    {"equalsRepeatsAgain", "2 + 3 = = =", "8 + 3 =", "11"},
    {"digitAfterResultStartsAnew", "1 + 2 = 4", "", "4"},
    {"operatorAfterResultGoesOn", "1 + 2 = × 4 =", "3 × 4 =", "12"},
    {"negativeOperandShown", "5 × 3 ± =", "5 × -3 =", "-15"},
    // Typing.
    {"leadingZerosGo", "007", "", "7"},
    {"pointFirst", ". 5", "", "0.5"},
    {"secondPointIgnored", "1 . . 2", "", "1.2"},
    {"pointKeptWhileTyping", "12 .", "", "12."},
    {"backspace", "1 . 25 ⌫ ⌫", "", "1."},
    {"backspaceToZero", "12 ⌫ ⌫ ⌫", "", "0"},
    {"backspaceLeavesResults", "1 + 2 = ⌫", "1 + 2 =", "3"},
    {"thirtyTwoDigitsAtMost", "123456789012345678901234567890123", "", "12345678901234567890123456789012"},
    {"signWhileTyping", "0 . ± 5", "", "-0.5"},
    {"signOfNothingIgnored", "± 5", "", "5"},
    {"signBackspacedAway", "5 ± ⌫", "", "0"},
    // Clearing.
    {"clearEntry", "1 + 2 CE 5 =", "1 + 5 =", "6"},
    {"clearEntryAfterResultClearsAll", "1 + 2 = CE", "", "0"},
    {"clear", "1 + 2 × 3 C", "", "0"},
    // Percent, sign, reciprocal, square, root.
    {"percentOfTheSumBefore", "10 + 20 %", "10 +", "2"},
    {"percentAdded", "10 + 20 % =", "10 + 2 =", "12"},
    {"percentTaken", "200 − 10 % =", "200 − 20 =", "180"},
    {"percentOfAFactor", "50 × 10 % =", "50 × 0.1 =", "5"},
    {"percentAlone", "50 %", "", "0.5"},
    {"signOfAResult", "2 + 3 = ±", "", "-5"},
    {"reciprocal", "4 1/x", "", "0.25"},
    {"reciprocalTimesBack", "3 1/x × 3 =", "0.33333333333333333333333333333333 × 3 =", "1"},
    {"square", "12 x²", "", "144"},
    {"squareOfATenth", "0.1 x²", "", "0.01"},
    {"rootExact", "9 √", "", "3"},
    {"rootOfAFraction", "0.04 √", "", "0.2"},
    {"rootToThirtyTwoDigits", "2 √", "", "1.4142135623730950488016887242097"},
    {"rootSquaredIsTwo", "2 √ x²", "", "2"},
    {"rootOfTheOperandWaiting", "5 + 16 √ =", "5 + 4 =", "9"},
    // Parentheses.
    {"parenthesesFirst", "( 1 + 2 ) × 3 =", "(1 + 2) × 3 =", "9"},
    // 4 − 1 = 3, 3 × 2 = 6, 3 + 6 = 9, 2 × 9 = 18
    {"nested", "2 × ( 3 + ( 4 − 1 ) × 2 ) =", "2 × (3 + (4 − 1) × 2) =", "18"},
    {"closeShowsTheValueInside", "( 1 + 2 )", "(1 + 2)", "3"},
    {"openStartsAtZero", "5 + (", "5 + (", "0"},
    {"operandInsideWaits", "5 × ( 2 + 3 ×", "5 × (2 + 3 ×", "3"},
    {"openHoldsBackTheProductBefore", "2 × ( 3 + 4 ×", "2 × (3 + 4 ×", "4"},
    {"equalsClosesWhatIsOpen", "( ( 1 + 2 × 3 =", "((1 + 2 × 3)) =", "7"},
    {"unmatchedCloseChangesNothing", "1 + 2 ) × 3 =", "1 + 2 × 3 =", "7"},
    {"openAfterANumberMultiplies", "2 ( 3 + 4 ) =", "2 × (3 + 4) =", "14"},
    {"digitAfterAParenthesisMultiplies", "( 1 + 2 ) 4 =", "(1 + 2) × 4 =", "12"},
    {"parenthesisAfterAParenthesis", "( 2 ) ( 3 ) =", "(2) × (3) =", "6"},
    {"openAfterAResultStartsAnew", "1 + 2 = ( 4 − 1 ) =", "(4 − 1) =", "3"},
    {"parenthesisAloneIsACalculation", "( 5 ) =", "(5) =", "5"},
    {"missingOperandInsideIsTheValueShown", "( 3 + ) =", "(3 + 3) =", "6"},
    {"keyOnAParenthesisTakesItsPlace", "1 + ( 2 + 7 ) √ =", "1 + 3 =", "4"},
    {"clearEntryDropsAParenthesis", "1 + ( 2 + 7 ) CE 5 =", "1 + 5 =", "6"},
    // 20 % of the 10 before its "+": 2; 10 + 2 = 12; 50 × 12 = 600
    {"percentOfTheSumInside", "50 × ( 10 + 20 % ) =", "50 × (10 + 2) =", "600"},
    {"percentOfAFactorInside", "( 50 × 10 % ) =", "(50 × 0.1) =", "5"},
    {"percentRightAfterOpenIsAHundredth", "10 + ( 20 %", "10 + (", "0.2"},
    {"percentOfTheSumBeforeAParenthesis", "10 + ( 5 × 4 ) %", "10 +", "2"},
    {"repeatAfterParentheses", "( 1 + 2 ) × 3 = =", "9 × 3 =", "27"},
    // Powers.
    {"power", "2 xʸ 10 =", "2 ^ 10 =", "1024"},
    {"powerHasAllItsDigits", "2 xʸ 100 =", "2 ^ 100 =", "1267650600228229401496703205376"},
    {"powerBeforeProduct", "2 × 3 xʸ 2 =", "2 × 3 ^ 2 =", "18"},
    {"powerBeforeSum", "1 + 2 xʸ 3 =", "1 + 2 ^ 3 =", "9"},
    {"productAfterPower", "2 xʸ 3 × 2 =", "2 ^ 3 × 2 =", "16"},
    {"powerFromTheRight", "2 xʸ 3 xʸ 2 =", "2 ^ 3 ^ 2 =", "512"},
    {"powerWaitsForThePowerAfterIt", "2 xʸ 3 xʸ", "2 ^ 3 ^", "3"},
    {"productWorksOutThePowerBefore", "2 xʸ 3 ×", "2 ^ 3 ×", "8"},
    {"powerOfANegative", "2 ± xʸ 3 =", "-2 ^ 3 =", "-8"},
    {"negativePower", "2 xʸ 2 ± =", "2 ^ -2 =", "0.25"},
    {"halfPower", "2 xʸ 0.5 =", "2 ^ 0.5 =", "1.4142135623730950488016887242097"},
    {"powerOfParentheses", "( 1 + 1 ) xʸ ( 1 + 2 ) =", "(1 + 1) ^ (1 + 2) =", "8"},
    {"powerRepeats", "2 xʸ 3 = =", "8 ^ 3 =", "512"},
    {"powerReplaced", "2 xʸ × 3 =", "2 × 3 =", "6"},
};

INSTANTIATE_TEST_SUITE_P(Table, Keys, testing::ValuesIn(kLines),
                         [](const auto &test) { return std::string(test.param.name); });

// The keys, the message they end on, the entry kept under it, further keys, and what those keys
// end on.
struct ErrorCase {
    const char *name;
    const char *keys;
    const char *message;
    const char *valueBehind; // the entry kept under the message
    const char *fix;         // keys that go on from it
    const char *fixed;
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.keys;
}

class Errors : public testing::TestWithParam<ErrorCase> {};

// A message must fill both the lower line and message(), and no failed calculation may enter the
// history.
TEST_P(Errors, ShowAMessageAndKeepTheEntryToFix)
{
    const ErrorCase &c = GetParam();
    Calculator calc;
    press(calc, c.keys);
    // Kept only for the failure output of the last check.
    const QString expressionBefore = calc.expressionLine();
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.message));
    EXPECT_EQ(calc.message(), QString::fromUtf8(c.message));
    EXPECT_EQ(calc.valueText(), QString::fromUtf8(c.valueBehind));
    EXPECT_TRUE(calc.history().empty());

    // The keys after the message must clear it and carry on from the kept entry.
    press(calc, c.fix);
    EXPECT_EQ(calc.message(), "");
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.fixed))
        << "expression before the fix: " << expressionBefore.toStdString();
}

// Overflow: 13 squarings of 10 give 10^8192, and the 14th would give 10^16384. That step fails and
// 1e+8192 stays, so √ then gives 1e+4096. Zero to the power -1 keeps -1; "±" makes it 1 and 0^1 =
// 0. For "1 + 6 ÷ 0 ×", the "⌫ 3 × 2 =" that follows computes 1 + 6 ÷ 3 × 2 = 5.
const ErrorCase kErrors[] = {
    {"divideByZero", "5 ÷ 0 =", "除数不能为零", "0", "⌫ 2 =", "2.5"},
    {"divideByZeroTypedOver", "5 ÷ 0 =", "除数不能为零", "0", "4 =", "1.25"},
    {"divideByZeroOnTheNextOperator", "5 ÷ 0 +", "除数不能为零", "0", "CE 5 + 1 =", "2"},
    {"divideByZeroInsideAnExpression", "1 + 6 ÷ 0 ×", "除数不能为零", "0", "⌫ 3 × 2 =", "5"},
    {"reciprocalOfZero", "0 1/x", "除数不能为零", "0", "4 1/x", "0.25"},
    {"rootOfANegative", "4 ± √", "无效输入", "-4", "± √", "2"},
    {"overflow", "10 x² x² x² x² x² x² x² x² x² x² x² x² x² x²", "溢出", "1e+8192", "√", "1e+4096"},
    {"overflowOfAProduct", "10 x² x² x² x² x² x² x² x² x² x² x² x² x² × =", "溢出", "1e+8192", "C 7", "7"},
    {"divideByZeroInsideParentheses", "( 1 ÷ 0 )", "除数不能为零", "0", "⌫ 4 ) =", "0.25"},
    {"negativeToAFractionalPower", "8 ± xʸ 0.5 =", "无效输入", "0.5", "CE 2 =", "64"},
    {"zeroToANegativePower", "0 xʸ 1 ± =", "除数不能为零", "-1", "± =", "0"},
    // 10^1000 is within the range, 10^10000 past it.
    {"powerPastTheRange", "10 xʸ 10000 =", "溢出", "10000", "⌫ =", "1e+1000"},
    {"powerBelowTheRange", "10 xʸ 10000 ± =", "溢出", "-10000", "⌫ =", "1e-1000"},
    // 2^(10^32 - 1): refused at once, never built.
    {"hugePower", "2 xʸ 99999999999999999999999999999999 =", "溢出", "99999999999999999999999999999999", "C 7",
     "7"},
};

INSTANTIATE_TEST_SUITE_P(Table, Errors, testing::ValuesIn(kErrors),
                         [](const auto &test) { return std::string(test.param.name); });

// The same LinesCase rows, where the words "undo" and "redo" map to calc.undo() and calc.redo().
class Undo : public testing::TestWithParam<LinesCase> {};

TEST_P(Undo, TakesBackAndRedoesTheLastChange)
{
    Calculator calc;
    press(calc, GetParam().keys);
    EXPECT_EQ(calc.expressionLine(), QString::fromUtf8(GetParam().expression));
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(GetParam().result));
}

// Undoing "=" returns to the state before it: upper line "1 +" with the entry 2. Undoing "C" or
// "CE" restores what they cleared.
const LinesCase kUndos[] = {
    {"nothingToUndo", "undo", "", "0"},
    {"aDigit", "123 undo", "", "12"},
    {"anOperator", "12 + undo", "", "12"},
    {"aReplacedOperator", "1 + × undo", "1 +", "1"},
    {"equals", "1 + 2 = undo", "1 +", "2"},
    {"equalsRepeated", "1 + 2 = = undo", "1 + 2 =", "3"},
    {"clear", "1 + 2 C undo", "1 +", "2"},
    {"clearEntry", "1 + 25 CE undo", "1 +", "25"},
    {"backspace", "12 ⌫ undo", "", "12"},
    {"aParenthesis", "2 × ( 3 + 4 ) undo", "2 × (3 +", "4"},
    {"aPower", "2 xʸ 3 = undo undo", "2 ^", "2"},
    {"aKeyOnTheValue", "9 √ undo", "", "9"},
    // Keys that changed nothing are no steps.
    {"backspaceOnAResultIsNoStep", "1 + 2 = ⌫ undo", "1 +", "2"},
    {"refusedCloseIsNoStep", "1 + 2 ) undo", "1 +", "1"},
    // The "=" that failed changed nothing: undo takes back the 0 before it.
    {"pastAnError", "5 ÷ 0 = undo", "5 ÷", "5"},
    {"stepByStep", "1 + 2 × 3 = undo undo undo", "1 +", "2"},
    {"redo", "1 + 2 = undo redo", "1 + 2 =", "3"},
    {"redoTwice", "12 + 3 undo undo redo redo", "12 +", "3"},
    {"redoWithNothingUndone", "12 redo", "", "12"},
    {"aNewChangeEndsRedo", "1 + 2 undo 5 redo", "1 +", "5"},
    // MR is no step: undo takes back the 2 typed before it.
    {"memoryKeysAreNoSteps", "5 MS 3 + 2 MR undo", "3 +", "3"},
};

INSTANTIATE_TEST_SUITE_P(Table, Undo, testing::ValuesIn(kUndos),
                         [](const auto &test) { return std::string(test.param.name); });

// The memory is outside the undo steps. After undoing the 4 and the 3, MR still shows 2 + 3. Undo
// after MC 7 takes back only the 7, so the memory stays empty.
TEST(Undo, LeavesWhatTheMemoryHolds)
{
    Calculator calc;
    press(calc, "2 MS 3 M+ 4 undo undo MR");
    EXPECT_EQ(calc.resultLine(), "5") << "2 + 3 stays in the memory";
    press(calc, "MC 7 undo");
    EXPECT_FALSE(calc.hasMemory());
}

// Row 0 of the history is 1 ÷ 4 = 0.25. The first undo drops only the recall. The second drops the
// whole paste, leaving "9 +".
TEST(Undo, TakesBackAPasteAndARecallEachAsOneStep)
{
    Calculator calc;
    press(calc, "1 ÷ 4 = 9 +");
    ASSERT_TRUE(calc.paste(u"(1+2)×3"));
    calc.recall(0);
    EXPECT_EQ(calc.resultLine(), "0.25");
    calc.undo();
    EXPECT_EQ(calc.expressionLine(), "9 + (1 + 2) ×");
    EXPECT_EQ(calc.resultLine(), "3");
    calc.undo();
    EXPECT_EQ(calc.expressionLine(), "9 +");
}

// Each "1 +" is two steps, so there are 150 in all. Once undo() fails, 150 − kUndoSteps steps
// remain; with the hundred of the test name that is 50 steps, 25 "1 +" pairs, so the running sum
// shows 25. Redoing them all reaches 75 again.
TEST(Undo, GoesAHundredStepsBack)
{
    Calculator calc;
    for (int i = 0; i < 75; ++i)
        press(calc, "1 +");  // 150 steps
    for (int i = 0; i < Calculator::kUndoSteps; ++i)
        EXPECT_TRUE(calc.undo()) << i;
    EXPECT_FALSE(calc.undo());
    EXPECT_EQ(calc.resultLine(), "25") << "the first 50 steps are left: 1 + … 1 + with 25 \"+\"";
    for (int i = 0; i < Calculator::kUndoSteps; ++i)
        EXPECT_TRUE(calc.redo()) << i;
    EXPECT_FALSE(calc.redo());
    EXPECT_EQ(calc.resultLine(), "75");
}

TEST(Undo, LeavesTheHistoryAsItIs)
{
    Calculator calc;
    // One calculation is recorded by "=". Undoing it and the 2 before it removes no history row.
    press(calc, "1 + 2 = undo undo");
    EXPECT_EQ(calc.history().size(), 1u);
    press(calc, "redo redo");
    EXPECT_EQ(calc.history().size(), 1u) << "redoing = is no new calculation";
}

TEST(Memory, StoresAddsSubtractsRecallsAndClears)
{
    // `held` is hasMemory(). MC empties the memory but leaves the entry shown ("5 MS MC" shows 5).
    // MS stores the value shown, even an operand still waiting: "1 + 2 × MS" stores 2. MR in place
    // of an operand gives 1 + 4 = 5.
    const struct {
        const char *keys;
        bool held;
        const char *result;
    } cases[] = {
        {"5 MS C MR", true, "5"},
        {"5 M+ 3 M+ C MR", true, "8"},
        {"5 M− MR", true, "-5"},
        {"0.1 M+ 0.2 M+ MR", true, "0.3"},
        {"5 MS MC", false, "5"},
        {"7 MR", false, "7"},
        {"2 + 3 = MS 1 MR", true, "5"},
        {"1 + 2 × MS C MR", true, "2"},
        {"4 MS 1 + MR =", true, "5"},
        {"4 MS 1 + 2 = MR", true, "4"},
    };
    for (const auto &c : cases) {
        Calculator calc;
        press(calc, c.keys);
        EXPECT_EQ(calc.hasMemory(), c.held) << c.keys;
        EXPECT_EQ(calc.resultLine(), c.result) << c.keys;
    }
}

// 9e9999 is within range, but M+ would double it to 1.8e10000. That is refused with 溢出, and MR
// afterwards shows the stored 9e+9999 unchanged.
TEST(Memory, RefusesToOverflow)
{
    Calculator calc;
    ASSERT_TRUE(calc.paste(u"9e9999"));
    press(calc, "MS M+");
    EXPECT_EQ(calc.message(), "溢出");
    press(calc, "C MR");
    EXPECT_EQ(calc.resultLine(), "9e+9999") << "the memory keeps what it held";
}

TEST(Memory, SurvivesClear)
{
    Calculator calc;
    press(calc, "9 MS C");
    EXPECT_TRUE(calc.hasMemory());
}

TEST(History, NewestFirstWithTheExpressionAndResult)
{
    Calculator calc;
    // "5 =" is a lone equals and "8 ÷ 0 =" fails, so only two of the four "=" presses are
    // recorded.
    press(calc, "1 + 2 × 3 = 5 = 8 ÷ 0 = C 9 − 4 =");
    ASSERT_EQ(calc.history().size(), 2u) << "neither a lone = nor a failed one is a calculation";
    EXPECT_EQ(calc.history()[0].text, "9 − 4 = 5");
    EXPECT_EQ(calc.history()[1].text, "1 + 2 × 3 = 7");
    EXPECT_EQ(calc.history()[1].result, panekit::Number(7));
    EXPECT_EQ(calc.calculationCount(), 2);
}

TEST(History, KeepsTheLastHundred)
{
    Calculator calc;
    // 105 calculations: the five oldest fall out, yet calculationCount keeps counting all of them.
    for (int i = 1; i <= 105; ++i)
        press(calc, (std::to_string(i) + " + 0 =").c_str());
    ASSERT_EQ(calc.history().size(), size_t(Calculator::kHistorySize));
    EXPECT_EQ(calc.history().front().text, "105 + 0 = 105");
    EXPECT_EQ(calc.history().back().text, "6 + 0 = 6");
    EXPECT_EQ(calc.calculationCount(), 105);
}

TEST(History, RecallingALineMakesItsExactResultTheEntry)
{
    Calculator calc;
    // Newest first: row 0 is 2 × 2 = 4 and row 1 is 1 ÷ 3. Recalling row 1 brings back the exact
    // third, so × 3 gives exactly 1.
    press(calc, "1 ÷ 3 = 2 × 2 =");
    calc.recall(1);
    EXPECT_EQ(calc.expressionLine(), "");
    EXPECT_EQ(calc.resultLine(), "0.33333333333333333333333333333333");
    press(calc, "× 3 =");
    EXPECT_EQ(calc.resultLine(), "1");
    // Only two rows exist, so index 7 is out of range.
    calc.recall(7);
    EXPECT_EQ(calc.resultLine(), "1") << "a row that is not there changes nothing";
}

TEST(Parentheses, NestThirtyTwoDeep)
{
    Calculator calc;
    // 1 + (1 + (1 + … (1) …)): 32 open, closed by "=".
    for (int i = 0; i < 32; ++i)
        press(calc, "1 + (");
    // The "=" closes all 32 open parentheses; 33 ones summed give 33.
    press(calc, "1 =");
    EXPECT_EQ(calc.resultLine(), "33");
    EXPECT_TRUE(calc.expressionLine().endsWith("1 + (1" + QString(32, u')') + " =")) << calc.expressionLine().toStdString();
}

TEST(Parentheses, PastTheDeepestTheyAreRefused)
{
    Calculator calc;
    for (int i = 0; i < kDeepestNesting; ++i)
        press(calc, "(");
    const QString line = calc.expressionLine();
    // One more than kDeepestNesting is refused and leaves the upper line as it was.
    press(calc, "(");
    EXPECT_EQ(calc.expressionLine(), line);
    // Each ")" closes one: kDeepestNesting of them leave 7 as it is.
    press(calc, "7");
    for (int i = 0; i < kDeepestNesting; ++i)
        press(calc, ")");
    press(calc, "× 2 =");
    EXPECT_EQ(calc.resultLine(), "14");

    const QString deep = QString(kDeepestNesting, u'(') + "1";
    // After a result, a paste starts anew, so exactly kDeepestNesting opens are taken. One more is
    // refused. So is "(1" on top of the pasted text, which already sits at the deepest level.
    EXPECT_TRUE(calc.paste(deep));
    EXPECT_FALSE(calc.paste(QStringLiteral("(") + deep)) << "a pasted text as deep";
    EXPECT_FALSE(calc.paste(u"(1")) << "a text that would open one more than the deepest";
}

TEST(History, ParenthesesAndPowersAsTyped)
{
    Calculator calc;
    // The second "=" closes the open parenthesis, so the row reads "2 ^ (1 + 1) = 4".
    press(calc, "( 1 + 2 ) × 3 = 2 xʸ ( 1 + 1 =");
    ASSERT_EQ(calc.history().size(), 2u);
    EXPECT_EQ(calc.history()[0].text, "2 ^ (1 + 1) = 4");
    EXPECT_EQ(calc.history()[1].text, "(1 + 2) × 3 = 9");
}

TEST(UpperLine, KeepsItsLastNumbersAndSigns)
{
    Calculator calc;
    // The upper line keeps only the last kShownTokens tokens behind "…". Numbers and signs
    // alternate, so half of the kept tokens are "+". The lower line shows the running sum, 100.
    for (int i = 0; i < 100; ++i)
        press(calc, "1 +");
    EXPECT_TRUE(calc.expressionLine().startsWith("… 1 + 1 +"));
    EXPECT_EQ(calc.expressionLine().count(u'+'), Calculator::kShownTokens / 2);
    EXPECT_EQ(calc.resultLine(), "100");
    press(calc, "1 =");
    EXPECT_EQ(calc.resultLine(), "101");
    EXPECT_TRUE(calc.history().front().text.startsWith("… ")) << calc.history().front().text.toStdString();
}

struct PasteCase {
    const char *name;
    const char *before; // keys
    const char *text;
    bool taken;
    const char *expression;
    const char *result;
};

void PrintTo(const PasteCase &c, std::ostream *os)
{
    *os << c.text;
}

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, TakesANumberOrAnExpressionOrChangesNothing)
{
    const PasteCase &c = GetParam();
    Calculator calc;
    press(calc, c.before);
    EXPECT_EQ(calc.paste(QString::fromUtf8(c.text)), c.taken);
    EXPECT_EQ(calc.expressionLine(), QString::fromUtf8(c.expression));
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.result));
}

// A pasted expression without "=" stops like typed keys: "1+2×3" leaves "1 + 2 ×" with 3 below.
// ASCII "/", "*" and "-" and full-width parentheses are taken as the calculator's own signs. A
// refused text leaves the upper line alone and shows its message below.
const PasteCase kPastes[] = {
    {"number", "", "12.5", true, "", "12.5"},
    {"numberIntoAnExpression", "3 ×", "12.5", true, "3 ×", "12.5"},
    {"groupedNumber", "", "1,234.5", true, "", "1234.5"},
    {"scientific", "", "1.5e+40", true, "", "1.5e+40"},
    {"unicodeMinus", "", "−3", true, "", "-3"},
    {"expressionWaitsForEquals", "", "1+2×3", true, "1 + 2 ×", "3"},
    {"expressionWithEquals", "", "1 + 2 × 3 =", true, "1 + 2 × 3 =", "7"},
    {"asciiOperators", "", "8/2*3-1=", true, "8 ÷ 2 × 3 − 1 =", "11"},
    {"signedOperand", "", "3 × -2 =", true, "3 × -2 =", "-6"},
    {"afterAResultStartsAnew", "1 + 2 =", "4", true, "", "4"},
    {"blanksAndTabs", "", " \t7 +\n1 = ", true, "7 + 1 =", "8"},
    {"words", "5 +", "abc", false, "5 +", "无效输入"},
    {"empty", "5 +", "", false, "5 +", "无效输入"},
    {"twoNumbers", "", "1 2", false, "", "无效输入"},
    {"doubledOperator", "", "1 ×× 2", false, "", "无效输入"},
    {"danglingOperator", "", "1 +", false, "", "无效输入"},
    {"parentheses", "", "(1+2)", true, "(1 + 2)", "3"},
    {"parenthesesAndPowers", "", "2^(1+2)*3=", true, "2 ^ (1 + 2) × 3 =", "24"},
    {"parenthesesLeftOpen", "", "2×(3+4", true, "2 × (3 +", "4"},
    {"fullWidthParentheses", "", "（1+2）×3=", true, "(1 + 2) × 3 =", "9"},
    {"parenthesisAfterAParenthesis", "5 +", "(1)", true, "5 + (1)", "1"},
    {"unmatchedClose", "", "1+2)", false, "", "无效输入"},
    {"numberAfterClose", "", "(1)2", false, "", "无效输入"},
    {"emptyParentheses", "", "()", false, "", "无效输入"},
    {"openAtTheEnd", "", "1+(", false, "", "无效输入"},
    {"textAfterEquals", "", "1+2=3", false, "", "无效输入"},
    {"outOfRange", "", "1e10000", false, "", "无效输入"},
    {"divisionByZero", "7", "5/0=", false, "", "除数不能为零"},
    {"overflowing", "7", "1e9999*10=", false, "", "溢出"},
};

INSTANTIATE_TEST_SUITE_P(Table, Paste, testing::ValuesIn(kPastes),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(Paste, RefusedTextLeavesTheEntryToGoOnWith)
{
    Calculator calc;
    press(calc, "5 + 3");
    // The refused paste keeps the entry 3, so "=" still gives 5 + 3 = 8.
    EXPECT_FALSE(calc.paste(u"x"));
    press(calc, "=");
    EXPECT_EQ(calc.resultLine(), "8");
}

TEST(Paste, RefusesTextsLongerThanTheLimit)
{
    Calculator calc;
    QString longSum = QStringLiteral("1");
    // Grows by "+1" until the text is longer than kLongestPaste, so the first paste is refused.
    while (longSum.size() <= kLongestPaste)
        longSum += QStringLiteral("+1");
    EXPECT_FALSE(calc.paste(longSum));
    // A prefix shorter than the limit must be taken.
    EXPECT_TRUE(calc.paste(longSum.left(kLongestPaste - 1)));
}

} // namespace
