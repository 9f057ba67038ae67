#pragma once
// The bank deposit panel: its tables, given to the panel kit, and its
// procedures, bound to the bank calculator's rules and logic.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"
#include "calc/money/BankRules.h"

#include <QStringList>

namespace 银行利息计算 {

// The rules of Text_Bank_Value: which fields are filtered and heard, zeroed
// and reset (the deposit-kind list is the panel's own to reset).
FieldRules bankFieldRules();

// Option_Bank_利率自动修改 and Option_Bank_利率手动修改: whether the rate fields
// are the panel's to write or the user's to type.
enum class RateMode { Automatic, Manual };

class BankPanel : public CalculatorPanel {
public:
    explicit BankPanel(const PanelContext &context);

    void bind() override;
    void load() override { InitBankPanel(); }

    panel::Panel controls;
    FieldArray &fields = controls.fields;     // Text_Bank_Value
    forms::DropDownList *const kindList;      // Combo_Bank_存款种类
    forms::DropDownList *const termList;      // Combo_Bank_期限种类
    forms::DropDownList *const rolloverList;  // Combo_Bank_约定转存
    forms::DropDownList *const startYear, *const startMonth, *const startDay;
    forms::DropDownList *const endYear, *const endMonth, *const endDay;
    QRadioButton *const automaticRate, *const manualRate;

    // Year, month and day ("2010", "08", "05") of the day the panel started;
    // kept for the whole run.
    const QStringList &TodayParts() const { return todayParts_; }
    // How many day-list refills have selected today's day; from 3 on, none does.
    int DaySelectCount() const { return daySelectCount_; }

    void InitBankPanel();
    void ApplyBankKind();
    void ApplyBankTerm();
    void ApplyBankRollover();
    void FillBankDays(forms::DropDownList *yearList, forms::DropDownList *monthList,
                      forms::DropDownList *dayList);
    void SetBankRateMode(RateMode mode);
    void ApplyBankTermRate();
    void WorkOutBank(); // 计算; 归零↓ is the field array's ZeroOutputs
    void ResetInputs(); // 重置↑

private:
    void fillYears(forms::DropDownList *list);
    void fillMonths(forms::DropDownList *list);
    QWidget *firstOfRow(SecondRow row) const;

    // The controls that show and hide together with a kind.
    const QList<QWidget *> dateControls_, termFields_, monthlyRow_, rolloverRow_;
    QStringList todayParts_;
    int daySelectCount_ = 0;
};

} // namespace 银行利息计算
