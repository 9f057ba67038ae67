#pragma once
// The mortgage calculator: from the pane's field texts and list choices to
// both methods' figures and schedules, or to one problem beside one field.
#include "Repayment.h"

#include <QString>
#include <array>
#include <variant>

namespace 房贷计算 {

// The items of the list 贷款类型, in order.
enum class LoanType { Commercial, Fund, Combined }; // 商业贷款, 公积金贷款, 组合贷款
// The items of the list 计算方式, in order.
enum class AmountMode { Total, HouseShare }; // 按贷款总额, 按房价成数
enum class TermUnit { Years, Months };

// The input fields, in the order they stand and are checked.
enum class Field {
    HousePrice,       // 房屋总价
    Share,            // 贷款成数, per cent
    Amount,           // 贷款总额
    CommercialAmount, // 商业贷款总额
    FundAmount,       // 公积金贷款总额
    CommercialRate,   // 商业贷款利率, annual per cent
    FundRate,         // 公积金贷款利率, annual per cent
    Term,             // 贷款年限, years or months
    PrepayAfter,      // 已还期数: the prepayment comes with this month's payment
    PrepayAmount,     // 提前还款额
};
constexpr int kFieldCount = int(Field::PrepayAmount) + 1;

// 贷款成数 go 10 % … 90 % in tens.
constexpr int kShareStep = 10, kLowestShare = 10, kHighestShare = 90;

// What the rate fields hold at first: defaults for the user to change, not
// anybody's current rates.
inline constexpr char16_t kDefaultCommercialRate[] = u"4.9";
inline constexpr char16_t kDefaultFundRate[] = u"3.25";

struct Request {
    LoanType type = LoanType::Commercial;
    AmountMode mode = AmountMode::Total;
    TermUnit unit = TermUnit::Years;
    bool prepay = false;
    PrepayMode prepayMode = PrepayMode::ShortenTerm;
    std::array<QString, kFieldCount> texts;

    const QString &text(Field f) const { return texts[size_t(f)]; }
    QString &text(Field f) { return texts[size_t(f)]; }
};

// The field's caption ("贷款总额"), which messages name it by too.
QString fieldName(Field field);
// The unit shown after the field ("元", "%", "期"); empty for the term.
QString fieldUnit(Field field);

// Whether the field stands on the pane for this loan type and amount mode.
bool isShown(LoanType type, AmountMode mode, Field field);
// Whether the field shows an amount worked out from the house price rather
// than typed: 贷款总额, or 商业贷款总额 of a combined loan.
bool isDerived(LoanType type, AmountMode mode, Field field);

// The worked-out amount of the derived field: house price × share, less the
// provident fund part of a combined loan; nullopt when those do not read.
std::optional<Fen> derivedAmount(const Request &request);

struct Problem {
    Field field;
    QString message;
};

// One method's figures for the whole loan (both parts of a combined loan,
// month by month).
struct MethodResult {
    Fen firstPayment = 0; // 等额本息: the monthly payment; 等额本金: the first month's
    Fen decrease = 0;     // 等额本金: how much less each month pays
    Fen totalInterest = 0;
    Fen totalPayment = 0;
    // With a prepayment:
    Fen prepaid = 0;     // what was prepaid: the amount asked, or all that was owed when it was more
    Fen saved = 0;       // interest saved
    Fen nextPayment = 0; // the payment of the month after it; 0 when it paid the loan off
    int months = 0;      // months of repayment, the prepayment's month included
    QList<Row> rows;     // the schedule, with the prepayment if there is one
};

struct Result {
    MethodResult instalment; // 等额本息
    MethodResult principal;  // 等额本金
    std::optional<Problem> note; // said beside its field; the figures stand
    const MethodResult &of(Method m) const { return m == Method::EqualInstalment ? instalment : principal; }
};

std::variant<Result, Problem> calculate(const Request &request);

// 530727 → "5307.27": two decimals, no grouping, no unit.
QString yuan(Fen amount);

// The schedule's columns: 期数, 月供, 本金, 利息, 剩余本金.
constexpr int kScheduleColumns = 5;
// The column's header ("期数").
QString scheduleHeader(int column);
// What the row holds in the column: the month's number, or an amount as yuan().
QString scheduleCell(const Row &row, int column);

// The schedule as text: the header, then a line a month; fields split by
// `separator`, each line ended by `lineEnd`.
QString scheduleText(const QList<Row> &rows, QStringView separator, QStringView lineEnd);

} // namespace 房贷计算
