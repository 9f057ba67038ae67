#pragma once
// How field texts become numbers and numbers become field texts. The decimal
// point is always "." and "," groups digits, whatever the user's locale: the
// key filter only ever lets "." through as a point.
#include <QString>
#include <QStringView>
#include <optional>

namespace numtext {

// Lenient leading-number parse: reads as much of a number as the text starts
// with ("12.5元" -> 12.5, "" -> 0, ".5" -> 0.5, "1.2.3" -> 1.2, "1 000" -> 1000,
// "&HFF" -> 255, "&O17" -> 15). Blanks, tabs and line feeds are skipped before
// and inside the number. A value beyond the double range reads as +-infinity,
// which callers treat as an overflow; so does a hex or octal value beyond 64
// bits. A value below it reads as 0.
double leadingNumber(QStringView text);

// Strict numeric test: the whole text, blanks around it allowed, is one number
// (sign, digits, one ".", exponent; "," only between two digits before the
// point, as in "1,000.5"). Empty, blank-only and "." fail; so do "&H" numbers
// and a number beyond the double range (one below it reads as 0).
bool isNumeric(QStringView text);

// Full conversion of a text that passes isNumeric; nullopt otherwise.
std::optional<double> toNumber(QStringView text);

// The whole text is one number, as isNumeric asks, but beyond the double
// range ("1" and 400 zeros, "-1e400"): it fails isNumeric for its size, not
// for being no number, and callers report it as too large.
bool isTooLarge(QStringView text);

// Number to text: 15 significant digits, no trailing zeros, no grouping, plain
// notation for decimal exponents -4..14, else "1E+15" / "1E-05". -0 is "0";
// infinity and NaN, which callers never pass, give "inf" / "nan".
QString toText(double x);

// Whole-number rounding, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);

// Two decimals, an exact half of the double x*100 going to the even
// neighbour: 0.125 -> 0.12, 0.375 -> 0.38, 1917.875 -> 1917.88.
double round2(double x);

// The fixed "0.00" form: the value's 15-significant-digit decimal form,
// rounded half away from zero to two decimals (1.005 -> "1.01", 16.5 -> "16.50").
// No exponent ever: 1.5E+20 is "150000000000000000000.00". A value that rounds
// to zero has no sign.
QString fixed2(double x);

} // namespace numtext
