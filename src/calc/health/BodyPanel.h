#pragma once
// The body mass index panel: its tables, given to the panel kit, and its
// procedures, bound to the body mass index logic; the report shows two
// passages bold.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"
#include "calc/health/BodyCalc.h"

namespace 身体质量指数计算 {

// The rules of Text_Body_Value: any typing, no sounds, no select-all; Reset
// empties all three.
FieldRules bodyFieldRules();

class BodyPanel : public CalculatorPanel {
public:
    explicit BodyPanel(const PanelContext &context);

    void bind() override;

    panel::Panel controls;
    FieldArray &fields = controls.fields; // Text_Body_Value
    QRadioButton *const male, *const female; // Option_Body_性别
    QPlainTextEdit *const report;         // RichTextBox_Body_计算结果
    QPushButton *const workOut, *const reset;

    void WorkOutBody();
    void ResetInputs();

private:
    void showReport(const Report &shown);
};

} // namespace 身体质量指数计算
