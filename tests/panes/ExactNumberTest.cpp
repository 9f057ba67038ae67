// Exact decimals: reading, writing, rounding and roots.
#include "kit/ExactNumber.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace panekit;

namespace {

Number n(const char *text)
{
    const auto v = readNumber(QString::fromUtf8(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Number(0));
}

TEST(ReadNumber, ReadsTheFormsADisplayOrAUserWrites)
{
    const struct {
        const char *text;
        Number value;
    } cases[] = {
        {"12.5", Number(25, 2)},
        {"-3", Number(-3)},
        {"+3", Number(3)},
        {".5", Number(1, 2)},
        {"7.", Number(7)},
        {" 42 ", Number(42)},
        {"0.1", Number(1, 10)},
        {"1,234,567.5", Number(2469135, 2)},
        {"1.5e+3", Number(1500)},
        {"25E-1", Number(5, 2)},
        {"0e999999999", Number(0)},
        {"-0", Number(0)},
        {"000123", Number(123)},
        {"1e9999", Number(mpz_class("1" + std::string(9999, '0')))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), std::optional(c.value)) << c.text;
}

TEST(ReadNumber, RefusesWhatIsNotOneNumberAndWhatIsOutOfRange)
{
    for (const char *text : {"", " ", ".", "-", "1.2.3", "12,34", "1,2345", ",123", "1 000", "1e", "e5", "0x10",
                             "１２", "1e10000", "1e-10000", "1e9999999", "--1", "1-", "五"})
        EXPECT_EQ(readNumber(QString::fromUtf8(text)), std::nullopt) << text;
}

TEST(NumberText, WritesPlainUpToThirtyTwoDigitsThenScientific)
{
    const struct {
        const char *value;
        const char *text;
    } cases[] = {
        {"0", "0"},
        {"-3", "-3"},
        {"12345.67", "12345.67"},
        {"0.1", "0.1"},
        {"100000", "100000"},
        {"10000000000000000", "10000000000000000"},
        {"12345678901234567890123456789012", "12345678901234567890123456789012"},
        {"123456789012345678901234567890123", "1.2345678901234567890123456789012e+32"},
        {"99999999999999999999999999999999.9", "1e+32"}, // rounding carries into a new digit
        {"1e40", "1e+40"},
        {"-1.5e40", "-1.5e+40"},
        {"0.00000001", "0.00000001"},
        {"0.000000001", "1e-9"},
        {"0.0000000012345", "1.2345e-9"},
        {"1.000000000000000000000000000000049", "1"},
        {"1.00000000000000000000000000000005", "1.0000000000000000000000000000001"},
        {"-0.00000000000000000000000000000000001", "-1e-35"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberText(n(c.value)), c.text) << c.value;
}

TEST(NumberText, ThirdsShowThirtyTwoDigitsRoundedHalfUp)
{
    EXPECT_EQ(numberText(Number(1, 3)), "0." + QString(32, u'3'));
    EXPECT_EQ(numberText(Number(2, 3)), "0." + QString(31, u'6') + "7");
    EXPECT_EQ(numberText(Number(-2, 3)), "-0." + QString(31, u'6') + "7");
    EXPECT_EQ(numberText(Number(200, 3), 5), "66.667");
}

TEST(Rounding, EachModeAtTheHalvesAndBesideThem)
{
    const struct {
        const char *value;
        int places;
        const char *halfUp, *up, *down;
    } cases[] = {
        {"2.5", 0, "3", "3", "2"},
        {"-2.5", 0, "-3", "-3", "-2"},
        {"2.4", 0, "2", "3", "2"},
        {"2.6", 0, "3", "3", "2"},
        {"1.005", 2, "1.01", "1.01", "1.00"},
        {"1.0049", 2, "1.00", "1.01", "1.00"},
        {"-0.125", 2, "-0.13", "-0.13", "-0.12"},
        {"0.001", 2, "0.00", "0.01", "0.00"},
        {"-0.001", 2, "0.00", "-0.01", "0.00"},
        {"1234.5", 2, "1234.50", "1234.50", "1234.50"},
        {"7", 4, "7.0000", "7.0000", "7.0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.places << " places");
        EXPECT_EQ(fixedText(n(c.value), c.places, Rounding::HalfUp), c.halfUp);
        EXPECT_EQ(fixedText(n(c.value), c.places, Rounding::Up), c.up);
        EXPECT_EQ(fixedText(n(c.value), c.places, Rounding::Down), c.down);
        EXPECT_EQ(fixedText(rounded(n(c.value), c.places, Rounding::Up), c.places), c.up);
    }
    EXPECT_EQ(rounded(Number(1, 3), 2, Rounding::HalfUp), Number(33, 100));
}

TEST(Grouped, PutsSeparatorsInTheIntegerPartOnly)
{
    const struct {
        const char *plain, *grouped;
    } cases[] = {
        {"0", "0"},           {"999", "999"},           {"1000", "1,000"},
        {"-1234567.891", "-1,234,567.891"}, {"123456", "123,456"}, {"0.12345", "0.12345"},
        {"1e+40", "1e+40"},   {"-1.5e+40", "-1.5e+40"}, {"2e-9", "2e-9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grouped(c.plain), c.grouped) << c.plain;
}

TEST(SquareRoot, ExactForSquaresElseAHundredDigits)
{
    EXPECT_EQ(squareRoot(Number(9)), std::optional(Number(3)));
    EXPECT_EQ(squareRoot(n("0.04")), std::optional(Number(1, 5)));
    EXPECT_EQ(squareRoot(Number(9, 4)), std::optional(Number(3, 2)));
    EXPECT_EQ(squareRoot(Number(0)), std::optional(Number(0)));
    EXPECT_EQ(squareRoot(Number(-4)), std::nullopt);

    const Number root2 = squareRoot(Number(2)).value();
    EXPECT_EQ(numberText(root2, 40), "1.41421356237309504880168872420969807857");
    EXPECT_EQ(numberText(root2 * root2), "2");
    EXPECT_LT(abs(root2 * root2 - 2), Number(1, mpz_class("1" + std::string(98, '0'))));
}

TEST(Range, KeepsTenToTheMinus9999UpToBelowTenToThe10000)
{
    const mpz_class top("1" + std::string(10000, '0'));
    EXPECT_TRUE(inRange(Number(0)));
    EXPECT_TRUE(inRange(Number(top - 1)));
    EXPECT_FALSE(inRange(Number(top)));
    EXPECT_FALSE(inRange(Number(-top)));
    const mpz_class tenTo9999("1" + std::string(9999, '0'));
    EXPECT_TRUE(inRange(Number(1, tenTo9999)));
    EXPECT_FALSE(inRange(Number(1, tenTo9999 * 10)));
}

TEST(Tamed, KeepsShortFractionsExactAndStopsRunawayDenominators)
{
    EXPECT_EQ(tamed(Number(1, 3)), Number(1, 3));
    const Number tiny = n("1e-400"); // exact, and its denominator is long
    EXPECT_EQ(tamed(tiny), tiny);

    // Newton's steps toward √2 double the denominator's length each time.
    Number x(1);
    for (int i = 0; i < 40; ++i)
        x = tamed((x + 2 / x) / 2);
    EXPECT_LE(mpz_sizeinbase(x.get_den_mpz_t(), 2), size_t(2 * kMaxDenominatorBits));
    EXPECT_EQ(numberText(x), numberText(squareRoot(Number(2)).value()));
}

} // namespace
