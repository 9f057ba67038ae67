/*
 * Writes a Calculation as a kept line and reads one back. keptLineOf adds a tab and the exact
 * value only when the shown result, read back, differs from that value. calculationOf takes the
 * number after the last " = " as the shown result; when a tab part exists, readExact supplies the
 * exact value from it.
 */
#include "HistoryLine.h"

#include <QRegularExpression>

namespace 普通计算 {

namespace {

const QString kEquals = QStringLiteral(" = ");

// "-1/3" as written by mpq_class::get_str, or a number panekit::readNumber reads.
std::optional<panekit::Number> readExact(QStringView text)
{
    // The denominator must hold a nonzero digit, so "1/0" is not read as a fraction and goes to
    // readNumber instead.
    static const QRegularExpression fraction(QStringLiteral(R"(^-?[0-9]+/[0-9]*[1-9][0-9]*$)"));
    if (!fraction.match(text.toString()).hasMatch())
        return panekit::readNumber(text);
    panekit::Number v(text.toString().toStdString());
    v.canonicalize();
    return panekit::inRange(v) ? std::optional(v) : std::nullopt;
}

} // namespace

QString keptLineOf(const Calculation &c)
{
    // This is a round-trip test: "1 + 2 = 3" reads back as exactly 3, so the text alone is kept.
    if (panekit::readNumber(panekit::numberText(c.result)) == c.result)
        return c.text;
    const QString exact = QString::fromStdString(c.result.get_str());
    return c.text + u'\t' + (exact.size() <= kLongestExact ? exact : panekit::numberText(c.result, panekit::kWorkingDigits));
}

std::optional<Calculation> calculationOf(QStringView line)
{
    const QList<QStringView> parts = line.trimmed().split(u'\t');
    // The last " = " is used. A line without one gives -1, and a line starting with one gives 0;
    // both fail.
    const qsizetype equals = parts[0].lastIndexOf(kEquals);
    if (parts.size() > 2 || equals <= 0)
        return std::nullopt;
    const auto shown = panekit::readNumber(parts[0].sliced(equals + kEquals.size()));
    // Without a tab, the shown number is the exact result.
    const auto exact = parts.size() == 2 ? readExact(parts[1]) : shown;
    if (!shown || !exact)
        return std::nullopt;
    return Calculation{parts[0].toString(), *exact};
}

} // namespace 普通计算
