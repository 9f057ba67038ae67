#pragma once
// Car purchase cost: the purchase surcharge, the insurances, the fees and the
// total. Plain functions of the panel's field texts and list indexes.
#include "calc/Calculation.h"

#include <QString>
#include <QStringView>
#include <array>

namespace 购车计算 {

// Field indexes of Text_Car_Value: the total, then the twenty cost items.
enum Field : int {
    Total = 0,
    Price = 1,
    Surcharge = 2,       // computed from the price
    Liability = 3,       // from its limit list
    VehicleDamage = 4,   // computed from the price
    NonDeductible = 5,   // computed from fields 3 and 4
    Theft = 6,           // from its limit list
    GlassBreakage = 7,   // from its limit list
    OtherInsurance = 8,
    RoadToll = 9,
    VesselUse = 10,
    RoadGuard = 11,
    Photo = 12,
    WarningTriangle = 13,
    Extinguisher = 14,
    PlateFee = 15,
    Registration = 16,
    VesselTax = 17,
    Tray = 18,
    CompulsoryInsurance = 19,
    OtherFees = 20,
};

constexpr int kFirstItem = Price;
constexpr int kLastItem = OtherFees;

// Display names of the cost items, by field index; slot 0 holds nothing.
inline constexpr std::array<QStringView, 21> CarFieldNames = {
    u"",
    u"车辆购置价格", u"车辆购置附加费", u"第三者责任险", u"车辆损失险", u"不计责任免赔险",
    u"全车盗抢险",   u"玻璃单独破碎险", u"其它保险费用", u"养路费",     u"车船使用费",
    u"无人道路看护费", u"照相费",       u"三角牌",       u"灭火器",     u"牌照费用",
    u"上牌费用",     u"车船使用税",     u"托盘费",       u"交强险",     u"其它费用",
};

// What "重置↑" writes into the cost items, by field index; slot 0 holds nothing.
inline constexpr std::array<double, 21> CarDefaults = {
    0,
    100000, 8547, 1430, 1075, 501, 650, 120, 0, 120, 100,
    30,     30,   90,   130,  250, 300, 100, 120, 1050, 0,
};

// The three insurances whose premium follows from a chosen limit.
enum class Cover { Liability, Theft, GlassBreakage };

struct PremiumRow {
    QStringView limit; // the list item
    int liability, theft, glassBreakage;
};

// The limit lists' items and the premium written for each. Theft and glass
// breakage cost 0.65 % and 0.12 % of the limit; the liability premium is a
// fixed amount per limit.
inline constexpr PremiumRow kPremiums[] = {
    // Item            Liability  Theft  Glass breakage
    {u"5万元限额",     1150,      325,   60},
    {u"10万元限额",    1430,      650,   120},
    {u"20万元限额",    1650,      1300,  240},
    {u"50万元限额",    1925,      3250,  600},
    {u"100万元限额",   2035,      6500,  1200},
};

// The item the lists start on: "10万元限额".
constexpr int kDefaultLimit = 1;

using calc::Outcome;
using calc::Texts;

// The premium text of a limit list's item ("1150"); empty when no item (or an
// unknown one) is chosen.
QString PremiumText(Cover cover, int item);

// "计算": every cost item must be a number (the first that is not is named;
// one beyond the double range is too large, not missing); then the
// surcharge, the vehicle damage and the non-deductible cover are worked out,
// and the total of all twenty items. Texts written before an overflow stay.
Outcome WorkOutCar(const Texts &texts);

} // namespace 购车计算
