/*
 * Writes results under an AmountFormat: settled rounds what is kept, amountText writes the grouped
 * text, and enteredText reuses amountText only when the format's places lose no digit.
 */
#include "AmountFormat.h"

namespace 财会计算 {

using panekit::Number;

// caption places        ADD mode
const PlaceChoice kPlaceChoices[7] = {
    {u"0", 0},
    {u"1", 1},
    {u"2", 2},
    {u"3", 3},
    {u"4", 4},
    {u"F", std::nullopt},
    {u"A", 2,            true},
};
const QString kRoundingNames[3] = {QStringLiteral("四舍五入"), QStringLiteral("进位"), QStringLiteral("舍去")};

namespace {

// Past this the places would make a text too long to show.
const Number kLargestFixed(mpz_class("100000000000000000000000000000000", 10)); // 10^32

} // namespace

Number settled(const Number &v, const AmountFormat &f)
{
    return f.places ? panekit::rounded(v, *f.places, f.rounding) : v;
}

QString amountText(const Number &v, const AmountFormat &f)
{
    // Floating, or too large for fixed places: every digit.
    if (!f.places || abs(v) >= kLargestFixed)
        return panekit::grouped(panekit::numberText(v));
    return panekit::grouped(panekit::fixedText(v, *f.places, f.rounding));
}

QString enteredText(const Number &v, const AmountFormat &f)
{
    // Rounding down changes v only if digits lie past the places: at 2 places 12 fits, 12.345 does
    // not.
    const bool fits = f.places && panekit::rounded(v, *f.places, panekit::Rounding::Down) == v;
    return fits ? amountText(v, f) : panekit::grouped(panekit::numberText(v));
}

} // namespace 财会计算
