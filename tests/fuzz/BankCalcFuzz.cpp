// Feeds the bank calculator arbitrary field texts, list texts and kinds.
// Broken promises abort with a message; the sanitizers catch the rest.
#include "calc/money/BankCalc.h"
#include "Promise.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <cstdint>

namespace {

using namespace 银行利息计算;

const QStringList kMessages = {
    "请填写“存款金额”！",         "请填写“存款利率”！",          "“起存日期”未完整填写！",
    "“结束日期”未完整填写！",     "“存款期限”未完整填写！",      "“存款期限”数值不能等于零！",
    "活期计算器仅计算一年以内的利息！", "输入数据太大，无法计算！",
};

// The fields each kind writes, in order.
QList<int> writtenBy(int kind)
{
    if (kind == InterestDrawn)
        return {Interest, Total, MonthlyInterest};
    if (kind >= Current && kind <= Call)
        return {Interest, Total};
    return {};
}

// "-" once, digits, one "." and exactly two digits after it.
bool isFixedForm(const QString &text)
{
    static const QRegularExpression fixed(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    return fixed.match(text).hasMatch();
}

} // namespace

// The input is split at "|": the first byte picks the kind (past 5: none),
// then come fields 0 to 8, the term, the rollover, the six date texts and
// the current year. Missing parts are empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = int(data[0] % 8) - 1;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QStringList parts = input.split(u'|');
    Texts texts;
    for (int field = Amount; field <= RolloverRate; ++field)
        texts[field] = parts.value(field);
    const Choices choices{
        .kind = kind,
        .term = parts.value(9),
        .rollover = parts.value(10),
        .start = {parts.value(11), parts.value(12), parts.value(13)},
        .end = {parts.value(14), parts.value(15), parts.value(16)},
        .currentYear = parts.value(17),
    };

    const Outcome out = WorkOutBank(texts, choices);
    check(out.message.isEmpty() || kMessages.contains(out.message), "a known message", input);
    if (!out.message.isEmpty()) {
        check(out.writes.isEmpty(), "a message writes nothing", input);
        return 0;
    }
    QList<int> written;
    for (const auto &[field, text] : out.writes) {
        written << field;
        check(!text.contains(u"inf") && !text.contains(u"nan"), "no inf or nan in a field", input);
        const bool plain = field == Total && (kind == Current || kind == Flexible);
        check(plain || isFixedForm(text), "fixed form", input);
    }
    check(written == writtenBy(kind), "the kind's fields in order", input);
    return 0;
}
