#pragma once
// Reads a capital form (人民币大写) back to fen, independently of the writer,
// so tests can check that what it wrote means the amount it was given.
// Strict: places fall within a group of four, groups (亿, 万, 元) fall in
// order, a digit is followed by its place, 零 only stands between two
// digits; anything else reads as nullopt.
#include <QString>
#include <gmpxx.h>
#include <optional>

namespace capital_reader {

inline int digitOf(QChar c)
{
    return int(QStringLiteral("零壹贰叁肆伍陆柒捌玖").indexOf(c));
}

inline int placeOf(QChar c)
{
    return c == u'拾' ? 10 : c == u'佰' ? 100 : c == u'仟' ? 1000 : 0;
}

// The yuan: digit-place pairs within groups closed by 亿, 万 or 元.
inline std::optional<mpz_class> readYuan(QStringView text)
{
    mpz_class yuan = 0;
    long group = 0;        // the group of four being read
    int lastPlace = 10000; // places fall within a group
    long lastGroupUnit = 0; // 亿 before 万 before 元
    bool zeroBefore = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int d = digitOf(c);
        if (d == 0) {
            if (zeroBefore || (i == 0))
                return std::nullopt;
            zeroBefore = true;
            continue;
        }
        if (d > 0) {
            const int place = i + 1 < text.size() ? placeOf(text[i + 1]) : 0;
            const int worth = place ? place : 1;
            if (worth >= lastPlace)
                return std::nullopt;
            group += d * worth;
            lastPlace = worth;
            zeroBefore = false;
            if (place)
                ++i;
            continue;
        }
        const long unit = c == u'亿' ? 100000000 : c == u'万' ? 10000 : 0;
        if (!unit || group == 0 || zeroBefore || (lastGroupUnit && unit >= lastGroupUnit))
            return std::nullopt;
        yuan += mpz_class(group) * unit;
        group = 0;
        lastPlace = 10000;
        lastGroupUnit = unit;
    }
    if (zeroBefore)
        return std::nullopt;
    return yuan + group;
}

// The fen of a capital form, or nullopt when it is not well formed.
inline std::optional<mpz_class> readCapital(QStringView text)
{
    const bool negative = text.startsWith(u'负');
    if (negative)
        text = text.mid(1);
    if (text == u"零元整")
        return negative ? std::nullopt : std::optional(mpz_class(0));
    mpz_class fen = 0;
    const qsizetype yuanEnd = text.indexOf(u'元');
    QStringView rest = text;
    if (yuanEnd >= 0) {
        const auto yuan = readYuan(text.left(yuanEnd));
        if (!yuan || *yuan == 0)
            return std::nullopt;
        fen = *yuan * 100;
        rest = text.mid(yuanEnd + 1);
        if (rest == u"整")
            return negative ? -fen : fen;
        if (rest.startsWith(u'零'))
            rest = rest.mid(1);
    }
    // [d角][d分], at least one, digits 壹 to 玖
    bool any = false;
    for (const auto &[unit, worth] : {std::pair(u'角', 10), std::pair(u'分', 1)}) {
        if (rest.size() >= 2 && rest[1] == unit && digitOf(rest[0]) > 0) {
            fen += digitOf(rest[0]) * worth;
            rest = rest.mid(2);
            any = true;
        }
    }
    if (!any || !rest.isEmpty())
        return std::nullopt;
    return negative ? -fen : fen;
}

} // namespace capital_reader
