#pragma once
// Numbers read aloud in Mandarin, one recording per syllable.
#include <QStringList>

namespace panekit {

// The syllables of a number as a display shows it ("-12345.67", "1,234.5",
// "1.5e+40"): 负 一 万 二 千 三 百 四 十 五 点 六 七. Places are grouped by
// 万 and 亿 (10^12 is 一万亿); a run of zeros inside the number is one 零,
// zeros at the end of a group of four places are not read; 10 to 19 at the
// start read 十…; decimals are read digit by digit; an exponent reads
// 乘 十 的 [负] … 次方. Empty for a text that is not such a number.
QStringList mandarinSyllables(QStringView shown);

// The recordings that read the number aloud, one per syllable: "0.wav" to
// "9.wav" for 零 to 九, "<syllable>.wav" for the others.
QStringList readingSounds(QStringView shown);

} // namespace panekit
