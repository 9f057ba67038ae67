#pragma once
// 人民币大写: an amount of yuan in the capital numerals of invoices and
// cheques, written by the central bank's rules for amounts on bills.
#include "kit/ExactNumber.h"

#include <QStringList>

namespace 财会计算 {

extern const QString kAmountTooLarge; // "金额过大"

// v rounded half up to fen, in capital numerals: 壹仟肆佰零玖元伍角,
// 陆仟零柒元壹角肆分, 壹拾万零柒仟元零伍角叁分, 壹佰元整, 伍分, 负壹拾元整.
//  - 壹 before 拾 too (壹拾, 壹拾万); 万 and 亿 close their groups;
//  - a zero place or a run of zeros inside the yuan is one 零, a zero 万
//    place included; zeros at the end of the yuan are not written;
//  - 整 after 元 when there are no jiao and fen, nothing after 角 or 分;
//  - 零 after 元 when the 元 place or the 角 is zero and jiao or fen follow;
//  - less than one yuan is jiao and fen alone; zero is 零元整;
//  - 负 before a negative amount.
// kAmountTooLarge from a trillion yuan (10^12) on, either sign.
QString capitalAmount(const panekit::Number &v);

// The recordings that read a capital form aloud, one per character:
// "0.wav" to "9.wav" for 零 to 玖 (they sound as 零 to 九), "十.wav",
// "百.wav", "千.wav" for 拾 佰 仟, "<character>.wav" for 万 亿 元 角 分 整 负;
// kAmountTooLarge is one recording. Empty for any other text.
QStringList capitalSounds(QStringView capital);

} // namespace 财会计算
