#include "DigitGroups.h"

#include "kit/ExactNumber.h"

#include <QRegularExpression>

namespace 普通计算 {

QString withDigitGroups(const QString &line)
{
    // A number as the calculator writes it: digits, decimals, an exponent.
    static const QRegularExpression number(QStringLiteral(R"(\d+(?:\.\d*)?(?:e[+-]\d+)?)"));
    QString grouped;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &m : number.globalMatch(line)) {
        grouped += QStringView(line).sliced(done, m.capturedStart() - done);
        grouped += panekit::grouped(m.captured());
        done = m.capturedEnd();
    }
    grouped += QStringView(line).sliced(done);
    return grouped;
}

} // namespace 普通计算
