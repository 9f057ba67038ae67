// Feeds arbitrary text to the number readers and what they read to the
// writers. Broken promises abort with a message; the sanitizers catch the rest.
#include "calc/NumberText.h"
#include "Promise.h"

#include <cmath>
#include <cstdint>

namespace {

// Texts of digits and at most one point are all the key filter lets a user
// type: for them the strict test passes exactly when there is a digit (and the
// value fits in a double: some 309 typed digits do not), and the strict and
// lenient readings agree.
bool isKeyFilterText(const QString &text)
{
    for (QChar c : text)
        if (c != u'.' && (c < u'0' || c > u'9'))
            return false;
    return text.count(u'.') <= 1;
}

void checkKeyFilterText(const QString &text)
{
    const bool hasDigit = text.size() > text.count(u'.');
    const bool fits = std::isfinite(numtext::leadingNumber(text));
    check(numtext::isNumeric(text) == (hasDigit && fits), "key-filter text numeric iff it has a digit", text);
    if (hasDigit && fits)
        check(numtext::toNumber(text) == numtext::leadingNumber(text), "strict and lenient readings agree", text);
}

// The same bytes as a text the key filter could have produced.
QString asKeyFilterText(const std::uint8_t *data, std::size_t size)
{
    static const char keys[] = "0123456789.";
    QString text;
    for (std::size_t i = 0; i < size; ++i) {
        const QChar key = QLatin1Char(keys[data[i] % 11]);
        if (key != u'.' || !text.contains(u'.'))
            text += key;
    }
    return text;
}

void checkReaders(const QString &text)
{
    const double lenient = numtext::leadingNumber(text);
    check(!std::isnan(lenient), "leading number is never NaN", text);
    const auto strict = numtext::toNumber(text);
    check(numtext::isNumeric(text) == strict.has_value(), "isNumeric matches toNumber", text);
    if (!strict)
        return;
    check(std::isfinite(*strict), "a numeric text is finite", text);
    // Grouping commas are the one thing only the strict reading understands.
    if (!text.contains(u','))
        check(*strict == lenient, "numeric text reads the same both ways", text);
}

bool isFixedForm(const QString &text)
{
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    const qsizetype point = text.size() - 3;
    if (point <= start || text[point] != u'.')
        return false;
    for (qsizetype i = start; i < text.size(); ++i)
        if (i != point && (text[i] < u'0' || text[i] > u'9'))
            return false;
    return true;
}

void checkWriters(double value, const QString &source)
{
    const QString text = numtext::toText(value);
    const QString fixed = numtext::fixed2(value);
    check(!text.isEmpty() && !fixed.isEmpty(), "writers give some text", source);
    if (!std::isfinite(value)) {
        check(!numtext::isNumeric(text), "non-finite text is not numeric", source);
        return;
    }
    check(isFixedForm(fixed), "fixed form is -?digits.dd", source);
    // Fifteen digits round a value just below the largest double above it.
    if (std::fabs(value) >= 1.7976931348623e308)
        return;
    const auto reread = numtext::toNumber(text);
    check(reread.has_value(), "number text is numeric", source);
    check(numtext::toText(*reread) == text, "number text reads back to itself", source);
    check(numtext::leadingNumber(text) == *reread, "number text reads the same both ways", source);
    const auto fixedValue = numtext::toNumber(fixed);
    check(fixedValue && std::fabs(*fixedValue - value) <= 0.005 + 1e-14 * std::fabs(value),
          "fixed form is within half a hundredth", source);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkReaders(text);
    if (isKeyFilterText(text))
        checkKeyFilterText(text);
    checkKeyFilterText(asKeyFilterText(data, size));

    const double lenient = numtext::leadingNumber(text);
    for (double value : {lenient, numtext::roundHalfEven(lenient), numtext::round2(lenient),
                         numtext::toNumber(text).value_or(0.0)})
        checkWriters(value, text);
    return 0;
}
