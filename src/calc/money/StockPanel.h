#pragma once
// The stock panel's widgets, bound to the stock calculator's logic.
#include "entry/NumericFields.h"
#include "forms/DropDownList.h"
#include "forms/Twips.h"

#include <QMap>
#include <QPushButton>

class Voice;
namespace forms { class Label; }

namespace 股票计算 {

class StockPanel {
public:
    // Builds every control of the panel inside the given panel widget
    // (Picture_Stock, which the window places).
    StockPanel(QWidget *panel, Voice &voice);

    // Controls the window's event table binds.
    FieldArray fields;                          // Text_Stock_Value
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
    // Label_Stock_Tips(index), coloured by its index.
    forms::Label *addTip(int index, QStringView text, forms::TwipsRect place, Qt::Alignment align = Qt::AlignLeft);
    void addFields();
    void addLists();
    void addButtons();
    void addDecorations();

    QWidget *panel_;
    QMap<int, forms::Label *> tips_; // Label_Stock_Tips by index
};

} // namespace 股票计算
