#pragma once
// The car panel: its tables, given to the panel kit, and its procedures,
// bound to the car calculator's logic.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"
#include "calc/money/CarCalc.h"

namespace 购车计算 {

// The rules of Text_Car_Value: which fields are filtered and heard, zeroed
// and reset.
FieldRules carFieldRules();

class CarPanel : public CalculatorPanel {
public:
    explicit CarPanel(const PanelContext &context);

    void bind() override;
    void load() override { InitCarPanel(); }

    panel::Panel controls;
    FieldArray &fields = controls.fields;              // Text_Car_Value
    forms::DropDownList *const liabilityList;          // Combo_Car_第三者责任险
    forms::DropDownList *const theftList;              // Combo_Car_全车盗抢险
    forms::DropDownList *const glassList;              // Combo_Car_玻璃单独破碎险

    void InitCarPanel();
    void SetLiabilityPremium();
    void SetTheftPremium();
    void SetGlassPremium();
    void WorkOutCar(); // 计算; 重置↑ and 归零↓ are the field array's ResetInputs and ZeroOutputs

private:
    // The field ← the premium of the list's chosen limit; nothing without one.
    void setPremium(Cover cover, const forms::DropDownList *list, int field);
};

} // namespace 购车计算
