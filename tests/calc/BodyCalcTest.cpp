/*
 * Checks the body mass index calculator through its two entry points. WorkOutBody turns the age,
 * height and weight texts into either a message or a Report, and ValidateBody gives the message
 * alone. The report cases pin the report text and its two bold spans, and the first and last lines
 * with the rounding of the index and of the healthy weight range. The check cases pin each field's
 * accepted range, and that the first field out of range, taken as age, height, then weight, gives
 * the one message. Helpers build the field texts, unwrap a report and cut a bold passage out of
 * its text.
 */
#include "calc/health/BodyCalc.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace 身体质量指数计算 {
// Lets gtest print a Report in failure output; it sits in the Report's namespace so lookup finds
// it, and it reads both bold spans.
void PrintTo(const Report &report, std::ostream *os)
{
    *os << "report \"" << report.text.toStdString() << "\" bold at " << report.bold[0].start << "+"
        << report.bold[0].length << ", " << report.bold[1].start << "+" << report.bold[1].length;
}
} // namespace 身体质量指数计算

using namespace 身体质量指数计算;

namespace {

Texts fields(const char *age, const char *height, const char *weight)
{
    return {{Age, age}, {Height, height}, {Weight, weight}};
}

// Turns a message into a nonfatal failure and an empty Report, so the test goes on and its later
// checks fail against empty text rather than aborting.
Report reportOf(const BodyOutcome &outcome)
{
    if (const auto *message = std::get_if<QString>(&outcome)) {
        ADD_FAILURE() << "message instead of a report: " << message->toStdString();
        return {};
    }
    return std::get<Report>(outcome);
}

// The text under bold span passage: 0 for the index line, 1 for the range line.
QString emphasised(const Report &report, int passage)
{
    const Span span = report.bold.at(passage);
    return report.text.mid(span.start, span.length);
}

// Age 30, 170 cm, 65 kg, byte for byte: the class table's cells stand 10
// blanks apart in the first row and 9, 9, 9 and 11 in the second.
const QString kReport170 = "您的身体质量指数（BMI）为：22.49\r\n"
                           "身体质量指数(BMI)：评估体重与身高比例的常用工具，适用范围：18至65岁的人士。\r\n"
                           "儿童、发育中的青少年、孕妇、乳母、老人及身型健硕的运动员除外。\r\n"
                           "BMI指数          <18.5          18.5-24          24-28          >28\r\n"
                           "对应分类         轻体重         健康体重         超重           肥胖\r\n"
                           "\r\n"
                           "您的健康体重范围为：53公斤～69公斤。";

TEST(WorkOutBody, TheWholeReportWithItsTwoPassages)
{
    const Report report = reportOf(WorkOutBody(fields("30", "170", "65")));
    EXPECT_EQ(report.text, kReport170);
    // Line 1 is 15 + 5 characters; the first passage takes its CR too. Lines
    // 1 to 6 are 20 + 42 + 31 + 65 + 53 + 0 characters and six CR LFs: line 7
    // starts at 223 and its 20 characters lose the final "。".
    EXPECT_EQ(report.bold[0], (Span{0, 21}));
    EXPECT_EQ(report.bold[1], (Span{223, 19}));
}

// One height and weight at age 30, with the expected first and last lines of the report.
struct ReportCase {
    friend void PrintTo(const ReportCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *height, *weight;
    QString firstLine, lastLine;
};

const ReportCase kReportCases[] = {
    // BMI 22.4913...; limits 2.89 × 18.5 = 53.465 and 2.89 × 24 = 69.36.
    {"Height170", "170", "65", "您的身体质量指数（BMI）为：22.49", "您的健康体重范围为：53公斤～69公斤。"},
    // BMI 30; the lower limit 18.5 goes to the even 18.
    {"Height100", "100", "30", "您的身体质量指数（BMI）为：30", "您的健康体重范围为：18公斤～24公斤。"},
    // BMI 26.1224...; 3.0625 × 18.5 = 56.65625, 3.0625 × 24 = 73.5 goes to the even 74.
    {"Height175", "175", "80", "您的身体质量指数（BMI）为：26.12", "您的健康体重范围为：57公斤～74公斤。"},
    // BMI 20 without decimals; 6.25 × 18.5 = 115.625, 6.25 × 24 = 150.
    {"Height250", "250", "125", "您的身体质量指数（BMI）为：20", "您的健康体重范围为：116公斤～150公斤。"},
    // A unit after the number is read past; 1.72² = 2.9584: 54.7304 and 71.0016.
    {"HeightWithUnit", "172cm", "70.5", "您的身体质量指数（BMI）为：23.83", "您的健康体重范围为：55公斤～71公斤。"},
};

class BodyReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(BodyReport, IndexAndRangeWithTheirPassagesBold)
{
    const ReportCase &c = GetParam();
    const Report report = reportOf(WorkOutBody(fields("30", c.height, c.weight)));
    // Six CR LFs, one of them after the empty line, give seven lines.
    const QStringList lines = report.text.split("\r\n");
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.first(), c.firstLine);
    EXPECT_EQ(lines.last(), c.lastLine);
    // The first passage runs through the CR of its line; the second stops before the closing "。",
    // which chopped(1) drops.
    EXPECT_EQ(emphasised(report, 0), c.firstLine + "\r");
    EXPECT_EQ(emphasised(report, 1), c.lastLine.chopped(1));
}

INSTANTIATE_TEST_SUITE_P(Examples, BodyReport, ::testing::ValuesIn(kReportCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct CheckCase {
    friend void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *age, *height, *weight;
    QString message; // empty: the report
};

const QString kAge = "请正确填写您的“年龄”！";
const QString kHeight = "请正确填写您的“身高”！";
const QString kWeight = "请正确填写您的“体重”！";

// Each range's edges just inside and just outside: age 18 to 65, height 100 to 250, weight 30 to
// 125. A weight that overflows a double is rejected too.
const CheckCase kCheckCases[] = {
    {"AgeFirstEvenWithEverythingWrong", "17", "abc", "200", kAge},
    {"EmptyAge", "", "170", "65", kAge},
    {"Age17", "17", "170", "65", kAge},
    {"Age18", "18", "170", "65", ""},
    {"Age65", "65", "170", "65", ""},
    {"Age65Point5", "65.5", "170", "65", kAge},
    {"Age66", "66", "170", "65", kAge},
    {"HeightBeforeWeight", "30", "99.9", "10", kHeight},
    {"Height100", "30", "100", "30", ""},
    {"Height250", "30", "250", "125", ""},
    {"Height250Point1", "30", "250.1", "65", kHeight},
    {"HeightWithUnit", "30", "170cm", "65", ""},
    {"HeightLetters", "30", "abc", "65", kHeight},
    {"EmptyWeight", "30", "170", "", kWeight},
    {"Weight29Point9", "30", "170", "29.9", kWeight},
    {"Weight30", "30", "170", "30", ""},
    {"Weight125", "30", "170", "125", ""},
    {"Weight125Point1", "30", "170", "125.1", kWeight},
    {"WeightBeyondAnyNumber", "30", "170", "1e999", kWeight},
};

class BodyCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BodyCheck, FirstFieldOutsideItsRangeIsTheOneMessage)
{
    const CheckCase &c = GetParam();
    const Texts texts = fields(c.age, c.height, c.weight);
    EXPECT_EQ(ValidateBody(texts), c.message);
    const BodyOutcome outcome = WorkOutBody(texts);
    // An empty message means a report; otherwise WorkOutBody must give the same message
    // ValidateBody did.
    if (c.message.isEmpty())
        EXPECT_TRUE(std::holds_alternative<Report>(outcome));
    else
        EXPECT_EQ(outcome, BodyOutcome(c.message));
}

INSTANTIATE_TEST_SUITE_P(Ranges, BodyCheck, ::testing::ValuesIn(kCheckCases),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
