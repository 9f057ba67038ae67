// The accounting calculator's logic: operations in the order keyed, results
// by the places and rounding chosen, ADD mode, item count, grand total,
// memory, percent, tax, cost-price-margin, Δ% and 加成, the constant of a
// repeated "=", pastes, checking and correcting the amounts, the tape and the
// capital form of what is shown.
#include "support/QtPrinters.h"
#include "tillobar/DeskCalculator.h"

#include <gtest/gtest.h>

using namespace 财会计算;
using panekit::Number;
using panekit::Rounding;

namespace {

// caption   key
const struct {
    // The caption and key of every non-digit key. press matches each word against these captions
    // whole, so "00" is one DoubleZero press and "." one Point press, while a word like "000"
    // would be typed digit by digit.
    const char *caption;
    Key key;
} kCaptions[] = {
    {"00", Key::DoubleZero},        {".", Key::Point},           {"+", Key::Add},
    {"−", Key::Subtract},           {"×", Key::Multiply},        {"÷", Key::Divide},
    {"=", Key::Equals},             {"%", Key::Percent},         {"±", Key::Negate},
    {"C", Key::Clear},              {"CE", Key::ClearEntry},     {"⌫", Key::Backspace},
    {"GT", Key::GrandTotal},        {"M+", Key::MemoryAdd},      {"M−", Key::MemorySubtract},
    {"MR", Key::MemoryRecall},      {"MC", Key::MemoryClear},    {"税前", Key::PriceWithoutTax},
    {"税后", Key::PriceWithTax},    {"成本", Key::Cost},         {"售价", Key::Price},
    {"利润率", Key::Margin},        {"Δ%", Key::Change},         {"加成", Key::MarkUp},
    {"复核", Key::Check},           {"上一项", Key::PreviousItem}, {"下一项", Key::NextItem},
    {"更正", Key::Correct},
};

// "12 + 3 =": each word a key's caption; a word of digits types them one by one.
void press(DeskCalculator &calc, const char *keys)
{
    // Words are split on single spaces with empty pieces skipped, so a trailing or doubled space,
    // as in "10 % ", presses nothing extra.
    for (const QString &word : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        const auto *named = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                         [&](const auto &c) { return word == QString::fromUtf8(c.caption); });
        if (named != std::end(kCaptions)) {
            calc.press(named->key);
            continue;
        }
        // A word that is no caption is typed character by character. ASSERT_TRUE on a stray
        // character returns from press only, leaving the remaining keys unpressed and the test
        // failed.
        for (QChar c : word) {
            ASSERT_TRUE(c.isDigit() || c == u'.') << word.toStdString();
            // A point inside a word, as in "1234.5", becomes the Point key; each digit goes
            // through digitKey.
            calc.press(c == u'.' ? Key::Point : digitKey(c.digitValue()));
        }
    }
}

// Two places, half up. A fresh calculator shows results the same way, as tests that never call
// setFormat see 3.33 for 10 ÷ 3 and 0.67 for 2 ÷ 3.
const AmountFormat kTwoPlaces{2, Rounding::HalfUp};
// No fixed places: results show in full up to 32 digits, and the rounding mode is not used, as
// floatingIgnoresTheMode shows.
const AmountFormat kFloating{std::nullopt, Rounding::HalfUp};
// The third field turns on ADD mode, in which amounts added or subtracted without a typed point
// are taken in cents.
const AmountFormat kAddMode{2, Rounding::HalfUp, true};

// Copies the tape into a QStringList so it compares directly with expected lines.
QStringList tapeOf(const DeskCalculator &calc)
{
    return QStringList(calc.tape().begin(), calc.tape().end());
}

// Turns UTF-8 literals into a QStringList to compare with tapeOf.
QStringList linesOf(const std::vector<const char *> &lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list;
}

struct Case {
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
    const char *name;
    AmountFormat format;
    const char *keys;
    const char *shown;
};

class Results : public testing::TestWithParam<Case> {};

// Each row runs on a fresh calculator with its format set before any key, and checks only the line
// shown at the end.
TEST_P(Results, ShowTheAmountByTheFormat)
{
    DeskCalculator calc;
    calc.setFormat(GetParam().format);
    press(calc, GetParam().keys);
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(GetParam().shown));
}

