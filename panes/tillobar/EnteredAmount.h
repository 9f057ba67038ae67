#pragma once
// Amounts as the user enters them: the text an entry holds (sign, digits
// and point, as typed), from a paste too, and ADD mode's cents.
#include <QString>
#include <optional>

namespace 财会计算 {

// A pasted number as an entry would hold it typed: "1,234.50" → "1234.50",
// "－１２３" → "-123" (full-width forms are read as their plain ones), blanks
// around it dropped. nullopt for anything else: words, an exponent, digits
// grouped wrongly, or more than maxDigits digits.
std::optional<QString> pastedAmount(QStringView text, int maxDigits);

// ADD mode: an amount typed without a point is in cents, "1234" → "12.34";
// one typed with a point stays as typed.
QString inCents(const QString &typed);

} // namespace 财会计算
