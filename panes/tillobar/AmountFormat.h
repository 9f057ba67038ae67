#pragma once
// How the accounting calculator shows and keeps its results: a number of
// decimal places (0 to 4, floating, or ADD mode) and a rounding mode.
#include "kit/ExactNumber.h"

#include <optional>

namespace 财会计算 {

struct AmountFormat {
    std::optional<int> places = 2; // nullopt: floating ("F")
    panekit::Rounding rounding = panekit::Rounding::HalfUp;
    // ADD mode ("A"): results at two places, and an amount typed without a
    // point that is added or subtracted is taken in cents (1234 → 12.34).
    bool addMode = false;
};

// A choice of the decimal-places selector.
struct PlaceChoice {
    const char16_t *caption;
    std::optional<int> places;
    bool addMode = false;
};
// In the selector's order: 0, 1, 2, 3, 4, F, A.
extern const PlaceChoice kPlaceChoices[7];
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
