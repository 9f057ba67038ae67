// The accounting calculator's logic: operations in the order keyed, results
// by the places and rounding chosen, item count, grand total, memory, percent,
// tax, cost-price-margin, the tape and the capital form of what is shown.
#include "support/QtPrinters.h"
#include "tillobar/DeskCalculator.h"

#include <gtest/gtest.h>

using namespace 财会计算;
using panekit::Number;
using panekit::Rounding;

namespace {

// caption   key
const struct {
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
    {"利润率", Key::Margin},
};

// "12 + 3 =": each word a key's caption; a word of digits types them one by one.
void press(DeskCalculator &calc, const char *keys)
{
    for (const QString &word : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        const auto *named = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                         [&](const auto &c) { return word == QString::fromUtf8(c.caption); });
        if (named != std::end(kCaptions)) {
            calc.press(named->key);
            continue;
        }
        for (QChar c : word) {
            ASSERT_TRUE(c.isDigit() || c == u'.') << word.toStdString();
            calc.press(c == u'.' ? Key::Point : digitKey(c.digitValue()));
        }
    }
}

const AmountFormat kTwoPlaces{2, Rounding::HalfUp};
const AmountFormat kFloating{std::nullopt, Rounding::HalfUp};

struct Case {
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
    const char *name;
    AmountFormat format;
    const char *keys;
    const char *shown;
};

class Results : public testing::TestWithParam<Case> {};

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
    {"halfUpFourPlaces", {4, Rounding::HalfUp}, "1 ÷ 32 =", "0.0313"},
    {"upFourPlaces", {4, Rounding::Up}, "1 ÷ 32 =", "0.0313"},
    {"downFourPlaces", {4, Rounding::Down}, "1 ÷ 32 =", "0.0312"},
    {"upJustAboveAWholeNumber", {0, Rounding::Up}, "1 + 0.0001 =", "2"},
    {"wholeNumbersKeepTheirPlaces", {4, Rounding::Down}, "7 + 0 =", "7.0000"},
    {"floatingIgnoresTheMode", {std::nullopt, Rounding::Down}, "1 ÷ 8 =", "0.125"},
};
INSTANTIATE_TEST_SUITE_P(RoundingModes, Results, testing::ValuesIn(kRounding), caseName);

// Amounts typed are taken as typed by every key, also when the amount is the
// first of a calculation held as its total; only results are rounded. The
// tape writes each amount typed with all its digits.
struct TypedCase {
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
    press(calc, "12.5 + 3 − + 4 +");
    EXPECT_EQ(calc.itemCount(), 3) << "a replaced operator takes no amount";
    press(calc, "1 =");
    EXPECT_EQ(calc.itemCount(), 4);
    EXPECT_EQ(calc.resultLine(), "20.50");
    press(calc, "7");
    EXPECT_EQ(calc.itemCount(), 0) << "a new amount after a result begins a new calculation";
    press(calc, "+ 1 + C");
    EXPECT_EQ(calc.itemCount(), 0);
}

TEST(DeskCalculator, GrandTotalSumsTheResultsSinceTheLastClear)
{
    DeskCalculator calc;
    EXPECT_FALSE(calc.hasGrandTotal());
    press(calc, "2 + 3 = 4 × 5 = 200 + 10 % 7");
    EXPECT_TRUE(calc.hasGrandTotal());
    press(calc, "GT");
    EXPECT_EQ(calc.resultLine(), "245.00");
    press(calc, "+ 5 =");
    EXPECT_EQ(calc.resultLine(), "250.00") << "the grand total joins a calculation";
    press(calc, "C");
    EXPECT_FALSE(calc.hasGrandTotal());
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
    press(calc, "1234.5 + 56 − 0.125 = 7 + × 2 = 3 + C GT M+");
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()),
              (QStringList{"1,234.50 +", "56.00 −", "0.125", "= 1,290.38", "7.00 ×", "2.00", "= 14.00", "3.00 +",
                           "C", "GT 0.00", "M+ 0.00"}));
    EXPECT_EQ(calc.tapeLinesWritten(), 11);
    EXPECT_EQ(calc.tapeText(), QStringList(calc.tape().begin(), calc.tape().end()).join(u'\n'));
}

TEST(DeskCalculator, AFailedKeyWritesNothingOnTheTape)
{
    DeskCalculator calc;
    press(calc, "5 ÷ 0 =");
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()), QStringList{"5.00 ÷"});
}

TEST(DeskCalculator, TheTapeKeepsItsNewestLines)
{
    DeskCalculator calc;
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
    calc.setTaxRate(QString::fromUtf8(c.rate));
    press(calc, c.keys);
    EXPECT_EQ(calc.resultLine(), QString::fromUtf8(c.shown));
    QStringList tape;
    for (const char *line : c.tape)
        tape << QString::fromUtf8(line);
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()), tape);
}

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
    DeskCalculator calc;
    calc.setTaxRate("");
    press(calc, "100 税后");
    calc.setTaxRate("13");
    press(calc, "税后");
    EXPECT_EQ(calc.resultLine(), "113.00");
}

TEST(Tax, SplitsAddUpInEveryMode)
{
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
    EXPECT_EQ(removeTax(Number(199) / 200, Number(13), {2, Rounding::Up}).net, Number(89) / 100);
    EXPECT_EQ(removeTax(Number(199) / 200, Number(13), {2, Rounding::Down}).net, Number(88) / 100);
}

TEST(Tax, TheRateFieldReadsZeroToAHundred)
{
    EXPECT_EQ(readTaxRate(u"13"), std::optional(Number(13)));
    EXPECT_EQ(readTaxRate(u"0"), std::optional(Number(0)));
    EXPECT_EQ(readTaxRate(u"100"), std::optional(Number(100)));
    EXPECT_EQ(readTaxRate(u"6.5"), std::optional(Number(13, 2)));
    for (const char16_t *bad : {u"", u".", u"100.01", u"-1", u"abc", u"13%"})
        EXPECT_EQ(readTaxRate(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();
}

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
    press(calc, "80 成本 100 售价 20 利润率 80 成本");
    EXPECT_EQ(QStringList(calc.tape().begin(), calc.tape().end()),
              (QStringList{"成本 80.00", "售价 100.00", "利润率 20.00%", "利润率 20.00%", "成本 80.00",
                           "售价 100.00"}));
}

TEST(CostPriceMargin, AFailureKeepsWhatWasNoted)
{
    DeskCalculator calc;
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
    EXPECT_EQ(calc.capitalLine(), "壹仟陆佰捌拾元零叁角贰分");
    press(calc, "+ 0.005 =");
    EXPECT_EQ(calc.resultLine(), "1,680.33");
    EXPECT_EQ(calc.capitalLine(), "壹仟陆佰捌拾元零叁角叁分");
    calc.setFormat({0, Rounding::Down});
    EXPECT_EQ(calc.capitalLine(), "壹仟陆佰捌拾元整") << "as shown with no places";
    calc.setFormat(kFloating);
    calc.setTaxRate("");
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
    EXPECT_EQ(calc.spokenAmount(), "1013");
}

} // namespace
