// Feeds arbitrary texts to the body mass index and name score computations.
// Broken promises abort with a message; the sanitizers catch the rest.
#include "calc/health/BearingCalc.h"
#include "calc/health/BodyCalc.h"
#include "Promise.h"

#include <cstdint>

namespace {

// Any name: a score from 0 to 99 on the first line, the name as typed in the result.
void checkName(const QString &name)
{
    const QString score = 人品计算::BearingScoreText(name);
    const QStringList lines = score.split(QStringLiteral("\r\n"));
    check(lines.size() == 3 && lines[0].startsWith(QStringLiteral("人品评分: ")), "score line and verdict line", name);
    bool ok = false;
    const int value = lines[0].mid(6).toInt(&ok);
    check(ok && value >= 0 && value <= 99, "score from 0 to 99", name);
    const calc::Outcome out = 人品计算::WorkOutBearing(name);
    if (name.isEmpty())
        return check(out.writes.isEmpty() && !out.message.isEmpty(), "empty name refused", name);
    check(out.writes.size() == 1 && out.writes[0].second.startsWith(QStringLiteral("\r\n姓名：") + name + "\r\n"),
          "name kept as typed", name);
}

// Any three field texts: one message, or seven lines with both passages
// inside the report and on the lines they emphasise.
void checkBody(const QStringList &texts)
{
    using namespace 身体质量指数计算;
    const BodyOutcome outcome = WorkOutBody({{Age, texts[0]}, {Height, texts[1]}, {Weight, texts[2]}});
    const QString all = texts.join(u'|');
    if (const auto *message = std::get_if<QString>(&outcome))
        return check(*message == ValidateBody({{Age, texts[0]}, {Height, texts[1]}, {Weight, texts[2]}}),
                     "the message is the validation's", all);
    const Report &report = std::get<Report>(outcome);
    const QStringList lines = report.text.split(QStringLiteral("\r\n"));
    check(lines.size() == 7, "seven lines", all);
    const auto passage = [&report](int i) { return report.text.mid(report.bold[i].start, report.bold[i].length); };
    check(passage(0) == lines[0] + u'\r', "line 1 and its CR emphasised", all);
    check(passage(1) == lines[6].chopped(1), "line 7 but its last character emphasised", all);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkName(text);
    checkName(text.left(4));
    QStringList fields = text.split(u'|');
    fields.resize(3);
    checkBody(fields);
    return 0;
}
