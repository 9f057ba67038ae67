#include "calc/health/BodyCalc.h"

#include "calc/NumberText.h"

#include <QStringList>

namespace 身体质量指数计算 {
namespace {

struct Range {
    Field field;
    double from, to; // both ends included
    QStringView message;
};

// Checked in this order; the first field outside its range is reported.
constexpr Range kRanges[] = {
    // Field    From  To    Message
    {Age,       18,   65,   u"请正确填写您的“年龄”！"},
    {Height,    100,  250,  u"请正确填写您的“身高”！"},
    {Weight,    30,   125,  u"请正确填写您的“体重”！"},
};

constexpr QStringView kIndexLabel = u"您的身体质量指数（BMI）为：";
constexpr QStringView kFirstNote = u"身体质量指数(BMI)：评估体重与身高比例的常用工具，适用范围：18至65岁的人士。";
constexpr QStringView kSecondNote = u"儿童、发育中的青少年、孕妇、乳母、老人及身型健硕的运动员除外。";
constexpr QStringView kRangeLabel = u"您的健康体重范围为：";
constexpr QStringView kRangeSeparator = u"公斤～";
constexpr QStringView kRangeEnd = u"公斤。";

// A cell of the class table and the blanks before it.
struct Cell {
    int blanks;
    QStringView text;
};

// The same for everybody: the report does not place the user's index in it.
constexpr Cell kClassRanges[] = {{0, u"BMI指数"}, {10, u"<18.5"}, {10, u"18.5-24"}, {10, u"24-28"}, {10, u">28"}};
constexpr Cell kClassNames[] = {{0, u"对应分类"}, {9, u"轻体重"}, {9, u"健康体重"}, {9, u"超重"}, {11, u"肥胖"}};

template <size_t N>
QString row(const Cell (&cells)[N])
{
    QString line;
    for (const Cell &cell : cells)
        line += QString(cell.blanks, u' ') + cell.text.toString();
    return line;
}

// An empty or unreadable text reads 0, "170cm" reads 170.
double read(const Texts &texts, Field field)
{
    return numtext::leadingNumber(texts.value(field));
}

// Line 1 and the line break after it: from the start to p + n, where p is
// where the index text first stands (counted from 1) and n its length.
Span indexLine(const QString &report, const QString &bmi)
{
    const qsizetype p = report.indexOf(bmi) + 1;
    return {0, p + bmi.size()};
}

// Line 7 from its label to the last "公斤": from q − 1 for a length of
// r + k − q − 1, where q is where the label stands, r where the upper limit
// followed by "公斤。" stands (both counted from 1) and k the length of that.
Span rangeLine(const QString &report, const QString &upper)
{
    const QString ending = upper + kRangeEnd.toString();
    const qsizetype q = report.indexOf(kRangeLabel) + 1;
    const qsizetype r = report.indexOf(ending) + 1;
    return {q - 1, r + ending.size() - q - 1};
}

} // namespace

QString ValidateBody(const Texts &texts)
{
    for (const Range &range : kRanges) {
        const double value = read(texts, range.field);
        if (!(value >= range.from && value <= range.to))
            return range.message.toString();
    }
    return {};
}

// h = height ÷ 100 (metres); BMI = weight ÷ h², to two decimals; the healthy
// weight runs from h² × 18.5 to h² × 24, each to a whole kilogram. Halves go
// to the even neighbour.
BodyOutcome WorkOutBody(const Texts &texts)
{
    if (QString message = ValidateBody(texts); !message.isEmpty())
        return message;
    const double h = read(texts, Height) / 100;
    const double w = read(texts, Weight);
    const QString bmi = numtext::toText(numtext::round2(w / (h * h)));
    const QString lower = numtext::toText(numtext::roundHalfEven(h * h * 18.5));
    const QString upper = numtext::toText(numtext::roundHalfEven(h * h * 24));

    const QString report = QStringList{
        kIndexLabel.toString() + bmi,
        kFirstNote.toString(),
        kSecondNote.toString(),
        row(kClassRanges),
        row(kClassNames),
        QString(),
        kRangeLabel.toString() + lower + kRangeSeparator.toString() + upper + kRangeEnd.toString(),
    }.join(u"\r\n");
    return Report{report, {indexLine(report, bmi), rangeLine(report, upper)}};
}

} // namespace 身体质量指数计算
