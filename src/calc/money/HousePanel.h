#pragma once
// The house panel: its tables, given to the panel kit, and its procedures,
// bound to the house affordability logic.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"

namespace 购房能力评估计算 {

// The rules of Text_House_Value: which fields are filtered and heard, zeroed
// and reset; every field selects its text on each mouse click.
FieldRules houseFieldRules();

class HousePanel : public CalculatorPanel {
public:
    explicit HousePanel(const PanelContext &context);

    void bind() override;
    void load() override { InitHousePanel(); }

    panel::Panel controls;
    FieldArray &fields = controls.fields; // Text_House_Value
    forms::DropDownList *const termList;  // Combo_您期望偿还贷款的年限

    void InitHousePanel();
    void WorkOutHouse(); // 计算; 重置↑ and 归零↓ are the field array's ResetInputs and ZeroOutputs
};

} // namespace 购房能力评估计算