std::string caseName(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// In resultsAreUsedAsShown, 10 ÷ 3 shows 3.33 and the next × 3 works on 3.33, giving 9.99 rather
// than 10. In equalsTakesTheShownTotal, "12 + =" becomes 12 + 12.
const Case kArithmetic[] = {
    {"inTheOrderKeyed", kTwoPlaces, "12 + 3 × 2 =", "30.00"},
    {"runningResultAtTheNextOperator", kTwoPlaces, "12 + 3 ×", "15.00"},
    {"exactDecimals", kFloating, "0.1 + 0.2 =", "0.3"},
    {"exactThirds", kFloating, "1 ÷ 3 × 3 =", "1"},
    {"resultsAreUsedAsShown", kTwoPlaces, "10 ÷ 3 = × 3 =", "9.99"},
    {"runningResultsToo", kTwoPlaces, "10 ÷ 3 × 3 =", "9.99"},
    {"thousandsSeparators", kTwoPlaces, "1234567 + 0.891 =", "1,234,567.89"},
    {"typedAmountGrouped", kTwoPlaces, "1234567.5", "1,234,567.5"},
    {"negativeGrouped", kTwoPlaces, "1234567 ± =", "-1,234,567"},
    {"operatorReplaced", kTwoPlaces, "12 + − 2 =", "10.00"},
    {"equalsTakesTheShownTotal", kTwoPlaces, "12 + =", "24.00"},
    {"afterAResultANewCalculation", kTwoPlaces, "2 + 3 = 4 × 5 =", "20.00"},
    {"aResultCarriesOn", kTwoPlaces, "2 + 3 = × 5 =", "25.00"},
    {"doubleZero", kTwoPlaces, "5 00 00", "50,000"},
    {"doubleZeroAfterZero", kTwoPlaces, "00 00 7", "7"},
    {"pointOnNothing", kTwoPlaces, ". 5 + 1 =", "1.50"},
    {"clearEntryKeepsTheCalculation", kTwoPlaces, "12 + 9 CE 3 =", "15.00"},
    {"backspace", kTwoPlaces, "123 ⌫ ⌫ 5", "15"},
    {"backspaceLeavesNoLoneSign", kTwoPlaces, "5 ± ⌫", "0"},
    {"fifteenDigitsAtMost", kTwoPlaces, "1234567890123456789", "123,456,789,012,345"},
    {"scientificPastThirtyTwoDigits", kTwoPlaces, "999999999999999 × 999999999999999 × 999999999999999 =",
     "9.99999999999997000000000000003e+44"},
    {"floatingShowsThirtyTwoDigits", kFloating, "2 ÷ 3 =", "0.66666666666666666666666666666667"},
    {"divideByZero", kTwoPlaces, "5 ÷ 0 =", "除数不能为零"},
    {"theEntryOutlivesAFailure", kTwoPlaces, "5 ÷ 0 = ⌫ 4 =", "1.25"},
    {"percentAddsOn", kTwoPlaces, "200 + 10 %", "220.00"},
    {"percentTakesOff", kTwoPlaces, "200 − 10 %", "180.00"},
    {"percentOf", kTwoPlaces, "200 × 10 %", "20.00"},
    {"percentDivides", kTwoPlaces, "200 ÷ 10 %", "2,000.00"},
    {"percentAlone", kTwoPlaces, "10 %", "0.10"},
    {"percentOfZeroDivisor", kTwoPlaces, "200 ÷ 0 %", "除数不能为零"},
};
// Digits beyond the fifteenth are ignored while typing, a result too long for the line shows in
// scientific form, and dividing by zero shows a message instead of a number.
INSTANTIATE_TEST_SUITE_P(Arithmetic, Results, testing::ValuesIn(kArithmetic), caseName);

// Each mode at the halves and beside them, for 0, 2 and 4 places.
const Case kRounding[] = {
    {"halfUpAtAHalf", {2, Rounding::HalfUp}, "1 ÷ 8 =", "0.13"},
    {"upAtAHalf", {2, Rounding::Up}, "1 ÷ 8 =", "0.13"},
    {"downAtAHalf", {2, Rounding::Down}, "1 ÷ 8 =", "0.12"},
    {"halfUpNegativeHalf", {2, Rounding::HalfUp}, "1 ± ÷ 8 =", "-0.13"},
    {"upNegativeHalf", {2, Rounding::Up}, "1 ± ÷ 8 =", "-0.13"},
    {"downNegativeHalf", {2, Rounding::Down}, "1 ± ÷ 8 =", "-0.12"},
    {"halfUpBelowAHalf", {2, Rounding::HalfUp}, "1 ÷ 3 =", "0.33"},
    {"upBelowAHalf", {2, Rounding::Up}, "1 ÷ 3 =", "0.34"},
    {"downAboveAHalf", {2, Rounding::Down}, "2 ÷ 3 =", "0.66"},
    {"halfUpNoPlaces", {0, Rounding::HalfUp}, "5 ÷ 2 =", "3"},
    {"upNoPlaces", {0, Rounding::Up}, "5 ÷ 2 =", "3"},
    {"downNoPlaces", {0, Rounding::Down}, "5 ÷ 2 =", "2"},
    {"halfUpOnePlace", {1, Rounding::HalfUp}, "1 ÷ 8 =", "0.1"},
    {"upOnePlace", {1, Rounding::Up}, "1 ÷ 8 =", "0.2"},
    {"halfUpThreePlaces", {3, Rounding::HalfUp}, "1 ÷ 16 =", "0.063"},
    {"downThreePlaces", {3, Rounding::Down}, "2 ÷ 3 =", "0.666"},
    {"halfUpFourPlaces", {4, Rounding::HalfUp}, "1 ÷ 32 =", "0.0313"},
    {"upFourPlaces", {4, Rounding::Up}, "1 ÷ 32 =", "0.0313"},
    {"downFourPlaces", {4, Rounding::Down}, "1 ÷ 32 =", "0.0312"},
    {"upJustAboveAWholeNumber", {0, Rounding::Up}, "1 + 0.0001 =", "2"},
    {"wholeNumbersKeepTheirPlaces", {4, Rounding::Down}, "7 + 0 =", "7.0000"},
    {"floatingIgnoresTheMode", {std::nullopt, Rounding::Down}, "1 ÷ 8 =", "0.125"},
};
// 1 ÷ 8 = 0.125 sits on a half at two places: HalfUp and Up give 0.13, Down gives 0.12. The
// negative rows give the same digits with a minus, so each mode acts on the size of the amount. 1
// ÷ 32 = 0.03125 tests the same at four places.
INSTANTIATE_TEST_SUITE_P(RoundingModes, Results, testing::ValuesIn(kRounding), caseName);

// Amounts typed are taken as typed by every key, also when the amount is the
// first of a calculation held as its total; only results are rounded. The
// tape writes each amount typed with all its digits.
struct TypedCase {
    // A row whose whole tape is checked too, with lines listed oldest first.
    friend void PrintTo(const TypedCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    AmountFormat format;
    const char *keys;
    const char *shown;
    std::vector<const char *> tape;
};

class TypedAmounts : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedAmounts, AreTakenAsTyped)
{
    const TypedCase &c = GetParam();
    DeskCalculator calc;
    calc.setFormat(c.format);
    press(calc, c.keys);
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.shown));
    QStringList tape;
    for (const char *line : c.tape)
        tape << QString::fromUtf8(line);
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()), tape);
}

// No places, half up. Here a typed 1.4 and a result such as 3 look different, so the tape and
// display reveal which of the two each key used.
const AmountFormat kNoPlaces{0, Rounding::HalfUp};

const TypedCase kTypedCases[] = {
    // 0.4 × 10 = 4, not 0 × 10
    {"timesAtNoPlaces", kNoPlaces, "0 . 4 × 1 0 =", "4", {"0.4 ×", "10", "= 4"}},
    // 1.4 + 1.4 = 2.8, shown 3
    {"plusAtNoPlaces", kNoPlaces, "1.4 + 1.4 =", "3", {"1.4 +", "1.4", "= 3"}},
    // 0.4 + 0.4 = 0.8, a result shown and used as 1; 1 + 0.4 = 1.4, shown 1
    {"threeAmountsAtNoPlaces", kNoPlaces, "0.4 + 0.4 + 0.4 =", "1", {"0.4 +", "0.4 +", "0.4", "= 1"}},
    // 1.004 + 1.004 = 2.008, shown 2.01
    {"plusAtTwoPlaces", kTwoPlaces, "1.004 + 1.004 =", "2.01", {"1.004 +", "1.004", "= 2.01"}},
    // 0.004 × 1000 = 4
    {"timesAtTwoPlaces", kTwoPlaces, "0.004 × 1000 =", "4.00", {"0.004 ×", "1,000.00", "= 4.00"}},
    // the operator takes 1.4 and leaves it shown as typed
    {"operatorKeepsTheAmountShown", kNoPlaces, "1.4 ×", "1.4", {"1.4 ×"}},
    // the next operator shows the running result 2.8 as 3
    {"nextOperator", kNoPlaces, "1.4 + 1.4 −", "3", {"1.4 +", "1.4 −"}},
    // "a + =" is a + a: 2.8, shown 3
    {"equalsWithNoSecondAmount", kNoPlaces, "1.4 + =", "3", {"1.4 +", "1.4", "= 3"}},
    // 1.4 + 1.4 × 10 ÷ 100 = 1.54, shown 2
    {"percent", kNoPlaces, "1.4 + 10 %", "2", {"1.4 +", "10 %", "= 2"}},
    // 1.4 × −1.4 = −1.96, shown −2
    {"negate", kNoPlaces, "1.4 × ± =", "-2", {"1.4 ×", "-1.4", "= -2"}},
    // tax 3.6 × 13% = 0.468, rounded 0; 3.6 + 0 = 3.6, shown 4
    {"withTax", kNoPlaces, "3.6 + 税后", "4", {"3.6 +", "3.6", "税额(13%) 0", "税后 4"}},
    // net 11.6 ÷ 1.13 = 10.27, rounded 10; tax 11.6 − 10 = 1.6, shown 2
    {"withoutTax", kNoPlaces, "11.6 + 税前", "10", {"11.6 +", "11.6", "税额(13%) 2", "税前 10"}},
    // 成本 notes 1.4 and leaves it shown as typed
    {"costKeepsTheAmountShown", kNoPlaces, "1.4 + 成本", "1.4", {"1.4 +", "成本 1.4"}},
    // margin (3 − 1.4) ÷ 3 = 53.3%, shown 53
    {"costPriceMargin", kNoPlaces, "1.4 + 成本 3 售价", "53", {"1.4 +", "成本 1.4", "售价 3", "利润率 53%"}},
    // M+ ends 1.4 + 1.4 = 2.8, shown 3, and adds the 3
    {"memoryAdd", kNoPlaces, "1.4 + 1.4 M+ MR", "3", {"1.4 +", "1.4", "= 3", "M+ 3"}},
    // M− ends 0.4 × 10 = 4 and takes it off
    {"memorySubtract", kNoPlaces, "0.4 × 10 M− MR", "-4", {"0.4 ×", "10", "= 4", "M− 4"}},
    // 0.4 + 0.4 = 0.8 shown 1, 1.4 + 1.4 = 2.8 shown 3; 1 + 3 = 4
    {"grandTotal", kNoPlaces, "0.4 + 0.4 = 1.4 + 1.4 = GT", "4",
     {"0.4 +", "0.4", "= 1", "1.4 +", "1.4", "= 3", "GT 4"}},
};
INSTANTIATE_TEST_SUITE_P(EveryKey, TypedAmounts, testing::ValuesIn(kTypedCases),
                         [](const auto &test) { return std::string(test.param.name); });

