#include "calc/health/BearingCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace 人品计算;

namespace {

QString scoreText(int score, const QString &verdict)
{
    return "人品评分: " + QString::number(score) + "\r\n\r\n人品结论:" + verdict;
}

// A name of the given UTF-16 codes.
QString codes(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar *>(units.begin()), qsizetype(units.size()));
}

struct NameCase {
    friend void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    QString typed;
    int score;
    QString verdict;
};

const NameCase kNameCases[] = {
    // 97 + 98 + 99 + 0 = 294.
    {"abcd", "abcd", 94, "你的人品太好了..你就是当代活雷锋啊..."},
    {"AB", "AB", 31, "你的人品真差!肯定经常做偷鸡摸狗的事..."},
    // 20154 and 21697: 54 + 97 = 151.
    {"TwoHanCharacters", "人品", 51, "你的人品太差了..稍不小心就会去干坏事了吧?"},
    // 40857 is −24679 as a signed 16-bit number: −79, complemented to 78.
    {"NegativeCode", "龙", 78, "你有较好的人品..继续保持.."},
    {"Space", " ", 32, "你的人品真差!肯定经常做偷鸡摸狗的事..."},
    // 100 leaves no remainder.
    {"SumZero", "d", 0, "你一定不是人吧？怎么一点人品都没有？！"},
    // 0xFFFF is −1, complemented to 0.
    {"SumMinusOne", codes({0xFFFF}), 0, "你一定不是人吧？怎么一点人品都没有？！"},
    // 龙 and 0x9FD2 (−24622): −79 − 22 = −101, whose remainder −1 becomes 0.
    {"SumMinus101", codes({0x9F99, 0x9FD2}), 0, "你一定不是人吧？怎么一点人品都没有？！"},
    // 0xFFC0 is −64, complemented to 63; 0xFF9D is −99, complemented to 98.
    {"MinusSixtyFour", codes({0xFFC0}), 63, "你的人品比较差了..要好好的约束自己啊.."},
    {"MinusNinetyNine", codes({0xFF9D}), 98, "你是世人的榜样！"},
    // U+20000 is the pair 0xD840 0xDC00, −10176 and −9216: −76 − 16 = −92, complemented to 91.
    {"OutsideTheBasicPlane", codes({0xD840, 0xDC00}), 91, "你的人品太好了..你就是当代活雷锋啊..."},
    // 0x96F7 and 0x950B are −26889 and −27381: −89 − 81 + 32 = −138, −38 complemented to 37.
    {"TopNameWithATrailingSpace", "雷锋 ", 37, "你拥有如此差的人品请经常祈求佛祖保佑你吧..."},
    // Codes below and above 0x8000 mixed: each code's own remainder counts,
    // with its sign, which a remainder of the codes' sum would not give.
    // 王 0x738B = 29579 and 雷 0x96F7 = −26889: 79 − 89 = −10, complemented
    // to 9 (the sum 2690 would give 90).
    {"TwoMixedCharacters", "王雷", 9, "是我不好...不应该跟你谈人品问题的..."},
    // 王 79 and 芳 0x82B3 = 33459 − 65536 = −32077, −77: 79 − 77 = 2 (the sum
    // −2498 would give −98, complemented to 97).
    {"MixedRemaindersAddUpPositive", "王芳", 2, "算了，跟你没什么人品好谈的..."},
    // 赵 0x8D75 = −29323, 钱 0x94B1 = −27471, 孙 0x5B59 = 23385, 李 0x674E = 26446:
    // −23 − 71 + 85 + 46 = 37 (the sum −6963 would give −63, complemented to 62).
    {"FourMixedCharacters", "赵钱孙李", 37, "你拥有如此差的人品请经常祈求佛祖保佑你吧..."},
};

class BearingScore : public ::testing::TestWithParam<NameCase> {};

