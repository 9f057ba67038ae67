// Feeds arbitrary field texts and terms to the house calculation, and
// arbitrary numbers straight to ComputeHouseAffordability. Broken promises
// abort with a message; the sanitizers catch the rest.
#include "calc/money/HouseCalc.h"
#include "calc/NumberText.h"
#include "Promise.h"

#include <cstdint>
#include <cstring>

using namespace 购房能力评估计算;

namespace {

// A result is a plain number ("200~500" aside), never "inf" or "nan".
void checkResults(const HouseResults &results, const QString &input)
{
    for (const QString &text : results)
        check(text == u"200~500" || numtext::isNumeric(text), "every result is a number", input);
    check(results.back() == u"200~500", "the registration fee is the fixed range", input);
}

bool isKnownMessage(const QString &message)
{
    const bool aboutAField = (message.startsWith(u"请填写“") || message.startsWith(u"请正确填写“"))
                             && message.endsWith(u'”');
    return message.isEmpty() || aboutAField || message == calc::tooLargeMessage();
}

// Lines 1 to 5 are fields 0 to 4; a sixth line is the term, else one of the
// list's kind, 2 to 30 years, picked by the input's size.
void checkWorkOut(const QString &input, std::size_t size)
{
    const QStringList lines = input.split(u'\n');
    Texts texts;
    for (int field = Cash; field <= RegistrationFee; ++field)
        texts[field] = field <= DeedTaxRate ? lines.value(field) : QStringLiteral("0");
    const int years = 2 + int(size % 29);
    const bool listTerm = lines.size() <= 5;
    const QString term = listTerm ? QStringLiteral("%1年(%2期)").arg(years).arg(12 * years) : lines[5];

    const Outcome out = WorkOutHouse(texts, term);
    check(isKnownMessage(out.message), "one of the panel's messages", input);
    check(out.writes.isEmpty() || out.message.isEmpty(), "a message writes nothing", input);
    check(out.writes.isEmpty() || out.writes.size() == 8, "all eight results or none", input);
    if (listTerm && out.message.isEmpty())
        check(out.writes.size() == 8, "a list term always computes when nothing is said", input);
    HouseResults results;
    for (int i = 0; i < out.writes.size(); ++i) {
        check(out.writes[i].first == TotalPrice + i, "fields 5 to 12 in order", input);
        results[i] = out.writes[i].second;
    }
    if (!out.writes.isEmpty())
        checkResults(results, input);
}

// Six doubles from the first 48 bytes, any bit patterns.
void checkCompute(const std::uint8_t *data, std::size_t size, const QString &input)
{
    double n[6];
    if (size < sizeof n)
        return;
    std::memcpy(n, data, sizeof n);
    try {
        if (const auto results = ComputeHouseAffordability(n[0], n[1], n[2], n[3], n[4], n[5]))
            checkResults(*results, input);
    } catch (const checked::Overflow &) {
    } catch (const checked::DivisionByZero &) { // an area of 0 does not pass the panel's check
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkWorkOut(input, size);
    checkCompute(data, size, input);
    return 0;
}
