// Feeds arbitrary texts in the car panel's twenty cost items to its "计算".
// Broken promises abort with a message; the sanitizers catch the rest.
#include "calc/money/CarCalc.h"

#include "calc/NumberText.h"
#include "Promise.h"

#include <cstdint>

namespace {

using namespace 购车计算;

// The input split at line feeds: field 0 first, then the cost items; missing
// fields are empty. A first byte below '0' keeps the design texts of the
// items not given, so most runs get past the numeric test.
calc::Texts textsOf(const std::uint8_t *data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool designRest = size > 0 && data[0] < '0';
    const QStringList given = input.split(u'\n');
    calc::Texts texts;
    for (int field = Total; field <= kLastItem; ++field) {
        if (field < given.size())
            texts[field] = given[field];
        else if (designRest && field >= kFirstItem)
            texts[field] = numtext::toText(CarDefaults[field]);
        else
            texts[field] = QString();
    }
    return texts;
}

// The cost items as one text, a line each.
QString inputOf(const calc::Texts &texts)
{
    QStringList lines;
    for (auto [field, text] : texts.asKeyValueRange())
        lines << QStringLiteral("%1: %2").arg(field).arg(text);
    return lines.join(u'\n');
}

bool onlyOutputs(const calc::Outcome &out)
{
    for (const auto &[field, text] : out.writes)
        if (field != Total && field != Surcharge && field != VehicleDamage && field != NonDeductible)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const calc::Texts texts = textsOf(data, size);
    const calc::Outcome out = WorkOutCar(texts);

    check(onlyOutputs(out), "writes only fields 0, 2, 4 and 5", inputOf(texts));
    // Fifteen digits may round a value just below the largest double above it.
    for (const auto &[field, text] : out.writes)
        check(numtext::isNumeric(text) || text.endsWith(u"E+308"), "every written text is a number", inputOf(texts));
    // Either all four results and no message, or a message after fewer writes.
    if (out.message.isEmpty())
        check(out.writes.size() == 4 && out.writes.last().first == Total, "a quiet press writes all four", inputOf(texts));
    else
        check(out.writes.size() < 4, "a message ends the press before the total", inputOf(texts));
    // A missing item is reported before anything is written.
    if (out.message.startsWith(QStringLiteral("请填写")))
        check(out.writes.isEmpty(), "nothing written before a missing item", inputOf(texts));
    return 0;
}
