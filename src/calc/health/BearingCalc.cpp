#include "calc/health/BearingCalc.h"

#include <algorithm>

namespace 人品计算 {

// People whose names a user would type to see the joke.
const QStringView BearingTopNames[5] = {u"雷锋", u"焦裕禄", u"孔繁森", u"白求恩", u"袁隆平"};

namespace {

struct Band {
    int from, to; // scores, both ends included
    QStringView verdict;
};

constexpr Band kBands[] = {
    {0,  0,  u"你一定不是人吧？怎么一点人品都没有？！"},
    {1,  5,  u"算了，跟你没什么人品好谈的..."},
    {6,  10, u"是我不好...不应该跟你谈人品问题的..."},
    {11, 15, u"杀过人没有?放过火没有?你应该无恶不做吧?"},
    {16, 20, u"你貌似应该三岁就偷看隔壁大妈洗澡的吧..."},
    {21, 25, u"你的人品之低下实在让人惊讶啊..."},
    {26, 30, u"你的人品太差了。你应该有干坏事的嗜好吧?"},
    {31, 35, u"你的人品真差!肯定经常做偷鸡摸狗的事..."},
    {36, 40, u"你拥有如此差的人品请经常祈求佛祖保佑你吧..."},
    {41, 45, u"老实交待..那些论坛上面经常出现的偷拍照是不是你的杰作?"},
    {46, 50, u"你随地大小便之类的事没少干吧?"},
    {51, 55, u"你的人品太差了..稍不小心就会去干坏事了吧?"},
    {56, 60, u"你的人品很差了..要时刻克制住做坏事的冲动哦.."},
    {61, 65, u"你的人品比较差了..要好好的约束自己啊.."},
    {66, 70, u"你的人品勉勉强强..要自己好自为之.."},
    {71, 75, u"有你这样的人品算是不错了.."},
    {76, 80, u"你有较好的人品..继续保持.."},
    {81, 85, u"你的人品不错..应该一表人才吧?"},
    {86, 90, u"你的人品真好..做好事应该是你的爱好吧.."},
    {91, 95, u"你的人品太好了..你就是当代活雷锋啊..."},
    {96, 99, u"你是世人的榜样！"},
};

// Only the names of BearingTopNames get 100; the line has no blank before it.
constexpr QStringView kTopScoreText = u"人品评分:100\r\n\r\n人品结论:天啦！你不是人！你是神！！！";

// Sum of c mod 100 over the name's UTF-16 codes c taken as signed 16-bit
// numbers; score = Sum mod 100, and a negative score s becomes −s − 1 (its
// 16-bit complement). Remainders are truncated toward zero, as C++'s %.
int scoreOf(QStringView name)
{
    int sum = 0;
    for (QChar c : name)
        sum += static_cast<qint16>(c.unicode()) % 100;
    const int score = sum % 100;
    return score < 0 ? ~score : score;
}

QStringView verdictOf(int score)
{
    const auto band = std::ranges::find_if(kBands, [score](const Band &b) { return score >= b.from && score <= b.to; });
    return band->verdict;
}

bool isTopName(QStringView name)
{
    return std::ranges::find(BearingTopNames, name) != std::end(BearingTopNames);
}

} // namespace

QString BearingScoreText(QStringView name)
{
    const int score = scoreOf(name);
    return QStringLiteral("人品评分: %1\r\n\r\n人品结论:%2").arg(QString::number(score), verdictOf(score));
}

// CR LF, "姓名：" and the name, CR LF twice, the score text, CR LF.
Outcome WorkOutBearing(const QString &name)
{
    if (name.isEmpty())
        return {{}, QStringLiteral("请先输入要计算的名字")};
    const QString score = isTopName(name) ? kTopScoreText.toString() : BearingScoreText(name);
    return {{{Result, QStringLiteral("\r\n姓名：%1\r\n\r\n%2\r\n").arg(name, score)}}, {}};
}

} // namespace 人品计算
