#pragma once
// The character score panel: its tables, given to the panel kit, and its one
// procedure.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"

namespace 人品计算 {

class BearingPanel : public CalculatorPanel {
public:
    explicit BearingPanel(const PanelContext &context);

    void bind() override;

    panel::Panel controls;
    forms::TextField *const name;   // Text_Bearing_Value(0)
    QPlainTextEdit *const result;   // Text_Bearing_Value(1)
    QPushButton *const workOut;

    void WorkOutBearing();
};

} // namespace 人品计算
