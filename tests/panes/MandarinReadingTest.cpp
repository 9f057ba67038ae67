// Numbers read aloud in Mandarin.
#include "kit/MandarinReading.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace panekit;

namespace {

struct ReadingCase {
    const char *name;
    const char *shown;
    const char *reading;
};

// Failures print the shown text instead of the struct's bytes.
void PrintTo(const ReadingCase &c, std::ostream *os)
{
    *os << c.shown;
}

class MandarinReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(MandarinReading, ReadsTheNumberAsSpoken)
{
    // The syllables are joined with nothing between them, so each case compares one whole reading.
    EXPECT_EQ(mandarinSyllables(QString::fromUtf8(GetParam().shown)).join(QString()),
              QString::fromUtf8(GetParam().reading));
}

// Digits go in groups of four under 万 and 亿. Zeros that close a group are silent, a run of zeros
// inside reads as one 零, and a leading ten drops its 一, as in 十五万.
const ReadingCase kReadings[] = {
    {"zero", "0", "零"},
    {"ten", "10", "十"},
    {"eleven", "11", "十一"},
    {"hundred", "100", "一百"},
    {"hundredAndOne", "101", "一百零一"},
    {"thousand", "1000", "一千"},
    {"zeroInsideAndTenAfterIt", "10010", "一万零一十"},
    {"yi", "100000000", "一亿"},
    {"decimalWithZero", "1.05", "一点零五"},
    {"negativeFraction", "-0.5", "负零点五"},
    {"issueExample", "12345.67", "一万二千三百四十五点六七"},
    {"negativeThree", "-3", "负三"},
    {"tenWan", "100000", "十万"},
    {"fifteenWan", "150000", "十五万"},
    {"hundredTen", "110", "一百一十"},
    {"zerosClosingAGroupAreSilent", "60006000", "六千万六千"},
    {"zeroGroupReadsOneZero", "100001000", "一亿零一千"},
    {"yiAndWan", "100010000", "一亿零一万"},
    {"yiAndOne", "100000001", "一亿零一"},
    {"wanYi", "1000000000000", "一万亿"},
    {"yiYi", "10000000000000000", "一亿亿"},
    {"grouped", "1,234,567", "一百二十三万四千五百六十七"},
    {"scientific", "1.5e+40", "一点五乘十的四十次方"},
    {"scientificNegative", "-2e-9", "负二乘十的负九次方"},
    {"fractionKeepsItsZeros", "0.001", "零点零零一"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, MandarinReading, testing::ValuesIn(kReadings),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(MandarinReadingOfOtherTexts, IsEmpty)
{
    // Only the display's own forms are read: "1." and ".5", which readNumber accepts, give nothing
    // here, just like words and error texts.
    for (const char *text : {"", "除数不能为零", "abc", "1.", ".5", "--1", "1e", "1 2"})
        EXPECT_TRUE(mandarinSyllables(QString::fromUtf8(text)).isEmpty()) << text;
}

TEST(ReadingSounds, DigitsPlayTheirKeyRecordingsAndTheRestTheirOwn)
{
    // Digit syllables play the recording of the digit's key, such as 5.wav for 五. Other syllables,
    // including 次方 as one unit, play their own recordings.
    EXPECT_EQ(readingSounds(u"-10.5"), (QStringList{"负.wav", "十.wav", "点.wav", "5.wav"}));
    EXPECT_EQ(readingSounds(u"203"), (QStringList{"2.wav", "百.wav", "0.wav", "3.wav"}));
    EXPECT_EQ(readingSounds(u"2e+10"), (QStringList{"2.wav", "乘.wav", "十.wav", "的.wav", "十.wav", "次方.wav"}));
}

} // namespace
