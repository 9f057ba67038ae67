// Exact decimals: reading, writing, rounding and roots.
#include "kit/ExactNumber.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace panekit;

namespace {

// Reads a literal the test relies on being valid: a refusal fails the current test without ending
// it, and zero comes back so the caller's later checks still run.
Number n(const char *text)
{
    const auto v = readNumber(QString::fromUtf8(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Number(0));
}

// Accepted forms include an optional sign, a missing whole or fraction part, surrounding spaces,
// leading zeros, commas in groups of three and an exponent in either case. For example,
// 1,234,567.5 reads as the fraction 2469135/2, and -0 reads as plain 0.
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
    // Comparing optionals makes a refused text show up as nullopt in the failure message instead
    // of throwing from value().
    for (const auto &c : cases)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), std::optional(c.value)) << c.text;
}

// 1e9999 reads but 1e10000 and 1e-10000 do not, so exponents are held to the range, while
// 0e999999999 still reads as zero. A comma needs digits before it and exactly three after it, and
// spaces may only surround the number. Hex and full-width digits are refused.
TEST(ReadNumber, RefusesWhatIsNotOneNumberAndWhatIsOutOfRange)
{
    for (const char *text : {"", " ", ".", "-", "1.2.3", "12,34", "1,2345", ",123", "1 000", "1e", "e5", "0x10",
                             "１２", "1e10000", "1e-10000", "1e9999999", "--1", "1-", "五"})
        EXPECT_EQ(readNumber(QString::fromUtf8(text)), std::nullopt) << text;
}

// Plain text holds up to 32 significant digits. Beyond that, or below 1e-8, the text turns
// scientific, with the mantissa rounded half up to 32 digits and its trailing zeros dropped. For
// example, 33 nines round to 1e+32, and 1.0…049 loses its tail to read 1.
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
    // Each value goes through n(), so a value that fails to read fails this test too.
    for (const auto &c : cases)
        EXPECT_EQ(numberText(n(c.value)), c.text) << c.value;
}

TEST(NumberText, ThirdsShowThirtyTwoDigitsRoundedHalfUp)
{
    // 1/3 shows exactly 32 threes after the point.
    EXPECT_EQ(numberText(Number(1, 3)), "0." + QString(32, u'3'));
    // For 2/3 the 33rd digit is a 6, so the 32nd rounds up to 7.
    EXPECT_EQ(numberText(Number(2, 3)), "0." + QString(31, u'6') + "7");
    EXPECT_EQ(numberText(Number(-2, 3)), "-0." + QString(31, u'6') + "7");
    // The second argument caps the significant digits: 66.666… kept to 5 digits is 66.667.
    EXPECT_EQ(numberText(Number(200, 3), 5), "66.667");
}

// HalfUp takes a half away from zero, Up rounds any remainder away from zero, and Down drops it. A
// zero result loses its sign, so -0.001 gives 0.00, and fixedText pads to the places asked.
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
        // Tags every failure of the checks below with the value and the places.
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.places << " places");
        EXPECT_EQ(fixedText(n(c.value), c.places, Rounding::HalfUp), c.halfUp);
        EXPECT_EQ(fixedText(n(c.value), c.places, Rounding::Up), c.up);
        EXPECT_EQ(fixedText(n(c.value), c.places, Rounding::Down), c.down);
        // rounded() must hold the rounded value itself: printed again at the same places with no
        // mode given, it reads as the Up text.
        EXPECT_EQ(fixedText(rounded(n(c.value), c.places, Rounding::Up), c.places), c.up);
    }
    // 1/3 at two places becomes the exact fraction 33/100.
    EXPECT_EQ(rounded(Number(1, 3), 2, Rounding::HalfUp), Number(33, 100));
}

