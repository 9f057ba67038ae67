/*
 * Tests the numtext conversions through their public functions only. leadingNumber reads whatever
 * number a text starts with, while isNumeric, toNumber and isTooLarge judge the whole text
 * strictly. toText and fixed2 write a double back as text, and roundHalfEven and round2 round.
 * Several tests tie the functions together: strict and lenient readings must agree, and toText
 * output must read back to itself. Doubles are compared with EXPECT_EQ, so each case pins an exact
 * value rather than a tolerance, and the last suite changes both the Qt and the C locale and sets
 * both back to C in TearDown.
 */
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace numtext;

namespace {

// An overflowing read is expected to give signed infinity, so cases compare against this value
// exactly.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Largest finite double, used for the last value below overflow and for inputs whose hundredfold
// product would overflow.
constexpr double kMax = std::numeric_limits<double>::max();

// Test texts are UTF-8 literals, some with Chinese characters, so they are decoded with fromUtf8.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Converts to std::string so failures print readable text and expectations can be plain char
// literals.
std::string shown(const QString &text)
{
    return text.toStdString();
}

// ---- Lenient leading-number parse ----------------------------------------

TEST(LeadingNumber, ReadsAsMuchOfANumberAsTheTextStartsWith)
{
    // Each row pairs a text with the value of its longest numeric prefix. Spaces inside a number
    // are skipped, so "- 4 . 2 5" reads -4.25. A comma, a second point or any other character ends
    // the read, and an incomplete exponent such as "1e+" leaves just the mantissa 1.
    const struct { const char *text; double expected; } cases[] = {
        {"12.5元", 12.5},
        {"", 0},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1 000", 1000},
        {" \t\n-3.5e2x", -350},
        {"+7", 7},
        {"- 4 . 2 5", -4.25},
        {"5.", 5},
        {"-.5", -0.5},
        {"1E-2", 0.01},
        {"2 e 3", 2000},
        {"1.e1", 10},
        {"1e", 1},
        {"1e+", 1},
        {"3e-x", 3},
        {"1,000", 1},
        {"0x1A", 0},
        {".", 0},
        {"-", 0},
        {".e5", 0},
        {"abc12", 0},
        {"inf", 0},
        {"-nan", 0},
        {"元12", 0},
        {"\xEF\xBC\x91\xEF\xBC\x92", 0}, // full-width digits are not digits
        {"1\r2", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumber(q(c.text)), c.expected) << c.text;
}

// &H and &O select base 16 and base 8, and an invalid digit ends the read, so "&o19" stops at 9
// and gives 1. A sign before or after the prefix gives 0, and more than 64 bits of value is
// treated as overflow.
TEST(LeadingNumber, ReadsHexadecimalAndOctalPrefixes)
{
    const struct { const char *text; double expected; } cases[] = {
        {"&HFF", 255},
        {"&hff", 255},
        {" &H 1 0", 16},
        {"&O17", 15},
        {"&o19", 1},
        {"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"&H10000000000000000", kInf}, // beyond 64 bits: an overflow
        {"&O2000000000000000000000", kInf},
        {"&H", 0},
        {"&HG1", 0},
        {"&X1", 0},
        {"&", 0},
        {"-&H10", 0},
        {"&H-1", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumber(q(c.text)), c.expected) << c.text;
}

// The expected values require the exact decimal to be rounded once to the nearest double.
// 9007199254740993 lies halfway between two doubles and goes to the even 9007199254740992, while a
// tiny fraction after it tips it up to 9007199254740994.
TEST(LeadingNumber, RoundsCorrectlyAndSignalsOverflowAsInfinity)
{
    // Exponents at the int64 limits must saturate to infinity or zero rather than wrap around, and
    // a zero mantissa stays zero whatever its exponent.
    const struct { const char *text; double expected; } cases[] = {
        {"0.1", 0.1},
        {"9007199254740993", 9007199254740992.0}, // tie: to the even neighbour
        {"9007199254740993.000000000000000000001", 9007199254740994.0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"1.7976931348623157e308", kMax},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e99999999999999999999999", kInf},
        {"12e9223372036854775807", kInf},
        {"0.5e-9223372036854775808", 0},
        {"0.0000000000000000000001e-310", 0},
        {"1e-400", 0},
        {"-1e-99999999999999999999999", 0},
        {"0e99999", 0},
        {"4.9e-324", 4.9e-324},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumber(q(c.text)), c.expected) << c.text;

    // 400 nines with no exponent overflow by digit count alone, and a 1 after 400 zeros is below
    // the smallest subnormal, so the reader must gauge magnitude from the digits themselves.
    const QString longDigits = QString(400, u'9');
    EXPECT_EQ(leadingNumber(longDigits), kInf);
    EXPECT_EQ(leadingNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0);
}

// ---- Strict numeric test and full conversion -----------------------------

TEST(NumericTest, AcceptsWholeNumbersOnlyAndConvertsThem)
{
    // The strict form allows surrounding spaces, tabs or newlines and a sign directly before the
    // number. It needs at least one digit, allows at most one point and accepts only a complete
    // exponent. Overflow gives nullopt but underflow such as 1e-400 is accepted as 0, and a
    // trailing carriage return is rejected although a trailing newline is not.
    const struct { const char *text; std::optional<double> expected; } cases[] = {
        {"1.5", 1.5},            {"1.2.3", std::nullopt},
        {" 1.5 ", 1.5},          {"", std::nullopt},
        {"\t-2\n", -2},          {"  ", std::nullopt},
        {"+3", 3},               {".", std::nullopt},
        {"5.", 5},               {"+", std::nullopt},
        {".5", 0.5},             {"-.", std::nullopt},
        {"0.00", 0},             {"- 5", std::nullopt},
        {"1e5", 1e5},            {"1 000", std::nullopt},
        {"1E-2", 0.01},          {"1e", std::nullopt},
        {"-2.5e+3", -2500},      {"1e+", std::nullopt},
        {"007", 7},              {"e5", std::nullopt},
        {"1e-400", 0},           {"1e400", std::nullopt},
        {"1.7976931348623157e308", kMax}, {"-1e400", std::nullopt},
        {"12.5元", std::nullopt},         {"&HFF", std::nullopt},
        {"inf", std::nullopt},            {"nan", std::nullopt},
        {"0x10", std::nullopt},           {"1.5\r", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toNumber(q(c.text)), c.expected) << c.text;
        // isNumeric must agree, case by case, with whether toNumber yields a value.
        EXPECT_EQ(isNumeric(q(c.text)), c.expected.has_value()) << c.text;
    }
}

// A comma must sit between two digits before the point and exponent, and groups need not be three
// wide: "12,34" reads 1234.
TEST(NumericTest, AllowsCommasOnlyBetweenDigitsOfTheIntegerPart)
{
    const struct { const char *text; std::optional<double> expected; } cases[] = {
        {"1,000", 1000},           {",5", std::nullopt},
        {"1,000.5", 1000.5},       {"1,", std::nullopt},
        {"-12,345,678", -12345678}, {"1,,000", std::nullopt},
        {"12,34", 1234},           {"1.0,5", std::nullopt},
        {"1,000e3", 1e6},          {"1e1,0", std::nullopt},
        {" 1,000 ", 1000},         {"1,.5", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toNumber(q(c.text)), c.expected) << c.text;
}

// Every text the key filter can produce (digits and at most one point, here
// up to four characters): numeric exactly when it holds a digit, and then the
// strict and the lenient readings agree. Only a value beyond the double range,
// some 309 typed digits, fails despite its digits.
TEST(NumericTest, AgreesWithTheLeadingNumberOnKeyFilterTexts)
{
    // Builds every string over these eleven keys up to four characters long with at most one
    // point, one length per pass.
    const QString keys = QStringLiteral("0123456789.");
    std::vector<QString> texts{QString()};
    // begin and end bound the previous pass's strings inside texts; end is taken before pushing,
    // so strings added in this pass are not extended again until the next one.
    for (std::size_t begin = 0, length = 0; length < 4; ++length) {
        const std::size_t end = texts.size();
        for (std::size_t i = begin; i < end; ++i)
            for (QChar key : keys)
                if (key != u'.' || !texts[i].contains(u'.'))
                    texts.push_back(texts[i] + key);
        begin = end;
    }
    for (const QString &text : texts) {
        // A text holds a digit exactly when it has more characters than points.
        const bool hasDigit = text.size() > text.count(u'.');
        ASSERT_EQ(isNumeric(text), hasDigit) << shown(text);
        if (hasDigit) {
            // For these texts the strict and lenient readings must give the identical double.
            ASSERT_EQ(toNumber(text), leadingNumber(text)) << shown(text);
        }
    }
    // 309 nines is about 1e309, above the double maximum of about 1.8e308, while 308 nines round
    // to the same double as 1e308.
    EXPECT_FALSE(isNumeric(QString(309, u'9')));
    EXPECT_EQ(toNumber(QString(308, u'9')), 1e308);
}

// A text that fails the numeric test only for its size is told apart from
// one that is no number.
TEST(NumericTest, TooLargeIsANumberBeyondTheDoubleRange)
{
    // isTooLarge is true only for text that passes the strict form except for overflowing. Grouped
    // digits count, so 1 followed by 110 groups of ",000", which is 10^330, is too large. Trailing
    // characters, an inner space, the hex prefix or an empty text give false.
    const struct { QString text; bool tooLarge; } cases[] = {
        {QString(309, u'9'), true},
        {" 1e400 ", true},
        {"-1e400", true},
        {"1" + QString(",000").repeated(110), true},
        {QString(308, u'9'), false}, // 1E+308 fits
        {"1e-400", false},           // reads as 0
        {"1e400元", false},          // no number as a whole
        {"1 e400", false},
        {"&HFFFFFFFFFFFFFFFFFF", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTooLarge(c.text), c.tooLarge) << shown(c.text);
}

// ---- Number to text -------------------------------------------------------

TEST(ToText, WritesFifteenSignificantDigitsWithoutPadding)
{
    // Fifteen significant digits, rounded, with trailing zeros and a bare trailing point dropped.
    // Negative zero prints as 0, and 0.1 + 0.2 prints as 0.3 because its error lies past the
    // fifteenth digit.
    const struct { double value; const char *expected; } cases[] = {
        {8547.01, "8547.01"},
        {-2.28, "-2.28"},
        {100000, "100000"},
        {12.5, "12.5"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {123456789012345.6, "123456789012346"},
        {99999999999999.99, "100000000000000"},
        {1e14, "100000000000000"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {9.9999999999999991e-05, "0.0001"}, // rounding lifts it into plain range
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(toText(c.value)), c.expected) << c.value;
}

TEST(ToText, UsesTheExponentFormOutsidePlainRange)
{
    // The exponent form is chosen from 1E+15 up and below 0.0001, judged after rounding to fifteen
    // digits. The exponent is signed with at least two digits, so 1e-5 becomes 1E-05.
    const struct { double value; const char *expected; } cases[] = {
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {1.5e20, "1.5E+20"},
        {-1.5e-7, "-1.5E-07"},
        {999999999999999.9, "1E+15"}, // rounding carries into a new exponent
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e100, "1E+100"},
        {kMax, "1.79769313486232E+308"}, // reads back as an overflow
        {4.9406564584124654e-324, "4.94065645841247E-324"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(toText(c.value)), c.expected) << c.value;
}

TEST(ToText, WritesNonFiniteValuesAsTextThatIsNotANumber)
{
    // Infinities and NaN must give non-empty text that the strict test rejects, from both toText
    // and fixed2, so they never read back as numbers.
    for (double value : {kInf, -kInf, std::nan("")}) {
        EXPECT_FALSE(toText(value).isEmpty());
        EXPECT_FALSE(isNumeric(toText(value)));
        EXPECT_FALSE(isNumeric(fixed2(value)));
    }
}

TEST(ToText, ReadsBackAsTheSameText)
{
    // Each text read back strictly and written again must be the same text, and the lenient
    // reading must give the same double as the strict one.
    for (double value : {8547.01, -2.28, 1.0 / 7, 1e15, 1e-5, 6.02214076e23, 1.7976931348623e308, 5e-324}) {
        const QString text = toText(value);
        ASSERT_TRUE(isNumeric(text)) << shown(text);
        EXPECT_EQ(toText(*toNumber(text)), text);
        EXPECT_EQ(leadingNumber(text), *toNumber(text)) << shown(text);
    }
}

// ---- Rounding -------------------------------------------------------------

TEST(Rounding, WholeNumbersGoHalfToEven)
{
    // Exact halves go to the even whole number for either sign, values one ulp either side of 2.5
    // round normally, and doubles from 2^52 up are already whole and pass through.
    const struct { double value; double expected; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999999999999996, 2}, {2.5000000000000004, 3}, {-2.6, -3},
        {4503599627370497.0, 4503599627370497.0}, {1e300, 1e300},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

// The half is decided on the double x*100, not on the decimal text of x:
// 2.675 is stored a little below, but 2.675*100 is exactly 267.5.
TEST(Rounding, Round2RoundsTheHundredfoldDoubleHalfToEven)
{
    // 1.005 and 0.285 go down because their hundredfold products fall just below the half. 1.115
    // is a true half whose even neighbour 112 lies above it. kMax, whose x*100 would overflow,
    // comes back unchanged.
    const struct { double value; double expected; } cases[] = {
        {0.125, 0.12},
        {0.375, 0.38},
        {-0.125, -0.12},
        {1917.875, 1917.88},
        {12.5, 12.5},
        {2.675, 2.68},
        {1.005, 1.0},   // 100.49999999999999
        {0.285, 0.28},  // 28.499999999999996
        {1.115, 1.12},  // exactly 111.5
        {-0.004, 0},
        {123456789.015625, 123456789.02},
        {1e306, 1e306},
        {kMax, kMax},   // x*100 would overflow
        {-kMax, -kMax},
    };
    for (const auto &c : cases)
        EXPECT_EQ(round2(c.value), c.expected) << c.value;
    // 12.499 becomes 1249.9, rounds to 1250 and gives the double nearest 12.5, which toText prints
    // without a trailing zero.
    EXPECT_EQ(shown(toText(round2(12.499))), "12.5");
}

// ---- Fixed "0.00" form ----------------------------------------------------

TEST(Fixed2, RoundsTheFifteenDigitTextHalfAwayFromZero)
{
    // Rounding the fifteen-digit text half away from zero differs from round2: 1.005 gives 1.01
    // and 0.125 gives 0.13, where round2 gives 1.0 and 0.12. A result that rounds to zero carries
    // no minus sign.
    const struct { double value; const char *expected; } cases[] = {
        {455.0625, "455.06"},
        {16.5, "16.50"},
        {225, "225.00"},
        {1.005, "1.01"},    // the text 1.005 rounds up though the double is below
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {2.675, "2.68"},
        {9.995, "10.00"},
        {999.995, "1000.00"},
        {0.005, "0.01"},
        {0.0049999999999999, "0.00"},
        {0.004, "0.00"},
        {-0.004, "0.00"},   // no sign on a zero
        {-0.005, "-0.01"},
        {0, "0.00"},
        {-0.0, "0.00"},
        {1e-300, "0.00"},
        {0.1 + 0.2, "0.30"},
        {10035.9, "10035.90"},
        {-1234.5678, "-1234.57"},
        {1234567890123.456, "1234567890123.46"},
        {123456789012345.678, "123456789012346.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(fixed2(c.value)), c.expected) << c.value;
}

// The pattern has no exponent: large values are written out in full, the
// digits past the fifteenth as zeros.
TEST(Fixed2, WritesLargeValuesInFull)
{
    EXPECT_EQ(shown(fixed2(1e15)), "1000000000000000.00");
    EXPECT_EQ(shown(fixed2(-1.5e20)), "-150000000000000000000.00");
    EXPECT_EQ(shown(fixed2(999999999999999.9)), "1000000000000000.00");
    // kMax gives its fifteen rounded digits 179769313486232 plus 294 zeros, 309 integer digits in
    // all.
    const QString max = fixed2(kMax);
    EXPECT_EQ(max, QStringLiteral("179769313486232") + QString(294, u'0') + QStringLiteral(".00"));
}

// ---- Independence from the user's locale ----------------------------------

class LocaleIndependence : public ::testing::Test
{
protected:
    // Sets both Qt and the C library back to C after each test, so a German or French setting does
    // not reach later tests.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(LocaleIndependence, CommaDecimalLocalesChangeNothing)
{
    for (const auto &[language, posix] : {std::pair{QLocale::German, "de_DE.UTF-8"},
                                          std::pair{QLocale::French, "fr_FR.UTF-8"}}) {
        QLocale::setDefault(QLocale(language));
        // When the system locale is not installed, setlocale returns null and only the Qt default
        // changes; the trace records which case ran.
        const bool systemLocale = std::setlocale(LC_ALL, posix) != nullptr;
        SCOPED_TRACE(std::string(posix) + (systemLocale ? "" : " (Qt only)"));
        // Whatever the locale, a point is the decimal separator and a comma only groups digits, so
        // "1,5" reads 1 leniently and "1.000,5" is not a number.
        EXPECT_EQ(leadingNumber(u"1.5"), 1.5);
        EXPECT_EQ(leadingNumber(u"1,5"), 1);
        EXPECT_EQ(toNumber(u"1,000.5"), 1000.5);
        EXPECT_EQ(toNumber(u"1.5"), 1.5);
        EXPECT_FALSE(isNumeric(u"1.000,5"));
        EXPECT_EQ(shown(toText(-1234.5)), "-1234.5");
        EXPECT_EQ(shown(toText(1.5e20)), "1.5E+20");
        EXPECT_EQ(shown(fixed2(1234.5)), "1234.50");
    }
}

} // namespace