// The held result keeps its exact value across formats: 10 ÷ 3 shows 3.33, then 3.3334 rounded up
// at four places, then all digits when floating. Back at two places, × 3 takes the 3.33 shown and
// gives 9.99.
TEST(DeskCalculator, ChangingTheFormatShowsTheSameResultAnew)
{
    DeskCalculator calc;
    press(calc, "10 ÷ 3 =");
    EXPECT_EQ(calc.resultLine(), "3.33");
    calc.setFormat({4, Rounding::Up});
    EXPECT_EQ(calc.resultLine(), "3.3334");
    calc.setFormat(kFloating);
    EXPECT_EQ(calc.resultLine(), "3.3333333333333333333333333333333");
    calc.setFormat(kTwoPlaces);
    press(calc, "× 3 =");
    EXPECT_EQ(calc.resultLine(), "9.99");
}

TEST(DeskCalculator, CountsTheAmountsOfACalculation)
{
    DeskCalculator calc;
    // The amounts 12.5, 3 and 4 count, while the − replaced by + adds none, so there are three
    // items before "1 =".
    press(calc, "12.5 + 3 − + 4 +");
    EXPECT_EQ(calc.itemCount(), 3) << "a replaced operator takes no amount";
    press(calc, "1 =");
    EXPECT_EQ(calc.itemCount(), 4);
    EXPECT_EQ(calc.resultLine(), "20.50");
    // A digit after "=" starts afresh, so the count is 0 until an operator takes the 7.
    press(calc, "7");
    EXPECT_EQ(calc.itemCount(), 0) << "a new amount after a result begins a new calculation";
    // C resets the count as well.
    press(calc, "+ 1 + C");
    EXPECT_EQ(calc.itemCount(), 0);
}

TEST(DeskCalculator, GrandTotalSumsTheResultsSinceTheLastClear)
{
    DeskCalculator calc;
    EXPECT_FALSE(calc.hasGrandTotal());
    // The results 5, 20 and 220 make the grand total of 245; the 7 typed last is no result and
    // does not join it.
    press(calc, "2 + 3 = 4 × 5 = 200 + 10 % 7");
    EXPECT_TRUE(calc.hasGrandTotal());
    press(calc, "GT");
    EXPECT_EQ(calc.resultLine(), "245.00");
    // The grand total is taken as an amount when an operator follows it: 245 + 5.
    press(calc, "+ 5 =");
    EXPECT_EQ(calc.resultLine(), "250.00") << "the grand total joins a calculation";
    press(calc, "C");
    EXPECT_FALSE(calc.hasGrandTotal());
    // After C the grand total is empty, yet GT still shows a zero amount.
    press(calc, "GT");
    EXPECT_EQ(calc.resultLine(), "0.00");
}

TEST(DeskCalculator, GrandTotalAddsResultsAsShown)
{
    DeskCalculator calc;
    press(calc, "1 ÷ 3 = 2 ÷ 3 = GT");
    EXPECT_EQ(calc.resultLine(), "1.00") << "0.33 + 0.67";
}

TEST(DeskCalculator, MemoryEndsACalculationAndKeepsItsSum)
{
    DeskCalculator calc;
    // M+ ends 3 × 4 and adds 12, the next M+ adds 30, and M− takes off the typed 2: 12 + 30 − 2 =
    // 40.
    press(calc, "3 × 4 M+ 5 × 6 M+ 2 M− MR");
    EXPECT_EQ(calc.resultLine(), "40.00");
    EXPECT_TRUE(calc.hasMemory());
    press(calc, "C MR");
    EXPECT_EQ(calc.resultLine(), "40.00") << "C keeps the memory";
    press(calc, "MC");
    EXPECT_FALSE(calc.hasMemory());
    press(calc, "9 MR");
    EXPECT_EQ(calc.resultLine(), "9") << "MR of an empty memory changes nothing";
}

TEST(DeskCalculator, TypingAfterAMemoryKeyBeginsANewAmount)
{
    DeskCalculator calc;
    // M+ leaves the typed 12.345 shown as typed, while MR later shows the memory at two places as
    // 12.35. The 6 typed after M+ and ⌫ is a new amount, not a continuation of 12.345.
    press(calc, "12.345 M+");
    EXPECT_EQ(calc.resultLine(), "12.345") << "an amount typed stays as typed";
    press(calc, "⌫ 6");
    EXPECT_EQ(calc.resultLine(), "6");
    press(calc, "MR");
    EXPECT_EQ(calc.resultLine(), "12.35");
}

TEST(DeskCalculator, TheTapeHoldsEveryEntryAndResult)
{
    DeskCalculator calc;
    // Typed amounts go on the tape at two places unless they have more digits, as 0.125 does. "7 +
    // ×" writes one line with the replacing operator. C, GT and M+ each write a line of their own,
    // with GT and M+ at 0.00 after C.
    press(calc, "1234.5 + 56 − 0.125 = 7 + × 2 = 3 + C GT M+");
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()),
              (QStringList{"1,234.50 +", "56.00 −", "0.125", "= 1,290.38", "7.00 ×", "2.00", "= 14.00", "3.00 +",
                           "C", "GT 0.00", "M+ 0.00"}));
    // tapeLinesWritten counts every line written, here all 11.
    EXPECT_EQ(calc.tapeLinesWritten(), 11);
    EXPECT_EQ(calc.tapeText(), QStringList(calc.tape().begin(), calc.tape().end()).join(u'\n'));
}

TEST(DeskCalculator, AFailedKeyWritesNothingOnTheTape)
{
    DeskCalculator calc;
    press(calc, "5 ÷ 0 =");
    // Only the 5 taken with ÷ is written; the failed "=" writes neither the 0 nor a result.
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()), QStringList{"5.00 ÷"});
}

TEST(DeskCalculator, TheTapeKeepsItsNewestLines)
{
    DeskCalculator calc;
    // Each "1 + 1 =" writes three lines, so kTapeLines runs write three times what the tape holds.
    // Only the newest kTapeLines lines stay, the last being the final result.
    for (int i = 0; i < DeskCalculator::kTapeLines; ++i)
        press(calc, "1 + 1 =");
    EXPECT_EQ(calc.tape().size(), size_t(DeskCalculator::kTapeLines));
    EXPECT_EQ(calc.tapeLinesWritten(), 3 * DeskCalculator::kTapeLines);
    EXPECT_EQ(calc.tape().back(), "= 2.00");
}

