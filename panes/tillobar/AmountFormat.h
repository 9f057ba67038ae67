#pragma once
// How the accounting calculator shows and keeps its results: a number of
// decimal places (0, 2, 4, or floating) and a rounding mode.
#include "kit/ExactNumber.h"

#include <optional>

namespace 财会计算 {

struct AmountFormat {
    std::optional<int> places = 2; // nullopt: floating ("F")
    panekit::Rounding rounding = panekit::Rounding::HalfUp;
};

// The choices of the decimal-places selector, in its order: 0, 2, 4, F.
extern const std::optional<int> kPlaceChoices[4];
// The rounding selector's captions, in the order of panekit::Rounding:
// 四舍五入, 进位, 舍去.
extern const QString kRoundingNames[3];

// A result as the calculator keeps using it: rounded to the places by the
// format's mode; floating keeps it exact.
panekit::Number settled(const panekit::Number &v, const AmountFormat &f);

// A result as shown: rounded to the places, every place written, thousands
// separated ("1,234,567.80"); floating shows up to 32 significant digits
// ("3.3333333333333333333333333333333"). From 10^32 on, scientific ("1.5e+40").
QString amountText(const panekit::Number &v, const AmountFormat &f);

// An amount the user entered, on the tape: with the format's places when
// that drops no digit ("12.00"), else every digit it has ("12.345").
QString enteredText(const panekit::Number &v, const AmountFormat &f);

} // namespace 财会计算
