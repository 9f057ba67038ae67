#include "calc/money/CarCalc.h"

#include "calc/NumberText.h"

#include <iterator>

namespace 购车计算 {
namespace {

using calc::Num;
using calc::Run;
using numtext::round2;

// The first cost item, in index order, whose text is not a number: named in
// the message, and nothing is written. A number too large to add up is no
// missing item: it ends the press as an overflow, also before any write.
bool allItemsNumeric(Run &run)
{
    for (int field = kFirstItem; field <= kLastItem; ++field) {
        if (!run.numeric({field})) {
            run.say(QStringLiteral("请填写：“%1”").arg(CarFieldNames[field]));
            return false;
        }
    }
    return true;
}

// Field 2 = price ÷ 11.7, rounded. Every item has passed the numeric test by
// now, so each step reads whole texts: a grouped "100,000" is a price of
// 100000 in the fees as in the total.
void WorkOutSurcharge(Run &run)
{
    run.write(Surcharge, round2((run.number(Price) / 11.7).value()));
}

// Field 4 = price × 0.9 ÷ 100 + 175, rounded.
void WorkOutVehicleDamage(Run &run)
{
    run.write(VehicleDamage, round2((run.number(Price) * 0.9 / 100 + 175).value()));
}

// Field 5 = (field 3 + field 4) × 0.2, rounded, from the field 4 just written.
void WorkOutNonDeductible(Run &run)
{
    run.write(NonDeductible, round2(((run.number(Liability) + run.number(VehicleDamage)) * 0.2).value()));
}

// Field 0 = field 1 + field 2 + … + field 20, rounded: the price is part of it.
void WorkOutTotal(Run &run)
{
    Num total = 0;
    for (int field = kFirstItem; field <= kLastItem; ++field)
        total = total + run.number(field);
    run.write(Total, round2(total.value()));
}

// The premium table's column of each cover, in the order of Cover.
constexpr int PremiumRow::*kColumns[] = {&PremiumRow::liability, &PremiumRow::theft, &PremiumRow::glassBreakage};

} // namespace

QString PremiumText(Cover cover, int item)
{
    if (item < 0 || item >= std::ssize(kPremiums))
        return {};
    return QString::number(kPremiums[item].*kColumns[static_cast<int>(cover)]);
}

Outcome WorkOutCar(const Texts &texts)
{
    return calc::trapped(texts, [](Run &run) {
        if (!allItemsNumeric(run))
            return;
        WorkOutSurcharge(run);
        WorkOutVehicleDamage(run);
        WorkOutNonDeductible(run);
        WorkOutTotal(run);
    }, {});
}

} // namespace 购车计算
