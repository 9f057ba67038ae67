// The texts the standard calculator writes beyond its display: digit groups
// in its lines, and the history lines it keeps between runs.
#include "quenster/DigitGroups.h"
#include "quenster/HistoryLine.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace 普通计算;

namespace {

// Each case expects commas in threes from the right end of a number's integer part, as in
// 1234567.891 becoming 1,234,567.891, while digits after a point, digits of an exponent, text with
// no digits and the empty text come back unchanged.
TEST(DigitGroups, GroupTheIntegerPartOfEveryNumber)
{
    const struct {
        const char *plain, *grouped;
    } cases[] = {
        {"1234567.891", "1,234,567.891"},
        {"-1234", "-1,234"},
        {"999", "999"},
        {"0.000012345", "0.000012345"}, // decimals stay
        {"12345.", "12,345."},          // as typed
        {"1234 + 5678 × 9 =", "1,234 + 5,678 × 9 ="},
        {"(1000 + 2000) ^ 2 = 9000000", "(1,000 + 2,000) ^ 2 = 9,000,000"},
        {"… 1000 + 1", "… 1,000 + 1"},
        {"1.2345678901234567890123456789012e+9999", "1.2345678901234567890123456789012e+9999"},
        {"1e-1000 × 10000", "1e-1000 × 10,000"},
        {"除数不能为零", "除数不能为零"},
        {"", ""},
    };
    // The loop checks every case even after one fails, and streams the plain text after the check
    // so a failure names its case.
    for (const auto &c : cases)
        EXPECT_EQ(withDigitGroups(QString::fromUtf8(c.plain)), QString::fromUtf8(c.grouped)) << c.plain;
}

// One row of the kept-line table: the calculation the pane holds, the exact line keptLineOf must
// write for it, and a name that PrintTo hands to gtest so the row is shown by its name rather than
// by its bytes.
struct KeptCase {
    friend void PrintTo(const KeptCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    Calculation calculation;
    // The expected line as UTF-8; when the shown result is rounded, the exact fraction follows
    // after a tab.
    const char *line;
};

class KeptLine : public testing::TestWithParam<KeptCase> {};

// The round trip must hold both ways: writing gives exactly the table's line, and reading that
// line back gives the same text and the same exact result, so a rounded display never costs the
// value.
TEST_P(KeptLine, IsWrittenPlainAndReadBackExact)
{
    const KeptCase &c = GetParam();
    EXPECT_EQ(keptLineOf(c.calculation), QString::fromUtf8(c.line));
    const std::optional<Calculation> back = calculationOf(QString::fromUtf8(c.line));
    // An empty optional means calculationOf refused the line, and ASSERT stops here before back is
    // dereferenced.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->text, c.calculation.text);
    EXPECT_EQ(back->result, c.calculation.result);
}

// The last argument names each row by KeptCase::name; a whole result writes no tab even when shown
// in scientific form, so "1e+40" alone must read back as exactly 10^40.
INSTANTIATE_TEST_SUITE_P(Table, KeptLine, testing::Values(
    KeptCase{"exactAsShown", {"1234 × 1000 = 1234000", 1234000}, "1234 × 1000 = 1234000"},
    KeptCase{"negative", {"2 − 5 = -3", -3}, "2 − 5 = -3"},
    KeptCase{"parenthesesAndPowers", {"(1 + 2) ^ 2 = 9", 9}, "(1 + 2) ^ 2 = 9"},
    // The thirds shown are rounded; 1/3 comes back exactly.
    KeptCase{"roundedShowsTheFraction", {"1 ÷ 3 = 0.33333333333333333333333333333333", panekit::Number(1, 3)},
             "1 ÷ 3 = 0.33333333333333333333333333333333\t1/3"},
    KeptCase{"negativeFraction", {"-2 ÷ 3 = -0.66666666666666666666666666666667", panekit::Number(-2, 3)},
             "-2 ÷ 3 = -0.66666666666666666666666666666667\t-2/3"},
    KeptCase{"scientificButExact", {"10 ^ 40 = 1e+40", panekit::Number(mpz_class("1" + std::string(40, '0')))},
             "10 ^ 40 = 1e+40"},
    KeptCase{"clipped", {"… 1 + 1 = 50", 50}, "… 1 + 1 = 50"}),
    [](const auto &test) { return std::string(test.param.name); });

// 2^33000 has 9934 digits: kept to a hundred, far shorter.
TEST(KeptLine, AResultTooLongToKeepExactlyKeepsAHundredDigits)
{
    // Shifting 1 left by 33000 places gives 2^33000 as an exact integer, far longer than a kept
    // line holds in full.
    const panekit::Number big(mpz_class(1) << 33000);
    const Calculation c{"2 ^ 33000 = " + panekit::numberText(big), big};
    const QString line = keptLineOf(c);
    // Staying under 250 characters shows the result was not written out in full; the line itself
    // is printed on failure.
    EXPECT_LT(line.size(), 250) << line.toStdString();
    const std::optional<Calculation> back = calculationOf(line);
    ASSERT_TRUE(back.has_value()) << line.toStdString();
    EXPECT_EQ(back->text, c.text);
    // Only agreement up to the hundred digits is asked, compared by rendering both numbers through
    // numberText with 100 as its second argument.
    EXPECT_EQ(panekit::numberText(back->result, 100), panekit::numberText(big, 100));
}

// Each line breaks the form in its own way: parts missing, a result that is no number, something
// else or a second fraction after the tab, a zero or negative denominator, a huge exponent, or a
// malformed fraction; every one must give an empty optional.
TEST(KeptLine, WhatIsNotInTheFormIsRefused)
{
    // In the last entry the adjacent string literals join into one line before the loop sees it.
    for (const char *line : {"", "hello", "1 + 2", "1 + 2 =", "= 3", "1 + 2 = three", "1 + 2 = 3\tx",
                             "1 ÷ 0 = 3\t1/0", "1 + 2 = 3\t1/3\t1/3", "1 + 2 = 1e10000", "1 = 1\t1/-3",
                             "1 = 1\t" "1" "0000000000/1" "e5"})
        EXPECT_FALSE(calculationOf(QString::fromUtf8(line)).has_value()) << line;
}

} // namespace
