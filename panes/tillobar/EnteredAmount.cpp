/*
 * Turns a pasted number into the text an entry holds: it tests the number's shape, reads its
 * value, then retypes it through the kit's typing helpers so the result obeys the same digit limit
 * as keys. inCents reads an ADD mode entry typed without a point as cents.
 */
#include "EnteredAmount.h"

#include "kit/ExactNumber.h"

#include <QRegularExpression>

namespace 财会计算 {

std::optional<QString> pastedAmount(QStringView text, int maxDigits)
{
    QString plain = text.toString().normalized(QString::NormalizationForm_KC).trimmed();
    plain.replace(u'−', u'-'); // the minus sign of the keys and the tape
    // The pattern admits only a sign, digits, commas and one point, and the text must also read as
    // a number, so both tests have to pass.
    static const QRegularExpression kSignDigitsPoint(QStringLiteral(R"(^[+-]?[0-9,]*\.?[0-9]*$)"));
    const std::optional<panekit::Number> value = panekit::readNumber(plain);
    if (!value || !kSignDigitsPoint.match(plain).hasMatch())
        return std::nullopt;
    QString typed;
    for (QChar c : plain) {
        if (c == u'.')
            panekit::typePoint(typed);
        else if (c.isDigit())
            panekit::typeDigit(typed, c, maxDigits);
    }
    if (panekit::typedValue(typed) != abs(*value)) // digits beyond maxDigits were dropped
        return std::nullopt;
    // The loop keeps only digits and the point, so the sign is put back afterwards.
    if (*value < 0)
        panekit::flipSign(typed);
    return typed;
}

QString inCents(const QString &typed)
{
    // A point means the amount is already in whole units: "12.3" stays as typed, while "1234"
    // becomes 1234 ÷ 100 written with two places, 12.34.
    if (typed.contains(u'.'))
        return typed;
    return panekit::fixedText(panekit::typedValue(typed) / 100, 2);
}

} // namespace 财会计算
