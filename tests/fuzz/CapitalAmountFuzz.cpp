// Feeds arbitrary text to the capital-form writer as an amount, the same
// bytes as an amount of their digits (zeros often, where the rules bite),
// and as keys (and pastes) of the accounting calculator, whose amount shown
// gets its capital form too. Every capital form must read back, by a reader of its
// own, as the amount rounded half up to fen.
#include "../panes/CapitalReader.h"
#include "Promise.h"
#include "kit/ExactNumber.h"
#include "tillobar/CapitalAmount.h"
#include "tillobar/DeskCalculator.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace 财会计算;
using panekit::Number;

// A trillion yuan in fen.
const mpz_class kTooManyFen("100000000000000", 10);

void checkCapital(const Number &v)
{
    const QString capital = capitalAmount(v);
    const QString amount = panekit::numberText(v) + QStringLiteral(" → ") + capital;
    const Number cents = panekit::rounded(v, 2, panekit::Rounding::HalfUp) * 100;
    const mpz_class fen = cents.get_num();
    check(cents.get_den() == 1, "fen are whole", amount);
    if (abs(fen) >= kTooManyFen) {
        check(capital == kAmountTooLarge, "a trillion yuan or more is too large", amount);
        return;
    }
    check(capital_reader::readCapital(capital) == std::optional(fen), "the capital form reads back", amount);
    check(!capital.contains(QStringLiteral("零零")), "one 零 for a run of zeros", amount);
    check(capitalSounds(capital).size() == capital.size(), "every character can be read aloud", amount);
}

// Up to 14 digits, mostly zeros, and a sign: an amount in fen.
Number digitAmount(const std::uint8_t *data, std::size_t size)
{
    std::string digits;
    for (std::size_t i = 1; i < size && digits.size() < 14; ++i)
        digits += data[i] < 128 ? '0' : char('0' + data[i] % 10);
    if (digits.empty())
        return Number(0);
    const Number fen(mpz_class(digits, 10));
    return (size && data[0] % 2 ? -fen : fen) / 100;
}

void checkCalculator(const std::uint8_t *data, std::size_t size)
{
    DeskCalculator calc;
    if (size) {
        const PlaceChoice &places = kPlaceChoices[data[0] % std::size(kPlaceChoices)];
        calc.setFormat({places.places, panekit::Rounding(data[0] / 7 % 3), places.addMode});
    }
    constexpr int kKeyCount = int(Key::Correct) + 1;
    for (std::size_t i = 1; i < size && i < 64; ++i) {
        if (data[i] == 0xff) { // now and then a paste of the bytes that follow
            const auto *text = reinterpret_cast<const char *>(data + i + 1);
            calc.paste(QString::fromUtf8(text, qsizetype(std::min<std::size_t>(size - i - 1, 24))));
        } else {
            calc.press(Key(data[i] % kKeyCount));
        }
        check(!calc.resultLine().isEmpty(), "the display always shows something", calc.amountLine());
        checkCapital(calc.amount());
        check(calc.capitalLine() == capitalAmount(calc.amount()), "the capital form is of the amount shown",
              calc.amountLine() + QStringLiteral(" → ") + calc.capitalLine());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto v = panekit::readNumber(text))
        checkCapital(*v);
    checkCapital(digitAmount(data, size));
    checkCalculator(data, size);
    return 0;
}
