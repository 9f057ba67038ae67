#pragma once
// The stock panel: its tables, given to the panel kit, and its procedures,
// bound to the stock calculator's logic.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"

namespace 股票计算 {

// The rules of Text_Stock_Value: which fields are filtered and heard, zeroed
// and reset.
FieldRules stockFieldRules();

class StockPanel : public CalculatorPanel {
public:
    explicit StockPanel(const PanelContext &context);

    void bind() override;
    void load() override { InitStockPanel(); }

    panel::Panel controls;
    FieldArray &fields = controls.fields;                // Text_Stock_Value
    forms::DropDownList *const itemList;                 // Combo_计算项目
    forms::DropDownList *const marketList;               // Combo_交易对象

    void InitStockPanel();
    void ApplyStockItem();
    void ApplyStockCurrency();
    void WorkOutStock(); // 计算; 重置↑ and 归零↓ are the field array's ResetInputs and ZeroOutputs
};

} // namespace 股票计算
