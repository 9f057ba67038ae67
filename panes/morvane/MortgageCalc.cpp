/*
 * Turns a Request into both methods' results. readTerms checks the shown, typed fields in Field
 * order, works out the amounts and the commercial rate, reads the prepayment plan and builds
 * Terms; calculate then runs repay for 等额本息 and then 等额本金. Each check reports one Problem naming
 * its field, and for the plan its row, and the first one met ends the work. derivedAmount and
 * derivedText run the same readers on just the source fields, so the pane can show worked-out
 * values while the user types. kFields gives each field its caption, unit and kind of check.
 */
#include "MortgageCalc.h"

#include <algorithm>

namespace 房贷计算 {

namespace {

using panekit::Number;

// Kind picks which check in check() a field's number gets; Shown fields are never typed, and the
// Month field is checked in rowMonth.
enum class Kind { Money, Share, Rate, BasisPoints, Term, Month, Shown };

struct FieldEntry {
    const char16_t *name; // the caption, and what messages call it
    const char16_t *unit; // may follow the number in the text
    Kind kind;
};

// In the order of Field.
const FieldEntry kFields[kFieldCount] = {
    {u"房屋总价",       u"元", Kind::Money},
    {u"贷款成数",       u"%",  Kind::Share},
    {u"首付金额",       u"元", Kind::Shown},
    {u"贷款总额",       u"元", Kind::Money},
    {u"商业贷款总额",   u"元", Kind::Money},
    {u"公积金贷款总额", u"元", Kind::Money},
    {u"商业贷款利率",   u"%",  Kind::Rate},
    {u"LPR",            u"%",  Kind::Rate},
    {u"基点",           u"",   Kind::BasisPoints},
    {u"执行利率",       u"%",  Kind::Shown},
    {u"公积金贷款利率", u"%",  Kind::Rate},
    {u"贷款年限",       u"",   Kind::Term},
    {u"商业贷款年限",   u"",   Kind::Term},
    {u"公积金贷款年限", u"",   Kind::Term},
    {u"已还期数",       u"期", Kind::Month},
    {u"提前还款额",     u"元", Kind::Money},
};

// Limits of what is taken.
constexpr long kMaxYuan = 10'000'000'000; // 100 亿元: far beyond any home, and fen stay in 64 bits
// Also bounds terms typed in months, at 360.
constexpr int kMaxYears = 30;
constexpr int kMaxRate = 100; // per cent a year
constexpr int kRateDecimals = 4;
constexpr int kShareDecimals = 2;
// A typed share may be anything from 1 to 99, wider than the 10 … 90 range that Up and Down step
// within.
constexpr int kLowestTypedShare = 1, kHighestTypedShare = 99;
constexpr int kMaxBasisPoints = 500;

const FieldEntry &entryOf(Field f)
{
    return kFields[size_t(f)];
}

// A value read from a field, or why it cannot be taken.
struct Checked {
    Number value;
    QString problem;
};

Checked refused(const QString &problem)
{
    return {Number(0), problem};
}

bool hasDecimalsBeyond(const Number &v, int places)
{
    // Rounding down to the given places changes the value only when it has more decimals: 1.234 at
    // two places becomes 1.23, so it counts as having decimals beyond two.
    return panekit::rounded(v, places, panekit::Rounding::Down) != v;
}

bool isWhole(const Number &v)
{
    return v.get_den() == 1;
}

// The number in the text of field f; blanks around it, its unit after it and
// a typographic minus (−30 基点) are allowed.
Checked number(QString text, Field f)
{
    // After trimming, a unit at the end is chopped, so "1000元" reads as 1000. The rest is trimmed
    // again, so "  元" asks for input instead of failing as a number.
    text = text.trimmed().replace(u'−', u'-');
    const QString unit = fieldUnit(f);
    if (!unit.isEmpty() && text.endsWith(unit))
        text.chop(unit.size());
    if (text.trimmed().isEmpty())
        return refused(QStringLiteral("请输入%1").arg(fieldName(f)));
    const std::optional<Number> v = panekit::readNumber(text);
    if (!v)
        return refused(QStringLiteral("%1须为数字").arg(fieldName(f)));
    return {*v, {}};
}

Checked money(const Checked &n, Field f)
{
    // Limits in yuan: above 0, at most 10 000 000 000, and at most two decimals, so the value
    // times 100 is a whole number of fen.
    if (n.value <= 0)
        return refused(QStringLiteral("%1须大于 0").arg(fieldName(f)));
    if (n.value > kMaxYuan)
        return refused(QStringLiteral("%1不能超过 100 亿元").arg(fieldName(f)));
    if (hasDecimalsBeyond(n.value, 2))
        return refused(QStringLiteral("%1最多两位小数（精确到分）").arg(fieldName(f)));
    return n;
}

Checked share(const Checked &n)
{
    // 85.5 passes; 85.555 and 100 are refused.
    if (n.value < kLowestTypedShare || n.value > kHighestTypedShare || hasDecimalsBeyond(n.value, kShareDecimals))
        return refused(QStringLiteral("贷款成数须为 1 到 99 之间的百分数，最多两位小数（如 85 即八成半）"));
    return n;
}

Checked rate(const Checked &n, Field f)
{
    if (n.value < 0)
        return refused(QStringLiteral("%1不能为负数").arg(fieldName(f)));
    if (n.value > kMaxRate)
        return refused(QStringLiteral("%1不能超过 100%").arg(fieldName(f)));
    if (hasDecimalsBeyond(n.value, kRateDecimals))
        return refused(QStringLiteral("%1最多四位小数").arg(fieldName(f)));
    return n;
}

Checked basisPoints(const Checked &n)
{
    // Basis points must be whole: -30 sets the effective rate 0.30 points below the LPR.
    if (!isWhole(n.value) || n.value < -kMaxBasisPoints || n.value > kMaxBasisPoints)
        return refused(QStringLiteral("基点须为 -500 到 500 之间的整数（1 个基点为 0.01%）"));
    return n;
}

// In months: 贷款年限 in years or 贷款期限 in months.
Checked term(const Checked &n, Field f, TermUnit unit)
{
    // Years become months here, so 20 years passes on as 240, and later steps see only months.
    if (unit == TermUnit::Years) {
        if (!isWhole(n.value) || n.value < 1)
            return refused(QStringLiteral("%1须为 1 到 30 之间的整数").arg(fieldName(f)));
        if (n.value > kMaxYears)
            return refused(QStringLiteral("%1不能超过 30 年").arg(fieldName(f)));
        return {n.value * 12, {}};
    }
    // When the term is counted in months, messages say 期限 instead of 年限, as in 商业贷款期限.
    const QString name = fieldName(f).replace(QStringLiteral("年限"), QStringLiteral("期限"));
    if (!isWhole(n.value) || n.value < 1)
        return refused(QStringLiteral("按月计的%1须为 1 到 360 之间的整数").arg(name));
    if (n.value > kMaxYears * 12)
        return refused(QStringLiteral("%1不能超过 360 个月（30 年）").arg(name));
    return n;
}

bool isRead(const Request &q, Field f)
{
    // A field is read only if it is a form field, stands on the pane for the current choices, and
    // is typed rather than worked out. Text left in hidden fields therefore never stops a
    // calculation.
    return int(f) < kFormFieldCount && isShown(q.type, q.mode, f, q.rates) && !isDerived(q.type, q.mode, f);
}

Checked check(const Request &q, Field f)
{
    const Checked n = number(q.text(f), f);
    if (!n.problem.isEmpty())
        return n;
    // isRead leaves out Shown fields and the plan's fields, so the last two cases pass the bare
    // number through.
    switch (entryOf(f).kind) {
    case Kind::Money: return money(n, f);
    case Kind::Share: return share(n);
    case Kind::Rate: return rate(n, f);
    case Kind::BasisPoints: return basisPoints(n);
    case Kind::Term: return term(n, f, q.unit);
    case Kind::Month: // read row by row from the plan
    case Kind::Shown: break;
    }
    return n;
}

Fen toFen(const Number &yuanValue)
{
    // Yuan times 100 gives fen: 1234.56 yuan is 123456 fen.
    return roundedFen(yuanValue * 100);
}

using Values = std::array<Number, kFormFieldCount>;

// Reads the fields that `wanted` picks, in order, into v; the first problem stops it.
template <class Wanted> std::optional<Problem> readFields(const Request &q, Wanted wanted, Values &v)
{
    for (int i = 0; i < kFormFieldCount; ++i) {
        const Field f = Field(i);
        // Fields are checked in Field order, so the problem reported is the first one on the pane.
        if (!wanted(f))
            continue;
        const Checked c = check(q, f);
        if (!c.problem.isEmpty())
            return Problem{f, c.problem};
        v[size_t(i)] = c.value;
    }
    return std::nullopt;
}

// The fields that the worked-out field comes from.
bool isSourceOf(Field worked, Field f)
{
    switch (worked) {
    case Field::EffectiveRate: return f == Field::Lpr || f == Field::BasisPoints;
    case Field::DownPayment: return f == Field::HousePrice || f == Field::Share;
    // Both loan amount fields come from the house price and share, and for a combined loan also
    // from the typed fund amount.
    default: return f == Field::HousePrice || f == Field::Share || f == Field::FundAmount;
    }
}

struct Amounts {
    Fen single = 0;     // a commercial or a provident fund loan
    Fen commercial = 0; // the parts of a combined loan
    Fen fund = 0;
    Fen down = 0;       // 首付金额
};

// The amounts, typed or worked out from the house price:
// price × share %, in fen price × 100 × share ÷ 100; the down payment is
// what is left of the price.
std::variant<Amounts, Problem> amounts(const Request &q, const Values &v)
{
    const auto at = [&v](Field f) { return v[size_t(f)]; };
    // In Total mode the amounts are the typed ones, and down stays 0.
    Amounts a{toFen(at(Field::Amount)), toFen(at(Field::CommercialAmount)), toFen(at(Field::FundAmount))};
    if (q.mode == AmountMode::Total)
        return a;
    // Share is a per cent, so price in yuan × share equals price in fen × share ÷ 100. For
    // example, 1 000 000 × 70 gives 70 000 000 fen, that is 700 000 元.
    a.single = roundedFen(at(Field::HousePrice) * at(Field::Share));
    if (a.single == 0)
        return Problem{Field::HousePrice, QStringLiteral("房屋总价乘以贷款成数不足 0.01 元")};
    // The down payment is the rest of the price: 100 000 000 fen less 70 000 000 leaves 30 000 000
    // fen, that is 300 000 元.
    a.down = toFen(at(Field::HousePrice)) - a.single;
    // In a combined loan the fund part is typed, and the commercial part takes what is left of the
    // loan; that part must stay above 0.
    a.commercial = a.single - a.fund;
    if (q.type == LoanType::Combined && a.commercial <= 0)
        return Problem{Field::FundAmount,
                       QStringLiteral("公积金贷款总额须小于房屋总价乘以贷款成数（%1 元）").arg(yuan(a.single))};
    return a;
}

// 执行利率 = LPR + 基点 ÷ 100, within 0 … 100 %.
std::variant<Number, Problem> effectiveRate(const Values &v)
{
    // Basis points are hundredths of a per cent: an LPR of 3.5 with -30 gives 3.2.
    const Number rate = v[size_t(Field::Lpr)] + v[size_t(Field::BasisPoints)] / 100;
    if (rate < 0)
        return Problem{Field::BasisPoints, QStringLiteral("执行利率（LPR 加基点）不能为负数")};
    if (rate > kMaxRate)
        return Problem{Field::BasisPoints, QStringLiteral("执行利率（LPR 加基点）不能超过 100%")};
    return rate;
}

// The month whose payment the row's prepayment comes with, before the last
// month of the loan; or why it cannot be taken.
std::variant<int, QString> rowMonth(const Request &q, const PlanRow &row, int months)
{
    // A one-month loan has no month before its last, so no prepayment can be placed.
    if (months == 1)
        return QStringLiteral("一期还清的贷款无法提前还款");
    const QDate &first = q.firstPayment;
    if (first.isValid()) {
        // With dates, paymentMonth counts the row's date from the first payment; a row without a
        // date gives 0 and so the range message.
        const int month = row.date.isValid() ? paymentMonth(first, row.date) : 0;
        // The prepayment must come before the last month, so a 360-month loan allows months 1 …
        // 359.
        if (month >= 1 && month < months)
            return month;
        const QString format = QStringLiteral("yyyy年M月");
        return QStringLiteral("提前还款日期须在 %1 到 %2 之间")
            .arg(first.toString(format), paymentDate(first, months - 1).toString(format));
    }
    // number() chops the 期 unit, so "12期" reads as 12.
    const Checked n = number(row.after, Field::PrepayAfter);
    if (!n.problem.isEmpty())
        return n.problem;
    if (!isWhole(n.value) || n.value < 1 || n.value >= months)
        return QStringLiteral("已还期数须为 1 到 %1 之间的整数").arg(months - 1);
    return int(n.value.get_num().get_si());
}

// The plan's rows checked in their order, then put in order of time; rows
// of one month add up, and must agree on what the prepayment does.
std::variant<QList<PlannedPrepayment>, Problem> readPlan(const Request &q, int months)
{
    if (q.plan.isEmpty())
        return Problem{Field::PrepayAfter, QStringLiteral("请添加提前还款，或取消勾选提前还款")};
    if (q.plan.size() > kMaxPrepayments)
        return Problem{Field::PrepayAfter, QStringLiteral("提前还款最多 %1 笔").arg(kMaxPrepayments)};
    QList<PlannedPrepayment> rows;
    for (int i = 0; i < q.plan.size(); ++i) {
        const PlanRow &row = q.plan[i];
        const auto month = rowMonth(q, row, months);
        if (const auto *problem = std::get_if<QString>(&month))
            return Problem{Field::PrepayAfter, *problem, i};
        const Checked amount = money(number(row.amount, Field::PrepayAmount), Field::PrepayAmount);
        if (!amount.problem.isEmpty())
            return Problem{Field::PrepayAmount, amount.problem, i};
        rows << PlannedPrepayment{std::get<int>(month), toFen(amount.value), row.mode, i};
    }
    // stable_sort keeps rows of one month in their typed order, so the first of them gives the
    // merged prepayment its row and its mode.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &x, const auto &y) { return x.month < y.month; });
    QList<PlannedPrepayment> plan;
    for (const PlannedPrepayment &p : std::as_const(rows)) {
        if (plan.isEmpty() || plan.back().month != p.month) {
            plan << p;
        } else if (plan.back().mode != p.mode) {
            return Problem{Field::PrepayAfter,
                           QStringLiteral("与第 %1 笔提前还款在同一期，还款方式须相同").arg(plan.back().row + 1), p.row};
        } else {
            // Rows of one month merge: 50 000 and 30 000 in month 12 give one prepayment of 80
            // 000, reported against the earlier row.
            plan.back().amount += p.amount;
        }
    }
    return plan;
}

// The months of each part: one term, or a term for each part of a combined loan.
QList<int> monthsOf(const Request &q, const Values &v)
{
    // After term(), the terms are whole numbers of months, so the numerator is the count.
    const auto months = [&v](Field f) { return int(v[size_t(f)].get_num().get_si()); };
    if (q.type == LoanType::Combined)
        return {months(Field::CommercialTerm), months(Field::FundTerm)};
    return {months(Field::Term)};
}

std::variant<Terms, Problem> readTerms(const Request &q)
{
    Values v;
    if (auto problem = readFields(q, [&q](Field f) { return isRead(q, f); }, v))
        return *problem;
    const auto worked = amounts(q, v);
    if (const auto *problem = std::get_if<Problem>(&worked))
        return *problem;
    const Amounts &a = std::get<Amounts>(worked);
    Number commercialRate = v[size_t(Field::CommercialRate)];
    // Only a loan with a commercial part uses LPR and basis points. Their sum replaces the fixed
    // rate, whose field was not read in that mode.
    if (q.type != LoanType::Fund && q.rates == RateMode::LprSpread) {
        const auto rate = effectiveRate(v);
        if (const auto *problem = std::get_if<Problem>(&rate))
            return *problem;
        commercialRate = std::get<Number>(rate);
    }
    const QList<int> months = monthsOf(q, v);
    const bool combined = q.type == LoanType::Combined;
    Terms terms;
    terms.firstPayment = q.firstPayment;
    // A combined loan gets the commercial part first and the fund part second; any other loan gets
    // one part with the single amount.
    if (q.type != LoanType::Fund)
        terms.parts << Loan{combined ? a.commercial : a.single, commercialRate, months.front()};
    if (q.type != LoanType::Commercial)
        terms.parts << Loan{combined ? a.fund : a.single, v[size_t(Field::FundRate)], months.back()};
    if (q.prepay) {
        // The plan is checked against the longest part's months, so a prepayment may come after
        // the shorter part ends.
        const auto plan = readPlan(q, *std::max_element(months.cbegin(), months.cend()));
        if (const auto *problem = std::get_if<Problem>(&plan))
            return *problem;
        terms.plan = std::get<QList<PlannedPrepayment>>(plan);
    }
    return terms;
}

// A row of the plan that comes after the loan is repaid under the method.
Problem afterTheEnd(const AfterTheEnd &late, Method method, const QDate &first)
{
    const QString methodName = method == Method::EqualInstalment ? QStringLiteral("等额本息") : QStringLiteral("等额本金");
    // With dates, the message names the date of the last payment; without them, its month number.
    const QString when = first.isValid() ? QStringLiteral(" %1 ").arg(dateText(paymentDate(first, late.repaidIn)))
                                         : QStringLiteral("第 %1 期").arg(late.repaidIn);
    return Problem{Field::PrepayAfter,
                   QStringLiteral("按%1计，贷款已于%2还清，这笔提前还款在其后").arg(methodName, when), late.row};
}

} // namespace

QString fieldName(Field field)
{
    return QString::fromUtf16(entryOf(field).name);
}

QString fieldUnit(Field field)
{
    return QString::fromUtf16(entryOf(field).unit);
}

// field          shown when
bool isShown(LoanType type, AmountMode mode, Field field, RateMode rates)
{
    const bool commercial = type != LoanType::Fund;
    // The amount fields switch between house price with share and typed totals, the terms between
    // one and two, and the rate fields follow the commercial part's rate mode.
    switch (field) {
    case Field::HousePrice:
    case Field::Share:
    case Field::DownPayment: return mode == AmountMode::HouseShare;
    case Field::Amount: return type != LoanType::Combined;
    case Field::CommercialAmount:
    case Field::FundAmount: return type == LoanType::Combined;
    case Field::CommercialRate: return commercial && rates == RateMode::Fixed;
    case Field::Lpr:
    case Field::BasisPoints:
    case Field::EffectiveRate: return commercial && rates == RateMode::LprSpread;
    case Field::FundRate: return type != LoanType::Commercial;
    case Field::Term: return type != LoanType::Combined;
    case Field::CommercialTerm:
    case Field::FundTerm: return type == LoanType::Combined;
    // The plan's fields stand on the pane for every choice.
    default: return true;
    }
}

bool isDerived(LoanType type, AmountMode mode, Field field)
{
    if (entryOf(field).kind == Kind::Shown)
        return true;
    // In HouseShare mode the loan amount is worked out: 贷款总额, or 商业贷款总额 for a combined loan, while
    // 公积金贷款总额 stays typed.
    const Field worked = type == LoanType::Combined ? Field::CommercialAmount : Field::Amount;
    return mode == AmountMode::HouseShare && field == worked;
}

std::optional<Fen> derivedAmount(const Request &request)
{
    if (request.mode != AmountMode::HouseShare)
        return std::nullopt;
    // Only the shown, typed sources are read, so a problem in an unrelated field still leaves the
    // amount showing.
    const auto source = [&request](Field f) { return isSourceOf(Field::Amount, f) && isRead(request, f); };
    Values v;
    if (readFields(request, source, v))
        return std::nullopt;
    const auto worked = amounts(request, v);
    const auto *a = std::get_if<Amounts>(&worked);
    if (!a)
        return std::nullopt;
    return request.type == LoanType::Combined ? a->commercial : a->single;
}

QString derivedText(const Request &request, Field field)
{
    // Every field other than 执行利率 and 首付金额 is treated as the worked-out loan amount.
    if (field != Field::EffectiveRate && field != Field::DownPayment) {
        const std::optional<Fen> amount = derivedAmount(request);
        return amount ? yuan(*amount) : QString();
    }
    const auto source = [&request, field](Field f) { return isSourceOf(field, f) && isRead(request, f); };
    Values v;
    if (readFields(request, source, v))
        return {};
    if (field == Field::DownPayment) {
        const auto worked = amounts(request, v);
        const auto *a = std::get_if<Amounts>(&worked);
        return a ? yuan(a->down) : QString();
    }
    const auto rate = effectiveRate(v);
    const auto *r = std::get_if<Number>(&rate);
    return r ? panekit::numberText(*r) : QString();
}

std::variant<Result, Problem> calculate(const Request &request)
{
    const auto read = readTerms(request);
    if (const auto *problem = std::get_if<Problem>(&read))
        return *problem;
    const Terms &t = std::get<Terms>(read);
    Result result;
    // 等额本息 runs first. An AfterTheEnd under either method ends the calculation with a problem on
    // that plan row, and no figures are returned.
    for (Method m : {Method::EqualInstalment, Method::EqualPrincipal}) {
        auto repaid = repay(t, m);
        if (const auto *late = std::get_if<AfterTheEnd>(&repaid))
            return afterTheEnd(*late, m, t.firstPayment);
        (m == Method::EqualInstalment ? result.instalment : result.principal) = std::get<MethodResult>(std::move(repaid));
    }
    // Either method's loan paid off with less than was asked: only the last
    // prepayment can have asked for more, any after it being refused.
    if (!t.plan.isEmpty() && std::min(result.instalment.prepaid, result.principal.prepaid) < result.instalment.asked)
        result.note = Problem{Field::PrepayAmount, QStringLiteral("提前还款额超过剩余本金，按一次还清计算"), t.plan.back().row};
    return result;
}

} // namespace 房贷计算
