// 人民币大写: the central bank's own examples, the edge places, rounding to
// fen, the limit, and every amount made of the digits 0 and 1 read back.
#include "CapitalReader.h"
#include "support/QtPrinters.h"
#include "tillobar/CapitalAmount.h"

#include <gtest/gtest.h>

using namespace 财会计算;
using panekit::Number;

namespace {

// Parses the decimal text with panekit::readNumber. Text that fails to parse records a non-fatal
// failure naming it and yields Number(0), so the row still runs to its comparison.
Number n(const char *text)
{
    const auto v = panekit::readNumber(QString::fromUtf8(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Number(0));
}

// One row of a table. name becomes the test's name through PrintTo and the suite's name generator,
// amount is decimal text for n(), and capital is the UTF-8 form that capitalAmount must write.
struct Case {
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *amount;
    const char *capital;
};

class CapitalAmountCases : public testing::TestWithParam<Case> {};

TEST_P(CapitalAmountCases, WritesTheAmountAsOnBills)
{
    // The whole check is parse, write, compare; a wrong row shows by its name rather than its
    // index.
    EXPECT_EQ(capitalAmount(n(GetParam().amount)), QString::fromUtf8(GetParam().capital));
}

const Case kRulesExamples[] = {
    {"zeroInside", "1409.50", "壹仟肆佰零玖元伍角"},
    {"zerosInside", "6007.14", "陆仟零柒元壹角肆分"},
    {"zeroYuanPlace", "1680.32", "壹仟陆佰捌拾元零叁角贰分"},
    {"zeroWanPlaceAndZeroYuanPlace", "107000.53", "壹拾万零柒仟元零伍角叁分"},
    {"zeroJiao", "325.04", "叁佰贰拾伍元零肆分"},
    {"wholeYuan", "100", "壹佰元整"},
    {"fenAlone", "0.05", "伍分"},
};
// The generator names each instance after its row, so names in a table must be unique and made
// only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(RulesExamples, CapitalAmountCases, testing::ValuesIn(kRulesExamples),
                         [](const auto &test) { return std::string(test.param.name); });

// Zeros at the edges of the 亿, 万 and 元 groups, a lone jiao or fen, zero itself and signs. For
// example, 100005000 has an empty 万 group and still gets just one 零 before 伍仟.
const Case kEdgePlaces[] = {
    {"jiaoAlone", "0.50", "伍角"},
    {"jiaoAndFen", "0.35", "叁角伍分"},
    {"ten", "10", "壹拾元整"},
    {"tenAndJiao", "10.5", "壹拾元零伍角"},
    {"eleven", "11", "壹拾壹元整"},
    {"tenInside", "110", "壹佰壹拾元整"},
    {"hundredThousand", "100000", "壹拾万元整"},
    {"hundredThousandTen", "100010", "壹拾万零壹拾元整"},
    {"wanThenZeros", "10500", "壹万零伍佰元整"},
    {"billionAndOne", "1000000001", "壹拾亿零壹元整"},
    {"yi", "100000000", "壹亿元整"},
    {"yiAndWan", "100010000", "壹亿零壹万元整"},
    {"yiEmptyWanGroup", "100005000", "壹亿零伍仟元整"},
    {"yiAndJiao", "100000000.5", "壹亿元零伍角"},
    {"tenAndFen", "10.01", "壹拾元零壹分"},
    {"zeroYuanAndZeroJiao", "1680.04", "壹仟陆佰捌拾元零肆分"},
    {"zero", "0", "零元整"},
    {"largest", "999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    {"negative", "-10", "负壹拾元整"},
    {"negativeFen", "-0.05", "负伍分"},
    {"negativeExample", "-107000.53", "负壹拾万零柒仟元零伍角叁分"},
};
INSTANTIATE_TEST_SUITE_P(EdgePlaces, CapitalAmountCases, testing::ValuesIn(kEdgePlaces),
                         [](const auto &test) { return std::string(test.param.name); });

// Rounding is half away from zero at the fen, and the limit is judged on the rounded amount.
// 999999999999.995 becomes 1000000000000.00 and is 金额过大, while -0.004 rounds to zero and is
// written with no 负.
const Case kRoundingAndLimit[] = {
    {"halfUpToFen", "0.005", "壹分"},
    {"belowHalfFen", "0.0049", "零元整"},
    {"halfUpCarriesIntoYuan", "9.995", "壹拾元整"},
    {"negativeHalfGoesAwayFromZero", "-1.005", "负壹元零壹分"},
    {"negativeRoundingToZeroHasNoSign", "-0.004", "零元整"},
    {"longDecimals", "1409.4999999", "壹仟肆佰零玖元伍角"},
    {"aTrillion", "1000000000000", "金额过大"},
    {"roundsUpToATrillion", "999999999999.995", "金额过大"},
    {"negativeTrillion", "-1000000000000", "金额过大"},
    {"huge", "1e40", "金额过大"},
};
INSTANTIATE_TEST_SUITE_P(RoundingAndLimit, CapitalAmountCases, testing::ValuesIn(kRoundingAndLimit),
                         [](const auto &test) { return std::string(test.param.name); });

// The 零s a capital form must have: one for each run of zeros inside the yuan
// that a digit follows, and one after 元 when jiao or fen follow and the 元
// place or the jiao is zero.
int expectedZeros(const std::string &yuan, int jiao, int fen)
{
    int zeros = 0;
    // Counts each place where a nonzero digit follows a zero, so a run of zeros counts once. For
    // 100010 only the 1 at index 4 counts, matching the single 零 in 壹拾万零壹拾元.
    for (size_t i = 1; i < yuan.size(); ++i)
        if (yuan[i] != '0' && yuan[i - 1] == '0')
            ++zeros;
    // yuan carries no leading zeros, so it equals "0" only when all twelve yuan digits are zero;
    // then no 零 follows 元, as 伍分 shows.
    const bool yuanZero = yuan == "0";
    // For 10.01 the yuan ends in 0 and a fen follows, so one more 零: 壹拾元零壹分. For 1.10 neither
    // holds and no 零 is added.
    if (!yuanZero && (jiao || fen) && (yuan.back() == '0' || jiao == 0))
        ++zeros;
    return zeros;
}

TEST(CapitalAmount, EveryAmountOfZerosAndOnesReadsBackWithItsZeros)
{
    // 2^14 amounts from 0.00 to 111111111111.11: every way zeros can fall
    for (int bits = 0; bits < (1 << 14); ++bits) {
        // Bits 13 down to 0 become fourteen characters of 0 or 1: twelve yuan digits, then jiao,
        // then fen.
        std::string digits;
        for (int b = 13; b >= 0; --b)
            digits += (bits >> b) & 1 ? '1' : '0';
        // stoll followed by to_string drops the leading zeros, so "000000000010" becomes "10".
        const std::string yuan = std::to_string(std::stoll(digits.substr(0, 12)));
        const int jiao = digits[12] - '0', fen = digits[13] - '0';
        // The fourteen digits read as one base-10 integer are the amount in fen: "00000000001001"
        // is 1001 fen, which is 10.01 yuan.
        const mpz_class fenValue(digits, 10);
        const QString capital = capitalAmount(Number(fenValue) / 100);
        SCOPED_TRACE(yuan + "." + digits.substr(12) + " " + capital.toStdString());

        EXPECT_EQ(capital_reader::readCapital(capital), std::optional(fenValue));
        // Zero is written 零元整 with one 零, which expectedZeros does not count, so it is checked
        // apart.
        EXPECT_EQ(capital.count(u'零'), fenValue == 0 ? 1 : expectedZeros(yuan, jiao, fen));
        EXPECT_FALSE(capital.contains(QStringLiteral("零零")));
        // 整 must end the form exactly when both jiao and fen are zero.
        EXPECT_EQ(capital.endsWith(u'整'), fen == 0 && jiao == 0);
    }
}

TEST(CapitalAmount, NegativesAreTheSameAmountAfterFu)
{
    for (const char *amount : {"0.01", "1", "10.01", "100010", "1000000001", "999999999999.99"}) {
        SCOPED_TRACE(amount);
        // Negating the parsed amount must give the positive form with 负 in front.
        EXPECT_EQ(capitalAmount(-n(amount)), u'负' + capitalAmount(n(amount)));
    }
}

TEST(CapitalSounds, ReadsEachCharacterWithTheSpokenRecordings)
{
    // Each character maps to one recording. The digits 壹, 贰, 叁, 伍 and 柒 give 1.wav, 2.wav and so
    // on, and 零 gives 0.wav. 拾, 佰 and 仟 give 十, 百 and 千, while 负, 万, 亿, 元, 角, 分 and 整 keep their
    // own names.
    EXPECT_EQ(capitalSounds(u"负壹拾万零柒仟元零伍角叁分"),
              (QStringList{"负.wav", "1.wav", "十.wav", "万.wav", "0.wav", "7.wav", "千.wav", "元.wav", "0.wav",
                           "5.wav", "角.wav", "3.wav", "分.wav"}));
    EXPECT_EQ(capitalSounds(u"贰佰亿元整"), (QStringList{"2.wav", "百.wav", "亿.wav", "元.wav", "整.wav"}));
    // The over-limit message is one recording, not read character by character.
    EXPECT_EQ(capitalSounds(u"金额过大"), QStringList{"金额过大.wav"});
    // Common numerals are not a capital form and give no recordings at all.
    EXPECT_EQ(capitalSounds(u"一百元"), QStringList{}) << "not a capital form";
}

} // namespace
