#pragma once
// The mortgage calculator: from the pane's field texts, list choices and
// prepayment plan to both methods' figures and schedules, or to one problem
// beside one field or one row of the plan.
#include "LoanRepayment.h"
#include "PaymentDates.h"
#include "ScheduleText.h"

#include <QString>
#include <array>
#include <variant>

namespace 房贷计算 {

// The items of the list 贷款类型, in order.
enum class LoanType { Commercial, Fund, Combined }; // 商业贷款, 公积金贷款, 组合贷款
// The items of the list 计算方式, in order.
enum class AmountMode { Total, HouseShare }; // 按贷款总额, 按房价成数
// The items of the list 利率方式 (the commercial part's rate), in order.
enum class RateMode { Fixed, LprSpread }; // 固定利率, LPR加基点
enum class TermUnit { Years, Months };

// The fields, in the order they stand and are checked. The last two edit
// the row of the prepayment plan picked.
enum class Field {
    HousePrice,       // 房屋总价
    Share,            // 贷款成数, per cent
    DownPayment,      // 首付金额: house price − loan, shown only
    Amount,           // 贷款总额
    CommercialAmount, // 商业贷款总额
    FundAmount,       // 公积金贷款总额
    CommercialRate,   // 商业贷款利率, annual per cent
    Lpr,              // LPR, annual per cent
    BasisPoints,      // 基点: hundredths of a per cent added to the LPR
    EffectiveRate,    // 执行利率 = LPR + 基点 ÷ 100, shown only
    FundRate,         // 公积金贷款利率, annual per cent
    Term,             // 贷款年限, years or months
    CommercialTerm,   // 商业贷款年限, of a combined loan
    FundTerm,         // 公积金贷款年限, of a combined loan
    PrepayAfter,      // 已还期数: the prepayment comes with this month's payment
    PrepayAmount,     // 提前还款额
};
constexpr int kFieldCount = int(Field::PrepayAmount) + 1;
// The fields before the plan's, whose texts a Request holds.
constexpr int kFormFieldCount = int(Field::PrepayAfter);

// Up and Down step 贷款成数 by a 成 within 10 % … 90 %.
constexpr int kShareStep = 10, kLowestShare = 10, kHighestShare = 90;
// The rows a prepayment plan holds at most.
constexpr int kMaxPrepayments = 20;

// What the rate fields hold at first: reference values for the user to check
// against the contract or the latest published figures. The LPR is the
// five-year one published in May 2025, the provident fund rate that of five
// years and more for a first home from May 2025.
inline constexpr char16_t kDefaultCommercialRate[] = u"4.9";
inline constexpr char16_t kDefaultLpr[] = u"3.5";
inline constexpr char16_t kDefaultBasisPoints[] = u"0";
inline constexpr char16_t kDefaultFundRate[] = u"2.6";

// A row of the prepayment plan as typed.
struct PlanRow {
    QString after = {};  // 已还期数
    QString amount = {}; // 提前还款额
    PrepayMode mode = PrepayMode::ShortenTerm;
    QDate date = {};     // 提前还款日期: read instead of `after` when the payments have dates
};

struct Request {
    LoanType type = LoanType::Commercial;
    AmountMode mode = AmountMode::Total;
    RateMode rates = RateMode::Fixed;
    TermUnit unit = TermUnit::Years;
    bool prepay = false;
    QList<PlanRow> plan;
    QDate firstPayment; // 首次还款日期; null when the payments have no dates
    std::array<QString, kFormFieldCount> texts;

    const QString &text(Field f) const { return texts.at(size_t(f)); }
    QString &text(Field f) { return texts.at(size_t(f)); }
};

// The field's caption ("贷款总额"), which messages name it by too.
QString fieldName(Field field);
// The unit shown after the field ("元", "%", "期"); empty for the terms.
QString fieldUnit(Field field);

// Whether the field stands on the pane for this loan type, amount mode and
// way of giving the commercial rate.
bool isShown(LoanType type, AmountMode mode, Field field, RateMode rates = RateMode::Fixed);
// Whether the field shows what is worked out rather than typed: 贷款总额, or
// 商业贷款总额 of a combined loan, from the house price; 首付金额; 执行利率.
bool isDerived(LoanType type, AmountMode mode, Field field);

// The worked-out amount of the loan field: house price × share, less the
// provident fund part of a combined loan; nullopt when those do not read.
std::optional<Fen> derivedAmount(const Request &request);
// What a worked-out field shows; empty when what it comes from does not read.
QString derivedText(const Request &request, Field field);

struct Problem {
    Field field;
    QString message;
    int row = -1; // the row of the prepayment plan it is about, if any
};

struct Result {
    MethodResult instalment; // 等额本息
    MethodResult principal;  // 等额本金
    std::optional<Problem> note; // said beside its field; the figures stand
    const MethodResult &of(Method m) const { return m == Method::EqualInstalment ? instalment : principal; }
};

std::variant<Result, Problem> calculate(const Request &request);

} // namespace 房贷计算
