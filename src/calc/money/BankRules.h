#pragma once
// Bank deposit interest calculator, the panel's rules: the six deposit kinds
// and what each shows, the rates that belong to a choice, and month lengths.
// Plain functions of list indexes and numbers.
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace 银行利息计算 {

// Field indexes of Text_Bank_Value.
enum Field : int {
    Amount = 0,
    Rate = 1,
    Years = 2,  // the typed term of a flexible deposit
    Months = 3,
    Days = 4,
    Interest = 5,
    Total = 6,
    MonthlyInterest = 7,
    RolloverRate = 8,
};

// Items of Combo_Bank_存款种类.
enum Kind : int {
    Current = 0,       // 活期: between two dates
    Flexible = 1,      // 定活两便: a typed term
    InterestDrawn = 2, // 存本取息: the interest drawn monthly
    LumpSum = 3,       // 整存整取: with a rollover
    Instalment = 4,    // 零存整取
    Call = 5,          // 通知存款
};

inline constexpr QStringView kKindItems[] = {u"活期", u"定活两便", u"存本取息", u"整存整取", u"零存整取", u"通知存款"};

// Items of Combo_Bank_约定转存; item 0 rolls nothing over.
inline constexpr QStringView kRolloverItems[] = {u"不转存", u"半年", u"三个月", u"一年", u"二年", u"三年", u"五年"};
inline constexpr QStringView kNoRollover = kRolloverItems[0];

// An item of a kind's term list and the annual rate it writes into field 1.
struct Term {
    QStringView item;
    QStringView rate;
};

// The second row shows one of three sets of controls in one place.
enum class SecondRow { Dates, TypedTerm, TermList };

// What the panel shows for a deposit kind.
struct KindLayout {
    QStringView rowCaption;       // label 4, the caption of the second row
    SecondRow row;
    std::span<const Term> terms;  // the term list's items, for SecondRow::TermList
    bool monthlyRow;              // label 13, field 7, label 14
    bool rolloverRow;             // label 16, the rollover list, label 17, field 8, label 18
    QStringView rate = {};        // written into field 1 when the kind is chosen; empty: none
};

// A list's number: the leading number of its text, rounded to a whole
// number ("08" reads 8, "" reads 0).
double WholeNumberOf(QStringView text);

// 31, 30, or for February 29 in a leap year and 28 otherwise; 0 for a month
// number outside 1 to 12. Whole numbers as doubles, so any list text's
// reading can be asked.
int DaysInMonth(double year, double month);

// The layout of a kind; nullptr for any other index.
const KindLayout *LayoutOf(int kind);

// The rate of a kind's term list item; none for kinds without a term list
// and for an index outside the kind's list.
std::optional<QString> RateOfTerm(int kind, int term);

// The rate a rollover item writes into field 8; none for "不转存" and for
// an index outside the list.
std::optional<QString> RateOfRollover(int rollover);

// The flexible deposit's rate for a typed term, counted in years of 360 days
// and months of 30; none for a term below zero.
std::optional<QString> RateOfTypedTerm(double years, double months, double days);

} // namespace 银行利息计算
