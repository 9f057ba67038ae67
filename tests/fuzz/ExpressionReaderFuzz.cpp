// Feeds arbitrary text to the standard calculator's expression reader and to
// its paste, then the same bytes as keys. Broken promises abort with a
// message; the sanitizers catch the rest.
#include "kit/ExactNumber.h"
#include "kit/MandarinReading.h"
#include "quenster/Calculator.h"
#include "Promise.h"

#include <cstdint>

namespace {

using namespace 普通计算;

bool isMessage(const QString &text)
{
    return text == kDivideByZero || text == kInvalidInput || text == kOverflow;
}

// A number as shown reads back as itself.
void checkShown(const panekit::Number &v, const QString &source)
{
    const QString shown = panekit::numberText(v);
    const auto reread = panekit::readNumber(shown);
    check(reread.has_value(), "a shown number reads back", source);
    check(panekit::numberText(*reread) == shown, "a shown number reads back as itself", source);
    check(!panekit::mandarinSyllables(shown).isEmpty(), "a shown number can be read aloud", source);
}

void checkReader(const QString &text)
{
    const auto e = readExpression(text);
    if (!e)
        return;
    int depth = 0;
    for (const Token &t : e->tokens) {
        if (t.kind == Token::Kind::Number)
            checkShown(t.number, text);
        depth += t.kind == Token::Kind::Open ? 1 : t.kind == Token::Kind::Close ? -1 : 0;
        check(depth >= 0 && depth <= kDeepestNesting, "parentheses close only what is open", text);
    }
}

void checkDisplay(const Calculator &calc, const QString &source)
{
    check(!calc.resultLine().isEmpty(), "the lower line always shows something", source);
    check(calc.message().isEmpty() || isMessage(calc.message()), "only known messages", source);
    check(calc.message().isEmpty() == (calc.resultLine() == calc.valueText()), "a message covers the value", source);
    check(calc.history().size() <= size_t(Calculator::kHistorySize), "the history keeps its size", source);
}

void checkCalculator(const QString &text, const std::uint8_t *data, std::size_t size)
{
    Calculator calc;
    const bool taken = calc.paste(text);
    check(taken == calc.message().isEmpty(), "a paste is taken or says why not", text);
    checkDisplay(calc, text);
    // Then the bytes as keys, a few at most: squares overflow within 14.
    constexpr int kKeyCount = int(Key::MemorySubtract) + 1;
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        calc.press(Key(data[i] % kKeyCount));
        checkDisplay(calc, text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkReader(text);
    checkCalculator(text, data, size);
    return 0;
}
