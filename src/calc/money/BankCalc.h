#pragma once
// Bank deposit interest calculator, "计算": the interest of the six deposit
// kinds. A plain function of the panel's field texts, what its lists show and
// the year of the day the panel started.
#include "calc/Calculation.h"
#include "calc/money/BankRules.h"

#include <QString>
#include <QStringView>

namespace 银行利息计算 {

using calc::Outcome;
using calc::Texts;

// A date as the texts of its year, month and day lists; an empty text is a
// list without a selected item.
struct DateTexts {
    QString year = {}, month = {}, day = {};
};

// What the panel's lists show.
struct Choices {
    int kind = -1;                  // index in Combo_Bank_存款种类
    QString term = {};              // text of Combo_Bank_期限种类
    QString rollover = {};          // text of Combo_Bank_约定转存
    DateTexts start = {}, end = {}; // the demand deposit's dates
    QString currentYear = {};       // the year of the day the panel started, "2010"
};

// The length of a term list's or rollover list's item in years; a call
// deposit's days count 360 to the year. 0 for any other text.
double TermYears(QStringView text);

// "计算": checks the inputs in order and stops at the first failure with its
// message; otherwise writes the kind's interest, total and (存本取息) monthly
// interest. An interest or total beyond the double range writes nothing and
// says so.
Outcome WorkOutBank(const Texts &texts, const Choices &choices);

} // namespace 银行利息计算
