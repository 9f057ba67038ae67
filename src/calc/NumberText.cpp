#include "calc/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace numtext {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Takes a leading "+" or "-" off s; true for "-".
bool takeSign(std::string_view &s)
{
    const bool negative = s.starts_with('-');
    if (negative || s.starts_with('+'))
        s.remove_prefix(1);
    return negative;
}

// Only called once from_chars has found s out of range: a rough decimal
// magnitude (digits before the point plus the exponent) is then far above or
// far below zero, and tells an overflow from an underflow.
bool isOverflow(std::string_view s)
{
    const auto e = std::min(s.find_first_of("eE"), s.size());
    const auto mantissa = s.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_not_of("0.");
    long long magnitude = static_cast<long long>(point) - static_cast<long long>(first);
    if (e < s.size()) {
        auto exponent = s.substr(e + 1);
        const bool negative = takeSign(exponent);
        // Capped far beyond any text's length, so a huge exponent decides
        // alone and the sum cannot overflow; from_chars keeps the cap when
        // the exponent does not even fit.
        constexpr long long kFar = 1LL << 40;
        long long value = kFar;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
        value = std::min(value, kFar);
        magnitude += negative ? -value : value;
    }
    return magnitude > 0;
}

// Reads the longest decimal number that s starts with, correctly rounded;
// +infinity above the double range, 0 below it. `used` gets the length read.
double decimalPrefix(std::string_view s, std::size_t &used)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    used = static_cast<std::size_t>(end - s.data());
    if (ec == std::errc::result_out_of_range)
        return isOverflow(s.substr(0, used)) ? kInfinity : 0.0;
    return ec == std::errc{} ? value : 0.0;
}

// from_chars would also take "inf" and "nan"; a number here starts with a
// digit or the point.
bool startsNumber(std::string_view s)
{
    return !s.empty() && (isDigit(s.front()) || s.front() == '.');
}

// "&H" / "&O" and an unsigned 64-bit hexadecimal or octal integer; more than
// 64 bits reads as an overflow. No digits after the prefix reads as 0.
std::optional<double> radixNumber(std::string_view s)
{
    if (s.size() < 2 || s[0] != '&')
        return std::nullopt;
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : (s[1] == 'O' || s[1] == 'o') ? 8 : 0;
    if (base == 0)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto ec = std::from_chars(s.data() + 2, s.data() + s.size(), value, base).ec;
    return ec == std::errc::result_out_of_range ? kInfinity : static_cast<double>(value);
}

QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Drops grouping commas, which may only stand between two digits of the
// integer part ("1,000"). Commas anywhere else are kept so the parse fails.
std::optional<std::string> withoutGrouping(std::string_view s)
{
    const auto integerEnd = std::min(s.find_first_not_of("0123456789,"), s.size());
    const auto integer = s.substr(0, integerEnd);
    if (integer.starts_with(',') || integer.ends_with(',') || integer.find(",,") != integer.npos)
        return std::nullopt;
    std::string plain(integer);
    std::erase(plain, ',');
    plain += s.substr(integerEnd);
    return plain;
}

// The whole text, blanks around it allowed, as one number: +-infinity beyond
// the double range; nullopt when it is no number.
std::optional<double> wholeNumber(QStringView text)
{
    const QByteArray ascii = trimmedBlanks(text).toLatin1();
    std::string_view s = view(ascii);
    const bool negative = takeSign(s);
    const auto plain = withoutGrouping(s);
    if (!plain || !startsNumber(*plain))
        return std::nullopt;
    std::size_t used = 0;
    const double value = decimalPrefix(*plain, used);
    if (used != plain->size())
        return std::nullopt;
    return negative ? -value : value;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string &digits)
{
    const auto notNine = std::find_if(digits.rbegin(), digits.rend(), [](char c) { return c != '9'; });
    std::fill(digits.rbegin(), notNine, '0');
    if (notNine == digits.rend())
        digits.insert(digits.begin(), '1');
    else
        ++*notNine;
}

// The 15 significant digits of |x| and the decimal exponent of the first one,
// after rounding (so 999999999999999.9 gives "100000000000000", 15).
std::pair<std::string, int> significantDigits(double x)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 14).ptr;
    // text is "d.dddddddddddddde±xx": one digit, the point, fourteen digits
    std::string digits = text[0] + std::string(text + 2, text + 16);
    int exponent = 0;
    std::from_chars(text + 18, end, exponent);
    return {digits, text[17] == '-' ? -exponent : exponent};
}

} // namespace

double leadingNumber(QStringView text)
{
    QString compact = text.toString();
    compact.removeIf(isBlank);
    // The readers work on a Latin-1 copy: anything outside it becomes "?",
    // which stops a reading like any other stray letter.
    const QByteArray ascii = compact.toLatin1();
    std::string_view s = view(ascii);
    if (const auto radix = radixNumber(s))
        return *radix;
    const bool negative = takeSign(s);
    if (!startsNumber(s))
        return 0;
    std::size_t used = 0;
    const double value = decimalPrefix(s, used);
    return negative ? -value : value;
}

std::optional<double> toNumber(QStringView text)
{
    const auto value = wholeNumber(text);
    if (!value || std::isinf(*value))
        return std::nullopt;
    return value;
}

bool isNumeric(QStringView text)
{
    return toNumber(text).has_value();
}

bool isTooLarge(QStringView text)
{
    const auto value = wholeNumber(text);
    return value && std::isinf(*value);
}

QString toText(double x)
{
    // Qt's "g" form already switches to the exponent outside 1E-04..1E+14 for
    // 15 digits, decides that after rounding, and writes at least two exponent
    // digits; -0 comes out as "0".
    return QString::number(x, 'g', 15).replace(u'e', u'E');
}

double roundHalfEven(double x)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(x);
}

double round2(double x)
{
    const double hundredths = x * 100;
    // Beyond about 1E+306 the product overflows; such a value has no
    // hundredths to round anyway.
    return std::isfinite(hundredths) ? roundHalfEven(hundredths) / 100 : x;
}

QString fixed2(double x)
{
    if (!std::isfinite(x))
        return toText(x);
    auto [digits, exponent] = significantDigits(x);
    // Keep the digits down to the hundredths; the first dropped one rounds.
    const int kept = exponent + 3;
    const bool roundUp = kept >= 0 && kept < int(digits.size()) && digits[kept] >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (roundUp)
        incrementDigits(digits);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, '.');
    const bool zero = digits.find_first_not_of("0.") == digits.npos;
    return QString::fromLatin1((x < 0 && !zero ? "-" : "") + digits);
}

} // namespace numtext
