#pragma once
// The stock panel's widgets, bound to the stock calculator's logic.
#include "entry/NumericFields.h"
#include "forms/DropDownList.h"

#include <QPushButton>

class Voice;
namespace forms { class Label; }

namespace 股票计算 {

class StockPanel {
public:
    // Builds every control of the panel inside the given panel widget.
    StockPanel(QWidget *panel, Voice &voice);

    // Controls the window's event table binds.
    FieldArray fields;
    forms::DropDownList *itemList = nullptr;   // Combo_计算项目
    forms::DropDownList *marketList = nullptr; // Combo_交易对象
    QPushButton *workOut = nullptr;
    QPushButton *reset = nullptr;
    QPushButton *zero = nullptr;

    void InitStockPanel();
    void ApplyStockItem();
    void ApplyStockCurrency();
    void WorkOutStock();
    void ResetInputs();
    void ZeroOutputs();

private:
    QWidget *panel_;
    QList<forms::Label *> currencyLabels_; // unit labels 9, 14, 20, 21, 22, 23
};

} // namespace 股票计算
