/*
 * Reads a displayed number as Mandarin syllables. A regular expression splits the text into sign,
 * integer part with commas, decimals, exponent sign and exponent. The integer part and the
 * exponent go through wholeNumerals in the kMandarin style, and the decimals are read one digit at
 * a time from kDigits. readingSounds then maps each syllable to a recording file name.
 */
#include "MandarinReading.h"

#include "ChineseNumerals.h"

#include <QRegularExpression>

namespace panekit {

namespace {

// Indexed by digit value: position 0 is 零, position 7 is 七.
constexpr QStringView kDigits = u"零一二三四五六七八九";

// Spoken: 十五 at the start; zeros closing a group are not read (十万七千).
constexpr NumeralStyle kMandarin = {kDigits, u"十百千", true, false};

// At least one character is always left: "007" gives "7", and "000" stops at two zeros and gives
// "0".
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
    // Commas are dropped before conversion, so "1,234" is read as 1234.
    out << wholeNumerals(withoutLeadingZeros(m.captured(2).remove(u',')), kMandarin);
    if (m.capturedLength(3)) {
        out << QStringLiteral("点");
        for (QChar c : m.capturedView(3))
            out << QString(kDigits[c.digitValue()]);
    }
    if (m.capturedLength(5)) {
        // A "+" exponent sign is not read; only "-" adds 负 before the exponent.
        out << QStringLiteral("乘") << QStringLiteral("十") << QStringLiteral("的");
        if (m.captured(4) == u"-")
            out << QStringLiteral("负");
        out << wholeNumerals(withoutLeadingZeros(m.captured(5)), kMandarin) << QStringLiteral("次方");
    }
    return out;
}

QStringList readingSounds(QStringView shown)
{
    QStringList files;
    for (const QString &syllable : mandarinSyllables(shown)) {
        // A one-character digit syllable becomes its number: 七 gives "7.wav", while 万 gives
        // "万.wav".
        const qsizetype digit = syllable.size() == 1 ? kDigits.indexOf(syllable[0]) : -1;
        files << (digit >= 0 ? QString::number(digit) : syllable) + QStringLiteral(".wav");
    }
    return files;
}

} // namespace panekit
