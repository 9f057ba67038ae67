/*
 * Carries out one press: Run keeps a working copy of the field texts, and each write updates that
 * copy and appends to the Outcome, so later steps read earlier results. trapped runs the steps and
 * turns a DivisionByZero or Overflow into the Outcome's message.
 */
#include "calc/Calculation.h"

#include "calc/NumberText.h"

#include <algorithm>

namespace calc {

QString tooLargeMessage()
{
    return QStringLiteral("输入数据太大，无法计算！");
}

Num Run::read(int field) const
{
    return numtext::leadingNumber(text(field));
}

Num Run::number(int field) const
{
    const QString t = text(field);
    // A too-large text fails toNumber too, so its leading number is infinite and building the Num
    // throws Overflow.
    return numtext::toNumber(t).value_or(numtext::leadingNumber(t));
}

bool Run::numeric(std::initializer_list<int> fields) const
{
    for (int field : fields) {
        // Checked first, because a too-large text also fails isNumeric and would otherwise just
        // give false.
        if (numtext::isTooLarge(text(field)))
            throw checked::Overflow{};
        if (!numtext::isNumeric(text(field)))
            return false;
    }
    return true;
}

bool Run::wrote(std::initializer_list<int> fields) const
{
    return std::ranges::all_of(fields, [this](int f) {
        return std::ranges::any_of(outcome_.writes, [f](const auto &w) { return w.first == f; });
    });
}

void Run::write(int field, Num value)
{
    writeText(field, numtext::toText(value.value()));
}

void Run::writeText(int field, const QString &text)
{
    texts_[field] = text;
    outcome_.writes.append({field, text});
}

Outcome trapped(const Texts &texts, const std::function<void(Run &)> &steps, const Trap &trap)
{
    Run run(texts);
    QString error;
    try {
        steps(run);
        return run.outcome();
    } catch (const checked::DivisionByZero &) {
        error = trap.divisionByZero;
    } catch (const checked::Overflow &) {
        error = tooLargeMessage();
    }
    Outcome ended = trap.keepWrites ? run.outcome() : Outcome{};
    ended.message = error;
    return ended;
}

} // namespace calc
