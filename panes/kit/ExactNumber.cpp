#include "ExactNumber.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <mpfr.h>

namespace panekit {

const QString kDivideByZero = QStringLiteral("除数不能为零");
const QString kOverflow = QStringLiteral("溢出");

namespace {

// 10^-9999 is about 2^-33216.
constexpr long kSafeRangeBits = 33000;
// Past 2^±kBeyondRangeBits a value is out of range by far.
constexpr long kBeyondRangeBits = 33300;
// The most bits a whole power's exact numerator or denominator may take to
// build; an in-range integer power of an integer needs at most about twice
// the range's bits. Beyond, MPFR computes it.
constexpr unsigned long kExactPowerBits = 2 * kBeyondRangeBits;
// Bits of a root before it is rounded to kWorkingDigits decimals: 100 digits
// need 333 bits; the rest are guard bits.
constexpr mpfr_prec_t kRootBits = 360;
// Plain text for values from 10^kSmallestPlainExponent on.
constexpr long kSmallestPlainExponent = -8;

mpz_class pow10(unsigned long n)
{
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, n);
    return r;
}

// sign(a - 10^e) for a > 0, without building a rational.
int comparePow10(const Number &a, long e)
{
    return e >= 0 ? cmp(a.get_num(), a.get_den() * pow10(e)) : cmp(a.get_num() * pow10(-e), a.get_den());
}

// floor(log10 a) for a > 0. The digit counts of numerator and denominator
// guess it to within two.
long decimalExponent(const Number &a)
{
    long e = long(mpz_sizeinbase(a.get_num_mpz_t(), 10)) - long(mpz_sizeinbase(a.get_den_mpz_t(), 10));
    while (comparePow10(a, e) < 0)
        --e;
    while (comparePow10(a, e + 1) >= 0)
        ++e;
    return e;
}

// n ÷ d rounded to an integer, for d > 0.
mpz_class divideRounded(const mpz_class &n, const mpz_class &d, Rounding mode)
{
    mpz_class q, r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    if (r == 0 || mode == Rounding::Down)
        return q;
    const int away = sgn(n);
    if (mode == Rounding::Up)
        return q + away;
    return 2 * abs(r) >= d ? q + away : q; // HalfUp
}

// v × 10^shift, rounded to an integer.
mpz_class scaledInteger(const Number &v, long shift, Rounding mode)
{
    if (shift >= 0)
        return divideRounded(v.get_num() * pow10(shift), v.get_den(), mode);
    return divideRounded(v.get_num(), v.get_den() * pow10(-shift), mode);
}

// n × 10^-shift.
Number unscaled(const mpz_class &n, long shift)
{
    Number r = shift >= 0 ? Number(n, pow10(shift)) : Number(n * pow10(-shift));
    r.canonicalize();
    return r;
}

// v rounded half away from zero to `digits` significant digits.
Number significant(const Number &v, int digits)
{
    if (v == 0)
        return v;
    const long shift = digits - 1 - decimalExponent(abs(v));
    return unscaled(scaledInteger(v, shift, Rounding::HalfUp), shift);
}

// log2 |v| for v != 0, to a double's precision.
double log2Abs(const Number &v)
{
    long numExponent = 0, denExponent = 0;
    const double num = mpz_get_d_2exp(&numExponent, v.get_num_mpz_t());
    const double den = mpz_get_d_2exp(&denExponent, v.get_den_mpz_t());
    return std::log2(std::abs(num)) - std::log2(den) + double(numExponent - denExponent);
}

// x^n = num^|n| / den^|n| (inverted for n < 0), when both stay within
// kExactPowerBits; nullopt when they would not.
std::optional<Number> exactPower(const Number &x, const mpz_class &n)
{
    const size_t bits = std::max(mpz_sizeinbase(x.get_num_mpz_t(), 2), mpz_sizeinbase(x.get_den_mpz_t(), 2));
    if (!n.fits_slong_p() || mpz_class(abs(n)) > kExactPowerBits / bits)
        return std::nullopt;
    const unsigned long e = mpz_class(abs(n)).get_ui();
    mpz_class num, den;
    mpz_pow_ui(num.get_mpz_t(), x.get_num_mpz_t(), e);
    mpz_pow_ui(den.get_mpz_t(), x.get_den_mpz_t(), e);
    Number r = n >= 0 ? Number(num, den) : Number(den, num);
    r.canonicalize(); // a negative numerator inverted is a negative denominator
    return r;
}

// x^y = e^(y ln x) from MPFR, rounded to kWorkingDigits significant digits.
// The exponent's whole part gets bits of its own, so that a large y loses
// nothing of the result's precision. Failure kOverflow past the range, told
// by the binary exponent before a rational is built.
Number mpfrPower(const Number &x, const Number &y)
{
    const mpz_class whole = abs(y.get_num()) / y.get_den();
    const mpfr_prec_t bits = kRootBits + 64 + mpfr_prec_t(mpz_sizeinbase(whole.get_mpz_t(), 2));
    mpfr_t base, exponent, r;
    mpfr_inits2(bits, base, exponent, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_q(base, x.get_mpq_t(), MPFR_RNDN);
    mpfr_set_q(exponent, y.get_mpq_t(), MPFR_RNDN);
    mpfr_pow(r, base, exponent, MPFR_RNDN);
    const bool inside = mpfr_regular_p(r) && std::abs(long(mpfr_get_exp(r))) <= kBeyondRangeBits;
    Number q;
    if (inside)
        mpfr_get_q(q.get_mpq_t(), r);
    mpfr_clears(base, exponent, r, static_cast<mpfr_ptr>(nullptr));
    if (!inside)
        throw Failure{kOverflow};
    return significant(q, kWorkingDigits);
}

QString withoutLeadingZeros(QString digits)
{
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.remove(0, zeros);
}

// "1234.5" → "1,234.5" for an unsigned number text; only the leading digits
// are grouped, so "1e+40" stays as it is.
QString groupedDigits(const QString &unsigned_)
{
    qsizetype integerDigits = 0;
    while (integerDigits < unsigned_.size() && unsigned_[integerDigits].isDigit())
        ++integerDigits;
    QString text = unsigned_;
    for (qsizetype at = integerDigits - 3; at > 0; at -= 3)
        text.insert(at, u',');
    return text;
}

int digitCount(const QString &typed)
{
    return int(std::count_if(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); }));
}

} // namespace