struct TaxCase {
    friend void PrintTo(const TaxCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *rate;
    const char *keys;
    const char *shown;
    std::vector<const char *> tape;
};

class Tax : public testing::TestWithParam<TaxCase> {};

TEST_P(Tax, FindsThePriceWithOrWithoutTax)
{
    const TaxCase &c = GetParam();
    DeskCalculator calc;
    // The rate is given as text, as typed in a rate field. A bad rate shows the message when a tax
    // key is pressed and writes nothing on the tape.
    calc.setTaxRate(QString::fromUtf8(c.rate));
    press(calc, c.keys);
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.shown));
    QStringList tape;
    for (const char *line : c.tape)
        tape << QString::fromUtf8(line);
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()), tape);
}

// 税后 adds tax to the amount shown and 税前 takes it out. Each writes the amount, then a 税额 line with
// the rate, then the price. In theCalculationGoesOn the price 113 feeds the rest of the
// calculation: 7 + 113 = 120.
const TaxCase kTaxCases[] = {
    // 100 × 13% = 13
    {"withTaxAtTheDefaultRate", "13", "100 税后", "113.00", {"100.00", "税额(13%) 13.00", "税后 113.00"}},
    // 113 ÷ 1.13 = 100
    {"withoutTax", "13", "113 税前", "100.00", {"113.00", "税额(13%) 13.00", "税前 100.00"}},
    // 10 ÷ 1.13 = 8.849…; the tax is what is left, so the two add up
    {"withoutTaxRoundedNetFirst", "13", "10 税前", "8.85", {"10.00", "税额(13%) 1.15", "税前 8.85"}},
    // 99.99 × 6% = 5.9994
    {"anotherRate", "6", "99.99 税后", "105.99", {"99.99", "税额(6%) 6.00", "税后 105.99"}},
    {"rateWithDecimals", "2.5", "200 税后", "205.00", {"200.00", "税额(2.5%) 5.00", "税后 205.00"}},
    {"zeroRate", "0", "50 税后", "50.00", {"50.00", "税额(0%) 0.00", "税后 50.00"}},
    {"onAResult", "13", "50 + 50 = 税后", "113.00", {"50.00 +", "50.00", "= 100.00", "100.00", "税额(13%) 13.00",
                                                    "税后 113.00"}},
    {"theCalculationGoesOn", "13", "7 + 100 税后 =", "120.00", {"7.00 +", "100.00", "税额(13%) 13.00",
                                                              "税后 113.00", "113.00", "= 120.00"}},
    {"noRate", "", "100 税后", "请输入0至100的税率", {}},
    {"rateAboveAHundred", "101", "100 税前", "请输入0至100的税率", {}},
    {"negativeRate", "-5", "100 税后", "请输入0至100的税率", {}},
    {"rateNotANumber", "十三", "100 税后", "请输入0至100的税率", {}},
};
INSTANTIATE_TEST_SUITE_P(TaxKeys, Tax, testing::ValuesIn(kTaxCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(Tax, ABadRateKeepsTheAmount)
{
    // With no rate, the 100 stays as the entry. Once a rate is set, 税后 alone works on it: 100 + 13
    // = 113.
    DeskCalculator calc;
    calc.setTaxRate("");
    press(calc, "100 税后");
    calc.setTaxRate("13");
    press(calc, "税后");
    EXPECT_EQ(calc.resultLine(), "113.00");
}

TEST(Tax, SplitsAddUpInEveryMode)
{
    // For each mode and for amounts from 0.01 to 19.96 in steps of 0.07, net plus tax must equal
    // gross exactly. The part each function rounds (the tax when adding, the net when removing)
    // must already be at two places, so settled leaves it unchanged.
    for (const Rounding mode : {Rounding::HalfUp, Rounding::Up, Rounding::Down}) {
        const AmountFormat f{2, mode};
        for (int cents = 1; cents < 2000; cents += 7) {
            const Number amount = Number(cents) / 100;
            const TaxSplit added = addTax(amount, Number(13), f);
            const TaxSplit removed = removeTax(amount, Number(13), f);
            EXPECT_EQ(added.net + added.tax, added.gross);
            EXPECT_EQ(removed.net + removed.tax, removed.gross);
            EXPECT_EQ(settled(added.tax, f), added.tax);
            EXPECT_EQ(settled(removed.net, f), removed.net);
        }
    }
    // 1 × 13% = 0.13; 0.995 ÷ 1.13 = 0.8805…
    EXPECT_EQ(addTax(Number(1), Number(13), {2, Rounding::Up}).tax, Number(13) / 100);
    // 0.995 ÷ 1.13 = 0.8805…, so rounding up gives 0.89 and rounding down 0.88: removeTax rounds
    // the net by the format's mode.
    EXPECT_EQ(removeTax(Number(199) / 200, Number(13), {2, Rounding::Up}).net, Number(89) / 100);
    EXPECT_EQ(removeTax(Number(199) / 200, Number(13), {2, Rounding::Down}).net, Number(88) / 100);
}

TEST(Tax, TheRateFieldReadsZeroToAHundred)
{
    EXPECT_EQ(readTaxRate(u"13"), std::optional(Number(13)));
    EXPECT_EQ(readTaxRate(u"0"), std::optional(Number(0)));
    EXPECT_EQ(readTaxRate(u"100"), std::optional(Number(100)));
    // Decimals are read: 6.5 must equal Number(13, 2).
    EXPECT_EQ(readTaxRate(u"6.5"), std::optional(Number(13, 2)));
    // Empty text, a lone point, more than 100, a negative, words and a percent sign are all
    // refused.
    for (const char16_t *bad : {u"", u".", u"100.01", u"-1", u"abc", u"13%"})
        EXPECT_EQ(readTaxRate(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();
}

// Any two of 成本, 售价 and 利润率 give the third, the margin being (price − cost) ÷ price. A note after
// the third starts over, so "80 成本 100 售价 50 成本" shows only the 50 just noted, and 25 利润率 then
// gives 50 ÷ 0.75 = 66.67. A margin of 100% or more cannot give a price, but 100 × (1 − 150%) =
// −50 is accepted as a cost.
const Case kMargins[] = {
    // (100 − 80) ÷ 100 = 20%
    {"marginFromCostAndPrice", kTwoPlaces, "80 成本 100 售价", "20.00"},
    // 80 ÷ (1 − 20%) = 100
    {"priceFromCostAndMargin", kTwoPlaces, "80 成本 20 利润率", "100.00"},
    // 100 × (1 − 20%) = 80
    {"costFromPriceAndMargin", kTwoPlaces, "100 售价 20 利润率", "80.00"},
    {"inAnyOrder", kTwoPlaces, "20 利润率 80 成本", "100.00"},
    // 10 ÷ (1 − 30%) = 14.2857…
    {"priceRounded", kTwoPlaces, "10 成本 30 利润率", "14.29"},
    {"aLoss", kTwoPlaces, "120 成本 100 售价", "-20.00"},
    {"theLastKeyReplaces", kTwoPlaces, "50 成本 80 成本 100 售价", "20.00"},
    {"startsOverAfterTheThird", kTwoPlaces, "80 成本 100 售价 50 成本", "50"},
    {"startsOverAfterTheThirdToo", kTwoPlaces, "80 成本 100 售价 50 成本 25 利润率", "66.67"},
    {"onAResult", kTwoPlaces, "40 × 2 = 成本 100 售价", "20.00"},
    {"zeroPrice", kTwoPlaces, "80 成本 0 售价", "售价不能为零"},
    {"marginOfAHundred", kTwoPlaces, "80 成本 100 利润率", "利润率须小于100%"},
    {"marginAboveAHundred", kTwoPlaces, "80 成本 150 利润率", "利润率须小于100%"},
    {"costFromAMarginAboveAHundred", kTwoPlaces, "100 售价 150 利润率", "-50.00"},
};
INSTANTIATE_TEST_SUITE_P(CostPriceMargin, Results, testing::ValuesIn(kMargins), caseName);

TEST(CostPriceMargin, TheTapeNamesEachPart)
{
    DeskCalculator calc;
    // After the margin is worked out, 20 利润率 starts over as a note. 80 成本 then pairs with it to
    // write the price of 100 again.
    press(calc, "80 成本 100 售价 20 利润率 80 成本");
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()),
              (QStringList{"成本 80.00", "售价 100.00", "利润率 20.00%", "利润率 20.00%", "成本 80.00",
                           "售价 100.00"}));
}

TEST(CostPriceMargin, AFailureKeepsWhatWasNoted)
{
    DeskCalculator calc;
    // A margin of 100% fails, but the cost of 80 stays noted. After ⌫ clears the typed 100, 25 利润率
    // gives the price from that cost. C drops the notes, so 100 售价 50 利润率 then yields a cost of
    // 50.
    press(calc, "80 成本 100 利润率");
    EXPECT_EQ(calc.resultLine(), "利润率须小于100%");
    press(calc, "⌫ ⌫ ⌫ 25 利润率");
    EXPECT_EQ(calc.resultLine(), "106.67") << "80 ÷ 0.75, the cost still noted";
    press(calc, "C 100 售价 50 利润率");
    EXPECT_EQ(calc.resultLine(), "50.00") << "C forgets what was noted";
}

TEST(DeskCalculator, TheCapitalFormIsOfTheAmountShown)
{
    DeskCalculator calc;
    press(calc, "1680.32");
    // The capital form follows the amount shown, not the exact one: 1680.32 + 0.005 shows 1,680.33
    // by half up, and the same result at no places rounded down reads as 1680 yuan.
    EXPECT_EQ(calc.capitalLine(), "壹仟陆佰捌拾元零叁角贰分");
    press(calc, "+ 0.005 =");
    EXPECT_EQ(calc.resultLine(), "1,680.33");
    EXPECT_EQ(calc.capitalLine(), "壹仟陆佰捌拾元零叁角叁分");
    calc.setFormat({0, Rounding::Down});
    EXPECT_EQ(calc.capitalLine(), "壹仟陆佰捌拾元整") << "as shown with no places";
    calc.setFormat(kFloating);
    calc.setTaxRate("");
    // With no rate, 税后 fails and its message takes the result line, while capitalLine and
    // spokenAmount still give the 5 entered.
    press(calc, "5 税后");
    EXPECT_EQ(calc.resultLine(), "请输入0至100的税率");
    EXPECT_EQ(calc.capitalLine(), "伍元整") << "a message covers the amount, not the capital form";
    EXPECT_EQ(calc.spokenAmount(), "5");
}

TEST(DeskCalculator, ReadsTheAmountPlain)
{
    DeskCalculator calc;
    press(calc, "1000 + 13 =");
    EXPECT_EQ(calc.resultLine(), "1,013.00");
    // spokenAmount is the shown amount without grouping commas or zero places: 1,013.00 reads as
    // 1013.
    EXPECT_EQ(calc.spokenAmount(), "1013");
}

// ADD mode: an amount typed without a point that is added or subtracted is
// taken in cents; a point typed is kept; × and ÷ take amounts as typed;
// results at two places.
const TypedCase kAddModeCases[] = {
    // 12.34 + 5.67 = 18.01
    {"centsWhenAdded", kAddMode, "1234 + 567 =", "18.01", {"12.34 +", "5.67", "= 18.01"}},
    // 10.00 − 2.50 = 7.50
    {"centsWhenSubtracted", kAddMode, "1000 − 250 =", "7.50", {"10.00 −", "2.50", "= 7.50"}},
    // 12.5 + 0.01 = 12.51
    {"aPointTypedIsKept", kAddMode, "12.5 + 1 =", "12.51", {"12.50 +", "0.01", "= 12.51"}},
    {"aPointWithNothingAfterIt", kAddMode, "12. + 3. =", "15.00", {"12.00 +", "3.00", "= 15.00"}},
    // 1234 × 2 = 2468
    {"timesAsTyped", kAddMode, "1234 × 2 =", "2,468.00", {"1,234.00 ×", "2.00", "= 2,468.00"}},
    // 10 ÷ 4 = 2.5
    {"divideAsTyped", kAddMode, "10 ÷ 4 =", "2.50", {"10.00 ÷", "4.00", "= 2.50"}},
    // (12.34 + 0.05) × 2 = 24.78: the 5 is added, the 2 a factor
    {"addedThenMultiplied", kAddMode, "1234 + 5 × 2 =", "24.78", {"12.34 +", "0.05 ×", "2.00", "= 24.78"}},
    // 3 × 4 = 12, then + 1.00: the 4 is a factor though "+" takes it in
    {"aFactorBeforePlus", kAddMode, "3 × 4 + 100 =", "13.00", {"3.00 ×", "4.00 +", "1.00", "= 13.00"}},
    // 200.00 + 10 % = 220.00: a percentage is no amount
    {"percentAsTyped", kAddMode, "20000 + 10 %", "220.00", {"200.00 +", "10.00 %", "= 220.00"}},
    // −5.00 + 10.00
    {"negative", kAddMode, "500 ± + 1000 =", "5.00", {"-5.00 +", "10.00", "= 5.00"}},
    {"memoryAdd", kAddMode, "1234 M+ MR", "12.34", {"M+ 12.34"}},
    // 1 ÷ 3 at two places
    {"resultsAtTwoPlaces", kAddMode, "1 ÷ 3 =", "0.33", {"1.00 ÷", "3.00", "= 0.33"}},
    // the amount shown as typed until it is taken
    {"shownAsTypedUntilTaken", kAddMode, "1234", "1,234", {}},
    // 13.34 + 1.00 again
    {"withTheConstant", kAddMode, "1234 + 100 = =", "14.34", {"12.34 +", "1.00", "= 13.34", "+ 1.00 = 14.34"}},
};
// In ADD mode, cents apply only to amounts that + or − takes: the 4 of "3 × 4 +" is a factor, and
// a percentage is no amount. shownAsTypedUntilTaken has an empty tape because nothing has been
// taken yet.
INSTANTIATE_TEST_SUITE_P(AddMode, TypedAmounts, testing::ValuesIn(kAddModeCases),
                         [](const auto &test) { return std::string(test.param.name); });

// "=" again repeats the last operation: + − ÷ by the second amount, × by
// the first factor; a new amount and "=" take the same constant.
const Case kConstants[] = {
    // 7, 7 + 4
    {"plusTwice", kTwoPlaces, "3 + 4 = =", "11.00"},
    // 7, 4, 1
    {"minusThrice", kTwoPlaces, "10 − 3 = = =", "1.00"},
    // 25, 25 ÷ 4
    {"divideTwice", kTwoPlaces, "100 ÷ 4 = =", "6.25"},
    // 12, 3 × 12
    {"timesByTheFirstFactor", kTwoPlaces, "3 × 4 = =", "36.00"},
    // 5 × 5, × 5, × 5
    {"powers", kTwoPlaces, "5 × = = =", "625.00"},
    // 15 × 2 = 30, then 30 × 15: the first factor is the running result
    {"theFirstFactorOfAChain", kTwoPlaces, "12 + 3 × 2 = =", "450.00"},
    // 10 + 4
    {"aNewAmountTakesTheConstant", kTwoPlaces, "3 + 4 = 10 =", "14.00"},
    // 3 × 5
    {"aNewAmountTimesTheFirstFactor", kTwoPlaces, "3 × 4 = 5 =", "15.00"},
    // 3.33 + 0.005 = 3.335, shown 3.34 and used so: 3.34 + 0.005 = 3.345, shown 3.35
    {"resultsUsedAsShown", kTwoPlaces, "10 ÷ 3 = + 0.005 = =", "3.35"},
    {"percentKeepsNone", kTwoPlaces, "200 + 10 % =", "220.00"},
    {"clearForgetsIt", kTwoPlaces, "3 + 4 = C 10 =", "10"},
    {"changeKeepsNone", kTwoPlaces, "80 Δ% 100 = =", "25.00"},
    {"markUpKeepsNone", kTwoPlaces, "80 加成 20 = =", "100.00"},
    {"aRepeatThatFailsChangesNothing", kTwoPlaces, "1 ÷ 0.001 = = = 0.001 ÷ 0 =", "除数不能为零"},
};
INSTANTIATE_TEST_SUITE_P(Constants, Results, testing::ValuesIn(kConstants), caseName);

TEST(Constants, EachRepeatIsATapeLineAndJoinsTheGrandTotal)
{
    DeskCalculator calc;
    // The two amounts and the repeat make three items, so each repeat counts as one.
    press(calc, "3 + 4 = =");
    EXPECT_EQ(calc.itemCount(), 3);
    press(calc, "10 =");
    EXPECT_EQ(calc.itemCount(), 2) << "a new amount begins a calculation of its own";
    press(calc, "GT");
    EXPECT_EQ(calc.resultLine(), "32.00") << "7 + 11 + 14";
    // A repeat writes a single line holding its operation and result, and a new amount taken with
    // the constant first writes its own amount line.
    EXPECT_EQ(tapeOf(calc), (QStringList{"3.00 +", "4.00", "= 7.00", "+ 4.00 = 11.00", "10.00", "+ 4.00 = 14.00",
                                         "GT 32.00"}));
}

TEST(Constants, MemoryKeysDoNotRepeat)
{
    DeskCalculator calc;
    press(calc, "3 × 4 = 2 M+ MR");
    // After 3 × 4 =, the 2 typed and M+ add just 2; the constant is not applied.
    EXPECT_EQ(calc.resultLine(), "2.00") << "M+ adds the 2 shown, not 3 × 2";
}

// Δ%: a Δ% b = (b − a) ÷ a × 100; 加成: cost 加成 rate = cost ÷ (1 − rate ÷ 100).
const Case kChangeAndMarkUp[] = {
    // (100 − 80) ÷ 80 × 100
    {"changeUp", kTwoPlaces, "80 Δ% 100 =", "25.00"},
    // (80 − 100) ÷ 100 × 100
    {"changeDown", kTwoPlaces, "100 Δ% 80 =", "-20.00"},
    // (4 − 3) ÷ 3 × 100 = 33.33…
    {"changeRounded", kTwoPlaces, "3 Δ% 4 =", "33.33"},
    {"changeFromZero", kTwoPlaces, "0 Δ% 5 =", "除数不能为零"},
    // 25 + 5, in the order keyed
    {"changeInAChain", kTwoPlaces, "80 Δ% 100 + 5 =", "30.00"},
    // (90 − 120) ÷ 120 × 100, 120 being 100 + 20
    {"changeOfARunningResult", kTwoPlaces, "100 + 20 Δ% 90 =", "-25.00"},
    {"changeByThePercentKey", kTwoPlaces, "80 Δ% 100 %", "25.00"},
    // 80 ÷ (1 − 0.2)
    {"markUp", kTwoPlaces, "80 加成 20 =", "100.00"},
    // 10 ÷ 0.7 = 14.2857…
    {"markUpRounded", kTwoPlaces, "10 加成 30 =", "14.29"},
    // 100 ÷ 1.25
    {"markUpAtANegativeRate", kTwoPlaces, "100 加成 25 ± =", "80.00"},
    {"markUpAtZero", kTwoPlaces, "80 加成 0 =", "80.00"},
    {"markUpAtAHundred", kTwoPlaces, "80 加成 100 =", "利润率须小于100%"},
    {"markUpAboveAHundred", kTwoPlaces, "80 加成 150 =", "利润率须小于100%"},
    {"markUpByThePercentKey", kTwoPlaces, "80 加成 20 %", "100.00"},
    // 80 ÷ 0.8 = 100, × 2
    {"markUpInAChain", kTwoPlaces, "80 加成 20 × 2 =", "200.00"},
};
// Δ% divides by its first amount, so 0 Δ% fails. 加成 accepts a zero or negative rate but needs one
// under 100. Both finish at "=" or "%" and feed a chain like any result: in 100 + 20 Δ% 90, the
// first amount is the running 120.
INSTANTIATE_TEST_SUITE_P(ChangeAndMarkUp, Results, testing::ValuesIn(kChangeAndMarkUp), caseName);

TEST(MarkUp, PutsTheProfitOnTheTape)
{
    DeskCalculator calc;
    press(calc, "80 加成 20 = 10 加成 30 =");
    // 加成 writes its amounts and result like other operations, then a 利润 line of price minus cost:
    // 100 − 80 = 20, and 14.29 − 10 = 4.29 from the rounded price. Only the prices join the grand
    // total.
    EXPECT_EQ(tapeOf(calc), (QStringList{"80.00 加成", "20.00", "= 100.00", "利润 20.00", "10.00 加成", "30.00",
                                         "= 14.29", "利润 4.29"}));
    press(calc, "GT");
    EXPECT_EQ(calc.resultLine(), "114.29") << "the prices join the grand total";
}

TEST(MarkUp, AFailureKeepsTheCalculation)
{
    DeskCalculator calc;
    press(calc, "80 加成 100 =");
    EXPECT_EQ(calc.resultLine(), "利润率须小于100%");
    // A failed 加成 keeps only its first line and holds 80 with the operator. Three ⌫ clear the 100
    // typed, so 25 and "=" finish the same 加成 on 80.
    EXPECT_EQ(tapeOf(calc), QStringList{"80.00 加成"});
    press(calc, "⌫ ⌫ ⌫ 25 =");
    EXPECT_EQ(calc.resultLine(), "106.67") << "80 ÷ 0.75";
}

// What Ctrl+V may paste, and how it then shows.
struct PasteCase {
    friend void PrintTo(const PasteCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char16_t *text;
    const char *shown; // after "7 +" and the paste
};

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, PutsANumberInTheEntryOrNothing)
{
    DeskCalculator calc;
    press(calc, "7 +");
    const QStringList tapeBefore = tapeOf(calc);
    // paste reports whether it took the text, and that must agree with no message being shown.
    // Taken or refused, it writes no tape line and takes no amount, so the count stays at the one
    // amount, 7.
    const bool taken = calc.paste(QString::fromUtf16(GetParam().text));
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(taken, calc.message().isEmpty());
    EXPECT_EQ(tapeOf(calc), tapeBefore);
    EXPECT_EQ(calc.itemCount(), 1);
    press(calc, "=");
    // A refused paste leaves the entry as before, so "=" adds the 7 shown to itself.
    if (!taken) {
        EXPECT_EQ(calc.resultLine(), "14.00") << "the calculation goes on as it was";
    }
}

// Accepted forms are ASCII or full-width digits, a point, commas grouping by three, one leading -,
// −, － or +, blanks around the number, and at most fifteen digits. Leading zeros are dropped and
// trailing decimals kept. Anything else, including empty text, shows 无效输入.
const PasteCase kPastes[] = {
    {"plain", u"1234.5", "1,234.5"},
    {"grouped", u"1,234,567.25", "1,234,567.25"},
    {"fullWidthDigits", u"１２３４．５６", "1,234.56"},
    {"fullWidthGrouped", u"１，２３４", "1,234"},
    {"negative", u"-12", "-12"},
    {"fullWidthMinus", u"－１２", "-12"},
    {"minusSign", u"−12", "-12"},
    {"plusSign", u"+12", "12"},
    {"blanksAround", u"  42\n", "42"},
    {"trailingZerosKept", u"12.50", "12.50"},
    {"leadingZerosDropped", u"007", "7"},
    {"fifteenDigits", u"123456789012345", "123,456,789,012,345"},
    {"sixteenDigits", u"1234567890123456", "无效输入"},
    {"words", u"十二", "无效输入"},
    {"digitsAndWords", u"12元", "无效输入"},
    {"wronglyGrouped", u"1,23", "无效输入"},
    {"anExpression", u"1+2", "无效输入"},
    {"anExponent", u"1.5e3", "无效输入"},
    {"twoPoints", u"1.2.3", "无效输入"},
    {"nothing", u"", "无效输入"},
    {"blanksOnly", u"   ", "无效输入"},
};
INSTANTIATE_TEST_SUITE_P(Pastes, Paste, testing::ValuesIn(kPastes),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(Paste, TakesThePlaceOfWhatIsTypedAndBeginsAfterAResult)
{
    DeskCalculator calc;
    press(calc, "100 + 99");
    // The paste replaces the 99 typed, so "=" gives 100 + 23.
    ASSERT_TRUE(calc.paste(u"23"));
    press(calc, "=");
    EXPECT_EQ(calc.resultLine(), "123.00");
    // After a result, a paste starts a new entry, and ⌫ erases its digit just as it would a typed
    // one.
    ASSERT_TRUE(calc.paste(u"5"));
    EXPECT_EQ(calc.itemCount(), 0) << "after a result, a pasted amount begins a new calculation";
    press(calc, "⌫ 6 × 2 =");
    EXPECT_EQ(calc.resultLine(), "12.00") << "a pasted amount is edited as if typed";
}

// Checking steps through the amounts of the calculation; a correction
// works it out again.
TEST(Check, StepsThroughTheAmountsWithTheirPlaces)
{
    DeskCalculator calc;
    press(calc, "3 + 4 × 5 + 10 % ");
    ASSERT_EQ(calc.resultLine(), "38.50") << "(3 + 4) × 5 = 35, + 10 %";
    // 复核 starts at the first amount. Each step shows its place, its operator, the amount at the
    // format's places, and % after a percentage.
    press(calc, "复核");
    EXPECT_TRUE(calc.checking());
    EXPECT_EQ(calc.resultLine(), "第1项 3.00");
    // amountLine gives the checked amount without the place label.
    EXPECT_EQ(calc.amountLine(), "3.00") << "what Ctrl+C copies: the amount alone";
    press(calc, "下一项");
    EXPECT_EQ(calc.resultLine(), "第2项 + 4.00");
    // capitalLine follows the amount being checked, not the result.
    EXPECT_EQ(calc.capitalLine(), "肆元整");
    press(calc, "下一项 下一项");
    EXPECT_EQ(calc.resultLine(), "第4项 + 10.00 %");
    press(calc, "下一项");
    // Stepping past the last amount is ignored.
    EXPECT_EQ(calc.checkedPlace(), 4) << "the last amount stays";
    press(calc, "上一项");
    EXPECT_EQ(calc.resultLine(), "第3项 × 5.00");
    EXPECT_EQ(calc.itemCount(), 4) << "the count stays";
    press(calc, "复核");
    EXPECT_FALSE(calc.checking());
    EXPECT_EQ(calc.resultLine(), "38.50");
    // Outside checking, 上一项 enters it at the last amount.
    press(calc, "上一项");
    EXPECT_EQ(calc.resultLine(), "第4项 + 10.00 %") << "上一项 checks from the last amount";
    press(calc, "C");
    EXPECT_FALSE(calc.checking());
    EXPECT_EQ(calc.resultLine(), "38.50") << "C leaves checking and clears nothing";
    // C while checking only leaves checking; the result and grand total stay.
    EXPECT_TRUE(calc.hasGrandTotal());
}

TEST(Check, NothingToCheckBeforeAnAmountIsTaken)
{
    DeskCalculator calc;
    // 复核 needs an amount already taken by an operator; with only 12 typed, it changes nothing.
    press(calc, "12 复核");
    EXPECT_FALSE(calc.checking());
    EXPECT_EQ(calc.resultLine(), "12");
    press(calc, "更正");
    EXPECT_EQ(calc.resultLine(), "12") << "更正 outside checking does nothing";
}

// A correction: the amount typed takes the place of the amount checked, the
// calculation is worked out again in the order keyed, the tape marks it and
// the grand total follows.
struct CorrectionCase {
    friend void PrintTo(const CorrectionCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    AmountFormat format;
    const char *keys;       // the calculation
    const char *correction; // keys from checking its first amount
    const char *shown;      // after leaving checking
    const char *grandTotal;
    std::vector<const char *> tapeEnd; // the tape's last lines
};

class Correction : public testing::TestWithParam<CorrectionCase> {};

TEST_P(Correction, WorksTheCalculationOutAgain)
{
    const CorrectionCase &c = GetParam();
    DeskCalculator calc;
    calc.setFormat(c.format);
    press(calc, c.keys);
    // The item count is saved to confirm that a correction adds no item. Only the tape's last
    // lines are compared, as many as tapeEnd lists.
    const int items = calc.itemCount();
    press(calc, "复核");
    press(calc, c.correction);
    const QStringList tape = tapeOf(calc);
    const QStringList end = linesOf(c.tapeEnd);
    EXPECT_EQ(tape.mid(tape.size() - end.size()), end);
    press(calc, "复核");
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.shown));
    EXPECT_EQ(calc.itemCount(), items);
    press(calc, "GT");
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.grandTotal));
}