// Works on text: only digits left of the point get commas, and scientific texts keep their form.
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
    // 0.04 is 1/25, whose root 1/5 is exact.
    EXPECT_EQ(squareRoot(n("0.04")), std::optional(Number(1, 5)));
    EXPECT_EQ(squareRoot(Number(9, 4)), std::optional(Number(3, 2)));
    EXPECT_EQ(squareRoot(Number(0)), std::optional(Number(0)));
    // A negative input gives no value rather than a failure.
    EXPECT_EQ(squareRoot(Number(-4)), std::nullopt);

    const Number root2 = squareRoot(Number(2)).value();
    EXPECT_EQ(numberText(root2, 40), "1.41421356237309504880168872420969807857");
    // At 32 digits the square rounds to 2, while the next check bounds its exact distance from 2
    // below 10^-98.
    EXPECT_EQ(numberText(root2 * root2), "2");
    EXPECT_LT(abs(root2 * root2 - 2), Number(1, mpz_class("1" + std::string(98, '0'))));
}

// 10^k exactly.
Number tenTo(int k)
{
    mpz_class p;
    // mpz_ui_pow_ui takes an unsigned exponent, so |k| goes in and a negative k is applied by
    // inverting; tenTo(-3) is 1/1000.
    mpz_ui_pow_ui(p.get_mpz_t(), 10, (unsigned long)std::abs(k));
    return k >= 0 ? Number(p) : Number(1, p);
}

struct ExactPowerCase {
    // Printing only the name keeps gtest from dumping the struct's bytes when a case fails.
    friend void PrintTo(const ExactPowerCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Number x, y, expected;
};

class ExactPower : public testing::TestWithParam<ExactPowerCase> {};

TEST_P(ExactPower, IsTheExactValue)
{
    const ExactPowerCase &c = GetParam();
    // Every case here must come out as exactly the expected fraction, not an approximation.
    EXPECT_EQ(power(c.x, c.y), std::optional(c.expected));
}

// The lambda names each instance after its case, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Table, ExactPower, testing::Values(
    // 2^100, all 31 digits.
    ExactPowerCase{"twoToTheHundred", 2, 100, Number(mpz_class("1267650600228229401496703205376"))},
    ExactPowerCase{"negativeBaseOddPower", -2, 3, -8},   // (-2)(-2)(-2)
    ExactPowerCase{"negativeBaseEvenPower", -2, 2, 4},
    ExactPowerCase{"negativeExponent", 2, -2, Number(1, 4)},  // 1 / 2^2
    ExactPowerCase{"fractionCubed", Number(2, 3), 3, Number(8, 27)},
    ExactPowerCase{"fractionToANegativePower", Number(-2, 3), -3, Number(-27, 8)}, // (-3/2)^3
    ExactPowerCase{"zeroToZero", 0, 0, 1},
    ExactPowerCase{"zeroToAFraction", 0, Number(1, 2), 0},
    ExactPowerCase{"minusOneToAHugeOddPower", -1, Number(mpz_class("1" + std::string(40, '0') + "1")), -1},
    ExactPowerCase{"oneToAFraction", 1, Number(1, 3), 1},
    ExactPowerCase{"topOfTheRange", 10, 9999, tenTo(9999)},
    ExactPowerCase{"bottomOfTheRange", 10, -9999, tenTo(-9999)},
    // 2^33000 is about 10^9934: still built exactly.
    ExactPowerCase{"largeWholePowerStaysExact", 2, 33000, Number(mpz_class(1) << 33000)},
    // √4 and ∛8 from MPFR, rounded to a hundred digits, are whole again.
    ExactPowerCase{"halfPowerOfASquare", 4, Number(1, 2), 2},
    ExactPowerCase{"thirdPowerOfACube", 8, Number(1, 3), 2}),
    [](const auto &test) { return std::string(test.param.name); });

