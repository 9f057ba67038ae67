#pragma once
// House affordability: from the cash at hand, the monthly amount for
// repayments, the loan term, the floor area and two percentages, the
// affordable total and unit price and the taxes and fees of buying. Plain
// functions of the panel's field texts and the chosen term's text.
#include "calc/Calculation.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace 购房能力评估计算 {

// Field indexes of Text_House_Value: inputs 0 to 4, outputs 5 to 12.
enum Field : int {
    Cash = 0,            // 万元
    Monthly = 1,         // 元/月
    Area = 2,            // 平方米
    FundRatio = 3,       // %
    DeedTaxRate = 4,     // %
    TotalPrice = 5,
    UnitPrice = 6,
    DeedTax = 7,
    MaintenanceFund = 8,
    DownPayment = 9,
    Insurance = 10,
    LawyerFee = 11,
    RegistrationFee = 12,
};

using calc::Outcome;
using calc::Texts;

// The texts of fields 5 to 12, in that order.
using HouseResults = std::array<QString, 8>;

// cash F (万元), monthly B, periods N, area A, percentages P3 (fund) and P4
// (deed tax); nullopt when N is no whole term of 2 to 30 years. A result
// beyond the double range throws checked::Overflow.
std::optional<HouseResults> ComputeHouseAffordability(double F, double B, double N, double A, double P3, double P4);

// "计算": checks fields 0 to 4 in order, reads the periods from the term
// ("20年(240期)" gives 240) and computes. Writes all eight results or nothing.
Outcome WorkOutHouse(const Texts &texts, QStringView term);

} // namespace 购房能力评估计算