TEST_P(BearingScore, ScoreAndVerdictOfTheCodes)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(BearingScoreText(c.typed), scoreText(c.score, c.verdict));
    const Outcome out = WorkOutBearing(c.typed);
    EXPECT_EQ(out.message, "");
    ASSERT_EQ(out.writes.size(), 1);
    EXPECT_EQ(out.writes[0], std::pair(int(Result), "\r\n姓名：" + c.typed + "\r\n\r\n" + scoreText(c.score, c.verdict) + "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Names, BearingScore, ::testing::ValuesIn(kNameCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct Band {
    int from, to;
    const char *verdict;
};

const Band kBands[] = {
    {0, 0, "你一定不是人吧？怎么一点人品都没有？！"},
    {1, 5, "算了，跟你没什么人品好谈的..."},
    {6, 10, "是我不好...不应该跟你谈人品问题的..."},
    {11, 15, "杀过人没有?放过火没有?你应该无恶不做吧?"},
    {16, 20, "你貌似应该三岁就偷看隔壁大妈洗澡的吧..."},
    {21, 25, "你的人品之低下实在让人惊讶啊..."},
    {26, 30, "你的人品太差了。你应该有干坏事的嗜好吧?"},
    {31, 35, "你的人品真差!肯定经常做偷鸡摸狗的事..."},
    {36, 40, "你拥有如此差的人品请经常祈求佛祖保佑你吧..."},
    {41, 45, "老实交待..那些论坛上面经常出现的偷拍照是不是你的杰作?"},
    {46, 50, "你随地大小便之类的事没少干吧?"},
    {51, 55, "你的人品太差了..稍不小心就会去干坏事了吧?"},
    {56, 60, "你的人品很差了..要时刻克制住做坏事的冲动哦.."},
    {61, 65, "你的人品比较差了..要好好的约束自己啊.."},
    {66, 70, "你的人品勉勉强强..要自己好自为之.."},
    {71, 75, "有你这样的人品算是不错了.."},
    {76, 80, "你有较好的人品..继续保持.."},
    {81, 85, "你的人品不错..应该一表人才吧?"},
    {86, 90, "你的人品真好..做好事应该是你的爱好吧.."},
    {91, 95, "你的人品太好了..你就是当代活雷锋啊..."},
    {96, 99, "你是世人的榜样！"},
};

// The character of code s below 100 scores s: each band's two edges, and so
// every change of verdict.
TEST(BearingScoreText, EveryBandEdge)
{
    for (const Band &band : kBands)
        for (int score : {band.from, band.to}) {
            SCOPED_TRACE(score);
            EXPECT_EQ(BearingScoreText(codes({char16_t(score)})), scoreText(score, band.verdict));
        }
}

TEST(WorkOutBearing, TopNamesScoreAHundredWithoutABlank)
{
    for (QStringView top : BearingTopNames) {
        SCOPED_TRACE(top.toString().toStdString());
        EXPECT_TRUE(top.size() == 2 || top.size() == 3);
        for (QChar c : top)
            EXPECT_EQ(c.script(), QChar::Script_Han);
        const Outcome out = WorkOutBearing(top.toString());
        ASSERT_EQ(out.writes.size(), 1);
        EXPECT_EQ(out.writes[0].second,
                  "\r\n姓名：" + top.toString() + "\r\n\r\n人品评分:100\r\n\r\n人品结论:天啦！你不是人！你是神！！！\r\n");
    }
}

TEST(WorkOutBearing, EmptyNameIsTheOneMessageAndWritesNothing)
{
    const Outcome out = WorkOutBearing("");
    EXPECT_EQ(out.message, "请先输入要计算的名字");
    EXPECT_TRUE(out.writes.isEmpty());
}

// The name goes into the result as typed, even what looks like a placeholder.
TEST(WorkOutBearing, NameKeptAsTyped)
{
    const QString name = "%2%1";
    const Outcome out = WorkOutBearing(name);
    ASSERT_EQ(out.writes.size(), 1);
    EXPECT_EQ(out.writes[0].second, "\r\n姓名：%2%1\r\n\r\n" + BearingScoreText(name) + "\r\n");
}

} // namespace