struct PowerTextCase {
    friend void PrintTo(const PowerTextCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Number x, y;
    const char *shown; // the value's text, the failure's message, or "none"
};

// Folds the three outcomes of power (a value, none, or a thrown Failure) into one text, so one
// table can hold them all.
QString powerShown(const Number &x, const Number &y)
{
    try {
        const std::optional<Number> r = power(x, y);
        // A value is shown through numberText, hence at 32 significant digits.
        return r ? numberText(*r) : QStringLiteral("none");
    } catch (const Failure &f) {
        // A refusal returns its message, which the table compares with the expected text.
        return f.message;
    }
}

class PowerText : public testing::TestWithParam<PowerTextCase> {};

// The cases far out of range end at once: the test completing is the check.
TEST_P(PowerText, ShowsThirtyTwoDigitsOrRefuses)
{
    const PowerTextCase &c = GetParam();
    EXPECT_EQ(powerShown(c.x, c.y), QString::fromUtf8(c.shown));
}

// The top of the range used as an exponent; every case that raises to it is expected to be
// refused.
const Number kHugeWhole = tenTo(9999); // an exponent no number could be raised to

INSTANTIATE_TEST_SUITE_P(Table, PowerText, testing::Values(
    PowerTextCase{"squareRootOfTwo", 2, Number(1, 2), "1.4142135623730950488016887242097"},
    // 10^-0.5 = √10 / 10 = 0.316227766016837933199889354443271853…
    PowerTextCase{"tenToMinusAHalf", 10, Number(-1, 2), "0.31622776601683793319988935444327"},
    // 10^9999.5 = 3.16227766…e+9999, just below the top.
    PowerTextCase{"fractionalPowerNearTheTop", 10, Number(19999, 2), "3.1622776601683793319988935444327e+9999"},
    // (1 + 10^-300)^(10^300) = e^(1 - 5·10^-301 + …) = 2.71828182845904523536028747135266…:
    // too large to build exactly, and 1 + 10^-300 needs the exponent's 997
    // bits on top of the working ones, or it is 1.
    PowerTextCase{"nearOneToAHugeWholePower", 1 + tenTo(-300), tenTo(300), "2.7182818284590452353602874713527"},
    // (1 + 10^-30)^(10^9) = e^(10^-21 - …): a whole power whose exact value
    // would take 10^9 × 100 bits.
    PowerTextCase{"nearOneToABillion", 1 + tenTo(-30), 1000000000, "1.000000000000000000001"},
    PowerTextCase{"negativeBaseFractionalPower", -8, Number(1, 3), "none"},
    PowerTextCase{"zeroToANegativePower", 0, -1, "除数不能为零"},
    PowerTextCase{"pastTheTop", 10, 10000, "溢出"},
    PowerTextCase{"belowTheBottom", 10, -10000, "溢出"},
    PowerTextCase{"fractionalPastTheTop", 10, Number(20001, 2), "溢出"},
    PowerTextCase{"hugeWholePower", 2, kHugeWhole, "溢出"},
    PowerTextCase{"hugeNegativePower", 2, -kHugeWhole, "溢出"},
    PowerTextCase{"fractionToAHugePower", Number(1, 2), kHugeWhole, "溢出"},
    PowerTextCase{"hugeFractionalPower", 3, kHugeWhole + Number(1, 2), "溢出"},
    // log2 of 1 + 10^-30 is 0 in a double: MPFR tells, at the exponent's precision.
    PowerTextCase{"nearOneToAHugePower", 1 + tenTo(-30), kHugeWhole, "溢出"},
    // log2 = 10^6 × 66.4: refused from the logarithms.
    PowerTextCase{"largeBaseToAMillion", mpz_class("100000000000000000001"), 1000000, "溢出"}),
    [](const auto &test) { return std::string(test.param.name); });

// The range goes by magnitude: 10^10000 − 1 is in, ±10^10000 are out, 10^-9999 is in, 10^-10000 is
// out, and zero is in.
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
    // The denominator of 10^-400 is about 1329 bits, yet it comes back unchanged, so taming does
    // not cut every long denominator.
    EXPECT_EQ(tamed(tiny), tiny);

    // Newton's steps toward √2 double the denominator's length each time.
    Number x(1);
    // Forty untamed steps would need denominators on the order of 2^40 bits; the check below holds
    // the result to twice kMaxDenominatorBits.
    for (int i = 0; i < 40; ++i)
        x = tamed((x + 2 / x) / 2);
    EXPECT_LE(mpz_sizeinbase(x.get_den_mpz_t(), 2), size_t(2 * kMaxDenominatorBits));
    // After taming, x still equals √2 at the 32 digits shown.
    EXPECT_EQ(numberText(x), numberText(squareRoot(Number(2)).value()));
}

} // namespace