std::optional<Number> readNumber(QStringView text)
{
    // sign, integer digits (plain or grouped), fraction digits, exponent
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*([+-]?)([0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?)([0-9]+))?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString integer = m.captured(2).remove(u',');
    const QString fraction = m.captured(3);
    if (integer.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    const QString digits = withoutLeadingZeros(integer + fraction);
    if (digits.isEmpty())
        return Number(0);

    // Exponents too long to read are out of range for any mantissa.
    const QString exponentDigits = withoutLeadingZeros(m.captured(5));
    if (exponentDigits.size() > 6)
        return std::nullopt;
    const long exponent = (m.captured(4) == u"-" ? -1 : 1) * exponentDigits.toLong();
    const long shift = exponent - long(fraction.size());
    // The value lies in [10^(n-1+shift), 10^(n+shift)) for n significant digits.
    const long magnitude = long(digits.size()) - 1 + shift;
    if (magnitude < -kRangeExponent || magnitude > kRangeExponent)
        return std::nullopt;
    mpz_class mantissa(digits.toStdString(), 10);
    if (m.captured(1) == u"-")
        mantissa = -mantissa;
    return unscaled(mantissa, -shift);
}

QString numberText(const Number &v, int digits)
{
    if (v == 0)
        return QStringLiteral("0");
    long e = decimalExponent(abs(v));
    mpz_class n = abs(scaledInteger(v, digits - 1 - e, Rounding::HalfUp));
    if (n == pow10(digits)) { // 9.99… rounded up to 10.0…
        n /= 10;
        ++e;
    }
    QString d = QString::fromStdString(n.get_str());
    while (d.size() > 1 && d.endsWith(u'0'))
        d.chop(1);

    QString text = v < 0 ? QStringLiteral("-") : QString();
    if (e >= digits || e < kSmallestPlainExponent) {
        text += d.left(1);
        if (d.size() > 1)
            text += u'.' + d.mid(1);
        return text + (e < 0 ? QStringLiteral("e-") : QStringLiteral("e+")) + QString::number(std::abs(e));
    }
    if (e < 0)
        return text + QStringLiteral("0.") + QString(-e - 1, u'0') + d;
    if (d.size() <= e + 1)
        return text + d + QString(e + 1 - d.size(), u'0');
    return text + d.left(e + 1) + u'.' + d.mid(e + 1);
}

Number rounded(const Number &v, int places, Rounding mode)
{
    return unscaled(scaledInteger(v, places, mode), places);
}

QString fixedText(const Number &v, int places, Rounding mode)
{
    const mpz_class n = scaledInteger(v, places, mode);
    QString digits = QString::fromStdString(mpz_class(abs(n)).get_str());
    if (digits.size() <= places)
        digits.prepend(QString(places + 1 - digits.size(), u'0'));
    if (places > 0)
        digits.insert(digits.size() - places, u'.');
    return n < 0 ? u'-' + digits : digits;
}

QString grouped(const QString &plain)
{
    return plain.startsWith(u'-') ? u'-' + groupedDigits(plain.mid(1)) : groupedDigits(plain);
}

std::optional<Number> squareRoot(const Number &v)
{
    if (v < 0)
        return std::nullopt;
    if (mpz_perfect_square_p(v.get_num_mpz_t()) && mpz_perfect_square_p(v.get_den_mpz_t()))
        return Number(sqrt(v.get_num()), sqrt(v.get_den()));
    mpfr_t root;
    mpfr_init2(root, kRootBits);
    mpfr_set_q(root, v.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    Number r;
    mpfr_get_q(r.get_mpq_t(), root);
    mpfr_clear(root);
    return significant(r, kWorkingDigits);
}

std::optional<Number> power(const Number &x, const Number &y)
{
    const bool whole = y.get_den() == 1;
    if (x < 0 && !whole)
        return std::nullopt;
    if (x == 0) {
        if (y < 0)
            throw Failure{kDivideByZero};
        return Number(y == 0 ? 1 : 0);
    }
    if (abs(x) == 1)
        return whole && mpz_odd_p(y.get_num_mpz_t()) ? x : Number(1);
    // log2 |x^y| = y log2 |x|. Not a number (y too large for a double, x
    // too near 1 for its logarithm to show) leaves it to MPFR.
    const double bits = y.get_d() * log2Abs(x);
    if (std::abs(bits) > double(kBeyondRangeBits))
        throw Failure{kOverflow};
    if (whole)
        if (const std::optional<Number> exact = exactPower(x, y.get_num()))
            return checked(*exact);
    return checked(mpfrPower(x, y));
}

bool inRange(const Number &v)
{
    if (v == 0)
        return true;
    // log2 |v| is within one of the difference of the bit lengths.
    const long bits = long(mpz_sizeinbase(v.get_num_mpz_t(), 2)) - long(mpz_sizeinbase(v.get_den_mpz_t(), 2));
    if (bits > -kSafeRangeBits && bits < kSafeRangeBits)
        return true;
    const long e = decimalExponent(abs(v));
    return e >= -kRangeExponent && e <= kRangeExponent;
}

Number tamed(const Number &v)
{
    if (mpz_sizeinbase(v.get_den_mpz_t(), 2) <= kMaxDenominatorBits)
        return v;
    return significant(v, kWorkingDigits);
}

Number typedValue(const QString &typed)
{
    return digitCount(typed) ? readNumber(typed).value_or(Number(0)) : Number(0);
}

void typePoint(QString &typed)
{
    if (!typed.contains(u'.'))
        typed += digitCount(typed) ? QStringLiteral(".") : QStringLiteral("0.");
}

void typeDigit(QString &typed, QChar digit, int maxDigits)
{
    if (digitCount(typed) >= maxDigits)
        return;
    if (typed == u"0" || typed == u"-0")
        typed.chop(1);
    typed += digit;
}

void eraseLast(QString &typed)
{
    typed.chop(1);
    if (typed == u"-")
        typed.clear();
}

void flipSign(QString &typed)
{
    if (!typed.isEmpty())
        typed = typed.startsWith(u'-') ? typed.mid(1) : u'-' + typed;
}

QString symbolOf(Operator op)
{
    switch (op) {
    case Operator::Add: return QStringLiteral("+");
    case Operator::Subtract: return QStringLiteral("−");
    case Operator::Multiply: return QStringLiteral("×");
    case Operator::Divide: return QStringLiteral("÷");
    }
    return {};
}

Number checked(const Number &v)
{
    if (!inRange(v))
        throw Failure{kOverflow};
    return tamed(v);
}

Number apply(const Number &a, Operator op, const Number &b)
{
    switch (op) {
    case Operator::Add: return checked(a + b);
    case Operator::Subtract: return checked(a - b);
    case Operator::Multiply: return checked(a * b);
    case Operator::Divide:
        if (b == 0)
            throw Failure{kDivideByZero};
        return checked(a / b);
    }
    return a;
}

} // namespace panekit
