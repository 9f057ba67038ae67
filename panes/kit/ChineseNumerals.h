#pragma once
// Whole numbers in Chinese numerals, grouped by 万 and 亿: the one walk
// behind a number read aloud and an amount in capital numerals.
#include <QStringList>

namespace panekit {

// How the numerals are written.
struct NumeralStyle {
    QStringView digits; // 零 to 九, one character each
    QStringView places; // the tens, hundreds and thousands of a group (十百千)
    // 十五, not 一十五, when a number starts with its tens.
    bool tenAloneAtStart;
    // Whether zeros closing a group still bring a 零 before the next digit:
    // 壹拾万零柒仟 with them, 十万七千 without.
    bool zeroAcrossGroups;
};

// The numerals of `digits` (no leading zeros, or "0"), one per element:
// 12345 → 一 万 二 千 三 百 四 十 五. Group g of four places is worth 10^(4g)
// and closes with 万 for odd g, then one 亿 per two (10^12 is 一万亿); a run
// of zeros inside the number is one 零; zeros at the end are not written.
QStringList wholeNumerals(QStringView digits, const NumeralStyle &style);

} // namespace panekit
