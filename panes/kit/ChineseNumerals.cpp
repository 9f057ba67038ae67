#include "ChineseNumerals.h"

namespace panekit {

namespace {

// The unit closing group g of four places: 万 for odd g, then one 亿 per two.
QStringList groupUnit(int g)
{
    QStringList unit;
    if (g % 2)
        unit << QStringLiteral("万");
    for (int i = 0; i < g / 2; ++i)
        unit << QStringLiteral("亿");
    return unit;
}

} // namespace

QStringList wholeNumerals(QStringView digits, const NumeralStyle &style)
{
    if (digits == u"0")
        return {style.digits[0]};
    QStringList out;
    bool zeroPending = false; // written once, before the next digit that is not zero
    bool groupHasDigit = false;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        const int d = digits[i].digitValue();
        const int fromRight = int(n - 1 - i);
        const int place = fromRight % 4, group = fromRight / 4;
        if (d == 0) {
            zeroPending = true;
        } else {
            if (zeroPending)
                out << style.digits[0];
            zeroPending = false;
            groupHasDigit = true;
            if (!(style.tenAloneAtStart && d == 1 && place == 1 && out.isEmpty()))
                out << style.digits[d];
            if (place)
                out << style.places[place - 1];
        }
        if (place == 0 && groupHasDigit) {
            out << groupUnit(group);
            zeroPending = zeroPending && style.zeroAcrossGroups;
            groupHasDigit = false;
        }
    }
    return out;
}

} // namespace panekit
