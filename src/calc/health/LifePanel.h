#pragma once
// The life panel: forty questions on four pages, the sex and birth data on a
// fifth, and the date of death with a countdown that Timer_Life rewrites
// every second while a result is live, whatever tab is in front.
#include "calc/CalculatorPanel.h"
#include "calc/PanelTables.h"
#include "calc/health/LifeCalc.h"
#include "forms/PictureBox.h"

#include <QCheckBox>
#include <array>

class QTimer;

namespace 寿命计算 {

constexpr int kPageCount = 5;
constexpr int kPersonalPage = 4;

class LifePanel : public CalculatorPanel {
public:
    explicit LifePanel(const PanelContext &context);

    void bind() override;
    void load() override { InitLifePanel(); }

    const std::array<forms::PictureBox *, kPageCount> pages; // Picture_Life_Page
    const std::array<QCheckBox *, kQuestionCount> questions; // Check_Life_Questions
    panel::Panel personal;                                   // page 4's controls
    panel::Panel controls;                                   // title, prompt, lines, buttons
    forms::DropDownList *const yearList;                     // Combo_Life_出生年月_年
    forms::DropDownList *const monthList;                    // Combo_Life_出生年月_月
    QRadioButton *const man, *const woman;                   // Option_Life_性别选择
    QPushButton *const lastPage, *const nextPage;
    QTimer &timerLife;                                       // Timer_Life

    // The expected age at death, set by "完成" and read by every tick.
    double LifeExpectancy = 0;

    void InitLifePanel();
    void LifeNextPage();
    void LifeLastPage();
    void FinishLifeTest();
    void ResetLifeTest();
    void ShowLifeCountdown();
    void ShowLifePrompt();

private:
    int visiblePage() const;
    void turnTo(int page);
    void selectStartBirth();
    void setPersonalDataEnabled(bool enabled);
    void setResultShown(bool shown);
};

} // namespace 寿命计算
