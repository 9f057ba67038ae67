#pragma once
// Stock trade calculator: buy and sell costs, total fees, profit or loss and
// the break-even sale price on four markets. Plain functions of the panel's
// field texts and list indexes.
#include "calc/Calculation.h"

#include <QString>

namespace 股票计算 {

// Field indexes of Text_Stock_Value (there are no fields 3 and 4).
enum Field : int {
    BuyPrice = 0,
    Quantity = 1,
    CommissionRate = 2,
    SellPrice = 5,
    BuyCost = 6,
    SellCost = 7,
    TotalFees = 8,
    ProfitLoss = 9,
};

// Items of Combo_计算项目 and Combo_交易对象.
enum Item : int { ItemProfitLoss = 0, ItemBreakEven = 1 };
enum Market : int { ShanghaiA = 0, ShanghaiB = 1, ShenzhenA = 2, ShenzhenB = 3 };

using calc::Outcome;
using calc::Texts;

// "计算": checks the buy price and the quantity, then runs the chosen item's
// routine for the chosen market. Texts written before an arithmetic error stay.
Outcome WorkOutStock(const Texts &texts, int item, int market);

// The currency unit of a market ("元", "美元", "港元"); empty for other indexes.
QString CurrencyOf(int market);

} // namespace 股票计算
