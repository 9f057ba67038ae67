#include "MandarinReading.h"

#include <QRegularExpression>
#include <algorithm>

namespace panekit {

namespace {

const QString kDigits[] = {
    QStringLiteral("零"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
    QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"),
};

// Places inside a group of four, counted from the right.
const QString kPlaces[] = {QString(), QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千")};

// Group g of four places is worth 10^(4g): 万 for odd g, then one 亿 per two.
QStringList groupUnit(int g)
{
    QStringList unit;
    if (g % 2)
        unit << QStringLiteral("万");
    for (int i = 0; i < g / 2; ++i)
        unit << QStringLiteral("亿");
    return unit;
}

// Digits without leading zeros, or "0".
QStringList integerSyllables(QStringView digits)
{
    if (digits == u"0")
        return {kDigits[0]};
    QStringList out;
    bool zeroPending = false;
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
                out << kDigits[0];
            zeroPending = false;
            groupHasDigit = true;
            if (!(d == 1 && place == 1 && out.isEmpty())) // 十五, not 一十五, at the start
                out << kDigits[d];
            if (place)
                out << kPlaces[place];
        }
        if (place == 0 && groupHasDigit) {
            out << groupUnit(group);
            zeroPending = false; // zeros closing a group are not read
            groupHasDigit = false;
        }
    }
    return out;
}

QString withoutLeadingZeros(QString digits)
{
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.remove(0, zeros);
}

} // namespace

QStringList mandarinSyllables(QStringView shown)
{
    // sign, integer, decimals, exponent sign, exponent
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(-?)([0-9][0-9,]*)(?:\.([0-9]+))?(?:e([+-])([0-9]+))?$)"));
    const QRegularExpressionMatch m = pattern.match(shown);
    if (!m.hasMatch())
        return {};
    QStringList out;
    if (!m.captured(1).isEmpty())
        out << QStringLiteral("负");
    out << integerSyllables(withoutLeadingZeros(m.captured(2).remove(u',')));
    if (m.capturedLength(3)) {
        out << QStringLiteral("点");
        for (QChar c : m.capturedView(3))
            out << kDigits[c.digitValue()];
    }
    if (m.capturedLength(5)) {
        out << QStringLiteral("乘") << QStringLiteral("十") << QStringLiteral("的");
        if (m.captured(4) == u"-")
            out << QStringLiteral("负");
        out << integerSyllables(withoutLeadingZeros(m.captured(5))) << QStringLiteral("次方");
    }
    return out;
}

QStringList readingSounds(QStringView shown)
{
    QStringList files;
    for (const QString &syllable : mandarinSyllables(shown)) {
        const auto *digit = std::find(std::begin(kDigits), std::end(kDigits), syllable);
        files << (digit != std::end(kDigits) ? QString::number(digit - kDigits) : syllable) + QStringLiteral(".wav");
    }
    return files;
}

} // namespace panekit
