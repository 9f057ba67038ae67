#include "CapitalAmount.h"

#include "kit/ChineseNumerals.h"

#include <algorithm>

namespace 财会计算 {

const QString kAmountTooLarge = QStringLiteral("金额过大");

namespace {

using panekit::Number;

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");

// On bills: 壹 before 拾 too (壹拾万); a zero 万 place brings its 零 (壹拾万零柒仟).
const panekit::NumeralStyle kCapital = {kDigits, u"拾佰仟", false, true};

// capital   recording
const struct {
    QChar capital;
    const char16_t *sound;
} kSpoken[] = {
    {u'拾', u"十"},
    {u'佰', u"百"},
    {u'仟', u"千"},
    {u'万', u"万"},
    {u'亿', u"亿"},
    {u'元', u"元"},
    {u'角', u"角"},
    {u'分', u"分"},
    {u'整', u"整"},
    {u'负', u"负"},
};

// A trillion yuan in fen.
const mpz_class kTooManyFen("100000000000000", 10);

// The yuan, 1 to 999999999999, without 元: 1000000001 → 壹拾亿零壹.
QString yuanText(const QString &digits)
{
    return panekit::wholeNumerals(digits, kCapital).join(QString());
}

} // namespace

// fen = |v| × 100 rounded half up; yuan = fen ÷ 100, jiao and fen its last two digits
QString capitalAmount(const Number &v)
{
    const Number cents = panekit::rounded(v, 2, panekit::Rounding::HalfUp) * 100;
    const mpz_class fen = abs(cents.get_num()); // a whole number now
    if (fen >= kTooManyFen)
        return kAmountTooLarge;
    const mpz_class yuan = fen / 100;
    const int jiao = int(mpz_class(fen / 10 % 10).get_si());
    const int fenDigit = int(mpz_class(fen % 10).get_si());

    QString out = cents < 0 ? QStringLiteral("负") : QString();
    if (yuan > 0)
        out += yuanText(QString::fromStdString(yuan.get_str())) + u'元';
    if (jiao == 0 && fenDigit == 0)
        return yuan > 0 ? out + u'整' : QStringLiteral("零元整");
    if (yuan > 0 && (yuan % 10 == 0 || jiao == 0))
        out += kDigits[0];
    if (jiao)
        out += kDigits[jiao] + u'角';
    if (fenDigit)
        out += kDigits[fenDigit] + u'分';
    return out;
}

QStringList capitalSounds(QStringView capital)
{
    if (capital == kAmountTooLarge)
        return {kAmountTooLarge + QStringLiteral(".wav")};
    QStringList files;
    for (QChar c : capital) {
        const qsizetype digit = kDigits.indexOf(c);
        const auto *spoken = std::find_if(std::begin(kSpoken), std::end(kSpoken),
                                          [c](const auto &s) { return s.capital == c; });
        if (digit >= 0)
            files << QString::number(digit) + QStringLiteral(".wav");
        else if (spoken != std::end(kSpoken))
            files << QString::fromUtf16(spoken->sound) + QStringLiteral(".wav");
        else
            return {};
    }
    return files;
}

} // namespace 财会计算