// A correction writes "更正 第n项" with the new amount, then the new result. In steppingForgetsIt and
// aFailureChangesNothing the tape ends with the original lines because no correction was made. In
// withRepeats, 5 + 4 = 9 and the repeat 13 replace 7 and 11 in the grand total: 9 + 13 = 22.
const CorrectionCase kCorrections[] = {
    // 3 + 6 + 5
    {"anAddend", kTwoPlaces, "3 + 4 + 5 =", "下一项 6 更正", "14.00", "14.00", {"更正 第2项 6.00", "= 14.00"}},
    // (3 + 4) × 5 becomes (2 + 4) × 5, in the order keyed
    {"theFirstAmount", kTwoPlaces, "3 + 4 × 5 =", "2 更正", "30.00", "30.00", {"更正 第1项 2.00", "= 30.00"}},
    // 20 ÷ 3 = 6.67, used as shown: × 3 = 20.01
    {"resultsUsedAsShown", kTwoPlaces, "10 ÷ 3 × 3 =", "20 更正", "20.01", "20.01",
     {"更正 第1项 20.00", "= 20.01"}},
    // 0.4 × 10 at no places stays exact as typed: 0.6 × 10 = 6
    {"asTyped", {0, Rounding::HalfUp}, "0.4 × 10 =", ". 6 更正", "6", "6", {"更正 第1项 0.6", "= 6"}},
    // other results stay in the grand total: 100 + (3 + 6)
    {"theGrandTotalFollows", kTwoPlaces, "50 + 50 = 3 + 4 =", "下一项 6 更正", "9.00", "109.00",
     {"更正 第2项 6.00", "= 9.00"}},
    // 7 and 11 joined the grand total; now 9 and 13
    {"withRepeats", kTwoPlaces, "3 + 4 = =", "5 更正", "13.00", "22.00", {"更正 第1项 5.00", "= 13.00"}},
    // 200 + 10 % becomes 200 + 20 %
    {"aPercent", kTwoPlaces, "200 + 10 %", "下一项 20 更正", "240.00", "240.00", {"更正 第2项 20.00", "= 240.00"}},
    // ADD mode: 12.34 + 10.00
    {"inCents", kAddMode, "1234 + 500 =", "下一项 1000 更正", "22.34", "22.34", {"更正 第2项 10.00", "= 22.34"}},
    // ADD mode: a factor is as typed, 25 × 3
    {"aFactorInAddMode", kAddMode, "25 × 2 =", "下一项 3 更正", "75.00", "75.00", {"更正 第2项 3.00", "= 75.00"}},
    // the last correction typed counts; ⌫ and ± edit it
    {"editedBeforeCorrecting", kTwoPlaces, "3 + 4 =", "下一项 9 ⌫ 5 ± 更正", "-2.00", "-2.00",
     {"更正 第2项 -5.00", "= -2.00"}},
    // 下一项 forgets a correction not made
    {"steppingForgetsIt", kTwoPlaces, "3 + 4 =", "9 下一项 上一项 更正", "7.00", "7.00", {"4.00", "= 7.00"}},
    // a divisor of 0 fails and changes nothing
    {"aFailureChangesNothing", kTwoPlaces, "10 ÷ 4 =", "下一项 0 更正", "2.50", "2.50", {"4.00", "= 2.50"}},
};
INSTANTIATE_TEST_SUITE_P(EveryKind, Correction, testing::ValuesIn(kCorrections),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(Correction, UnderWayTheRunningResultFollowsAndTheCalculationGoesOn)
{
    DeskCalculator calc;
    press(calc, "100 + 20 ×");
    // The correction comes while × still waits for its amount: the running result becomes 100 +
    // 30, and the tape gets the 更正 line with no result line.
    press(calc, "复核 下一项 30 更正 复核");
    EXPECT_EQ(calc.resultLine(), "130.00") << "100 + 30";
    press(calc, "2 =");
    EXPECT_EQ(calc.resultLine(), "260.00");
    EXPECT_EQ(tapeOf(calc), (QStringList{"100.00 +", "20.00 ×", "更正 第2项 30.00", "2.00", "= 260.00"}));
}

TEST(Correction, OfTheLastAmountTakenAnOperatorReplacedWritesAFreshLine)
{
    DeskCalculator calc;
    // After the last amount taken is corrected, a replacing operator writes "5.00 −" as a new line
    // rather than changing "3.00 +"; then 5 − 1 = 4.
    press(calc, "3 + 复核 5 更正 复核 −");
    EXPECT_EQ(tapeOf(calc), (QStringList{"3.00 +", "更正 第1项 5.00", "5.00 −"}));
    press(calc, "1 =");
    EXPECT_EQ(calc.resultLine(), "4.00");
}

TEST(Correction, TheConstantFollowsTheAmountItCameFrom)
{
    DeskCalculator calc;
    // The constant takes the corrected amount: + 6 after 3 + 6 = 9, and × 5 after 5 × 4 = 20,
    // where 5 is the corrected first factor.
    press(calc, "3 + 4 = 复核 下一项 6 更正 复核 =");
    EXPECT_EQ(calc.resultLine(), "15.00") << "3 + 6 = 9, + 6";
    press(calc, "C 3 × 4 = 复核 5 更正 复核 =");
    EXPECT_EQ(calc.resultLine(), "100.00") << "5 × 4 = 20, × 5";
}

TEST(Correction, OtherKeysLeaveCheckingAndActOnTheCalculation)
{
    DeskCalculator calc;
    // Typing while checking shows the correction beside the place. "=" leaves checking, drops that
    // correction, and finishes with the 5 typed before 复核.
    press(calc, "3 + 4 + 5 复核 9");
    EXPECT_EQ(calc.resultLine(), "第1项 9");
    press(calc, "=");
    EXPECT_FALSE(calc.checking());
    EXPECT_EQ(calc.resultLine(), "12.00") << "the correction not made is dropped, the 5 typed is taken";
    // An operator leaves checking too and carries on: 12 + 1.
    press(calc, "复核 +");
    EXPECT_FALSE(calc.checking());
    press(calc, "1 =");
    EXPECT_EQ(calc.resultLine(), "13.00");
}

TEST(Correction, APasteWhileCheckingIsTheCorrection)
{
    DeskCalculator calc;
    press(calc, "3 + 4 = 复核 下一项");
    // A paste while checking fills in the correction as typing would, and 更正 then makes it: 3 +
    // 1000.
    ASSERT_TRUE(calc.paste(u"1,000"));
    EXPECT_EQ(calc.resultLine(), "第2项 + 1,000");
    press(calc, "更正 复核");
    EXPECT_EQ(calc.resultLine(), "1,003.00");
}

TEST(Tape, ClearingKeepsTheCalculationGrandTotalAndMemory)
{
    DeskCalculator calc;
    press(calc, "3 + 4 = M+ 5 +");
    // clearTape empties only the tape lines.
    calc.clearTape();
    EXPECT_TRUE(calc.tape().empty());
    press(calc, "−");
    EXPECT_EQ(tapeOf(calc), QStringList{"5.00 −"}) << "an operator replaced after clearing writes a line";
    press(calc, "1 = GT");
    // GT still holds the 7 and adds the 4 from 5 − 1, and memory still holds the 7 from M+.
    EXPECT_EQ(calc.resultLine(), "11.00") << "7 + 4";
    press(calc, "MR");
    EXPECT_EQ(calc.resultLine(), "7.00");
}

TEST(Tape, ARestoredTapeGoesOnAndKeepsItsNewestLines)
{
    DeskCalculator calc;
    // Restored lines count as written, so three new lines bring the count to 6.
    calc.restoreTape({"1.00 +", "2.00", "= 3.00"});
    press(calc, "4 × 5 =");
    EXPECT_EQ(tapeOf(calc), (QStringList{"1.00 +", "2.00", "= 3.00", "4.00 ×", "5.00", "= 20.00"}));
    EXPECT_EQ(calc.tapeLinesWritten(), 6);

    QStringList many;
    for (int i = 0; i <= DeskCalculator::kTapeLines; ++i)
        many << QString::number(i);
    // kTapeLines + 1 lines are restored, so the oldest, "0", is dropped and "1" comes first.
    calc.restoreTape(many);
    EXPECT_EQ(calc.tape().size(), size_t(DeskCalculator::kTapeLines));
    EXPECT_EQ(calc.tape().front(), "1");
}

} // namespace
