#include "MortgageCalc.h"

#include <algorithm>
#include <numeric>

namespace 房贷计算 {

namespace {

using panekit::Number;

enum class Kind { Money, Share, Rate, Term, Month };

struct FieldEntry {
    const char16_t *name; // the caption, and what messages call it
    const char16_t *unit; // may follow the number in the text
    Kind kind;
};

// In the order of Field.
const FieldEntry kFields[kFieldCount] = {
    {u"房屋总价",       u"元", Kind::Money},
    {u"贷款成数",       u"%",  Kind::Share},
    {u"贷款总额",       u"元", Kind::Money},
    {u"商业贷款总额",   u"元", Kind::Money},
    {u"公积金贷款总额", u"元", Kind::Money},
    {u"商业贷款利率",   u"%",  Kind::Rate},
    {u"公积金贷款利率", u"%",  Kind::Rate},
    {u"贷款年限",       u"",   Kind::Term},
    {u"已还期数",       u"期", Kind::Month},
    {u"提前还款额",     u"元", Kind::Money},
};

// Limits of what is taken.
constexpr long kMaxYuan = 10'000'000'000; // 100 亿元: far beyond any home, and fen stay in 64 bits
constexpr int kMaxYears = 30;
constexpr int kMaxRate = 100; // per cent a year
constexpr int kRateDecimals = 4;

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
    return panekit::rounded(v, places, panekit::Rounding::Down) != v;
}

// The field's number; blanks around it and its unit after it are allowed.
Checked number(const Request &q, Field f)
{
    QString text = q.text(f).trimmed();
    const QString unit = QString::fromUtf16(entryOf(f).unit);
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
    const bool stepped = n.value.get_den() == 1 && n.value.get_num() % kShareStep == 0;
    if (!stepped || n.value < kLowestShare || n.value > kHighestShare)
        return refused(QStringLiteral("贷款成数须为 10 到 90 之间 10 的倍数（如 70 即七成）"));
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

Checked term(const Checked &n, TermUnit unit)
{
    const bool whole = n.value.get_den() == 1;
    if (unit == TermUnit::Years) {
        if (!whole || n.value < 1)
            return refused(QStringLiteral("贷款年限须为 1 到 30 之间的整数"));
        if (n.value > kMaxYears)
            return refused(QStringLiteral("贷款年限不能超过 30 年"));
        return {n.value * 12, {}};
    }
    if (!whole || n.value < 1)
        return refused(QStringLiteral("按月计的贷款期限须为 1 到 360 之间的整数"));
    if (n.value > kMaxYears * 12)
        return refused(QStringLiteral("贷款期限不能超过 360 个月（30 年）"));
    return n;
}

// The prepayment comes with a payment before the last one.
Checked prepayMonth(const Checked &n, const Number &months)
{
    if (months == 1)
        return refused(QStringLiteral("一期还清的贷款无法提前还款"));
    if (n.value.get_den() != 1 || n.value < 1 || n.value >= months)
        return refused(QStringLiteral("已还期数须为 1 到 %1 之间的整数").arg(months.get_num().get_si() - 1));
    return n;
}

bool isPrepayField(Field f)
{
    return f == Field::PrepayAfter || f == Field::PrepayAmount;
}

bool isRead(const Request &q, Field f)
{
    return isShown(q.type, q.mode, f) && !isDerived(q.type, q.mode, f) && (q.prepay || !isPrepayField(f));
}

// Reads field f; the term, read before, gives the months as `months`.
Checked check(const Request &q, Field f, const Number &months)
{
    const Checked n = number(q, f);
    if (!n.problem.isEmpty())
        return n;
    switch (entryOf(f).kind) {
    case Kind::Money: return money(n, f);
    case Kind::Share: return share(n);
    case Kind::Rate: return rate(n, f);
    case Kind::Term: return term(n, q.unit);
    case Kind::Month: return prepayMonth(n, months);
    }
    return n;
}

Fen toFen(const Number &yuanValue)
{
    return roundedFen(yuanValue * 100);
}

using Values = std::array<Number, kFieldCount>;

// Reads the fields that `wanted` picks, in order, into v; the first problem stops it.
template <class Wanted> std::optional<Problem> readFields(const Request &q, Wanted wanted, Values &v)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const Field f = Field(i);
        if (!wanted(f))
            continue;
        const Checked c = check(q, f, v[size_t(Field::Term)]);
        if (!c.problem.isEmpty())
            return Problem{f, c.problem};
        v[size_t(i)] = c.value;
    }
    return std::nullopt;
}

struct Amounts {
    Fen single = 0;     // a commercial or a provident fund loan
    Fen commercial = 0; // the parts of a combined loan
    Fen fund = 0;
};

// The amounts, typed or worked out from the house price:
// price × share %, in fen price × 100 × share ÷ 100.
std::variant<Amounts, Problem> amounts(const Request &q, const Values &v)
{
    const auto at = [&v](Field f) { return v[size_t(f)]; };
    Amounts a{toFen(at(Field::Amount)), toFen(at(Field::CommercialAmount)), toFen(at(Field::FundAmount))};
    if (q.mode == AmountMode::Total)
        return a;
    a.single = roundedFen(at(Field::HousePrice) * at(Field::Share));
    if (a.single == 0)
        return Problem{Field::HousePrice, QStringLiteral("房屋总价乘以贷款成数不足 0.01 元")};
    a.commercial = a.single - a.fund;
    if (q.type == LoanType::Combined && a.commercial <= 0)
        return Problem{Field::FundAmount,
                       QStringLiteral("公积金贷款总额须小于房屋总价乘以贷款成数（%1 元）").arg(yuan(a.single))};
    return a;
}

// What the fields read as: the loans (one, or the commercial and the
// provident fund parts of a combined loan) and the prepayment.
struct Terms {
    QList<Loan> parts;
    std::optional<Prepayment> prepayment;
};

std::variant<Terms, Problem> readTerms(const Request &q)
{
    Values v;
    if (auto problem = readFields(q, [&q](Field f) { return isRead(q, f); }, v))
        return *problem;
    const auto worked = amounts(q, v);
    if (const auto *problem = std::get_if<Problem>(&worked))
        return *problem;
    const Amounts &a = std::get<Amounts>(worked);
    const auto at = [&v](Field f) { return v[size_t(f)]; };
    const int months = int(at(Field::Term).get_num().get_si());
    const bool combined = q.type == LoanType::Combined;
    Terms terms;
    if (q.type != LoanType::Fund)
        terms.parts << Loan{combined ? a.commercial : a.single, at(Field::CommercialRate), months};
    if (q.type != LoanType::Commercial)
        terms.parts << Loan{combined ? a.fund : a.single, at(Field::FundRate), months};
    if (q.prepay)
        terms.prepayment = Prepayment{int(at(Field::PrepayAfter).get_num().get_si()),
                                      toFen(at(Field::PrepayAmount)), q.prepayMode};
    return terms;
}

Fen interestOf(const QList<Row> &rows)
{
    return std::accumulate(rows.cbegin(), rows.cend(), Fen(0), [](Fen sum, const Row &r) { return sum + r.interest; });
}

// The parts' schedules added month by month; a part paid off adds nothing.
QList<Row> summed(const QList<QList<Row>> &parts)
{
    QList<Row> rows;
    for (const QList<Row> &part : parts) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (i == rows.size())
                rows << Row{int(i) + 1};
            Row &row = rows[i];
            const Row &add = part[i];
            row.payment += add.payment;
            row.principal += add.principal;
            row.interest += add.interest;
            row.balance += add.balance;
            row.prepaid += add.prepaid;
        }
    }
    return rows;
}

// The prepayment shared out over the parts: the dearer part first (the
// commercial one at equal rates), each at most what it still owes after
// that month.
QList<Fen> sharedOut(const QList<Loan> &parts, const QList<QList<Row>> &plain, const Prepayment &p)
{
    QList<qsizetype> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) { return parts[x].rate > parts[y].rate; });
    QList<Fen> shares(parts.size(), 0);
    Fen left = p.amount;
    for (qsizetype i : order) {
        shares[i] = std::min(left, plain[i][p.afterMonth - 1].balance);
        left -= shares[i];
    }
    return shares;
}

MethodResult repay(const Terms &terms, Method method)
{
    MethodResult r;
    QList<QList<Row>> plain;
    for (const Loan &part : terms.parts) {
        plain << schedule(part, method);
        r.firstPayment += plain.back().front().payment;
        r.decrease += method == Method::EqualPrincipal ? monthlyDecrease(part) : 0;
        r.totalInterest += interestOf(plain.back());
        r.totalPayment += part.amount;
    }
    r.totalPayment += r.totalInterest;
    if (!terms.prepayment) {
        r.rows = summed(plain);
        r.months = int(r.rows.size());
        return r;
    }
    Prepayment p = *terms.prepayment;
    const QList<Fen> shares = sharedOut(terms.parts, plain, p);
    QList<QList<Row>> prepaid;
    for (qsizetype i = 0; i < terms.parts.size(); ++i) {
        p.amount = shares[i];
        prepaid << schedule(terms.parts[i], method, p);
    }
    r.rows = summed(prepaid);
    r.prepaid = std::accumulate(shares.cbegin(), shares.cend(), Fen(0));
    r.saved = r.totalInterest - interestOf(r.rows);
    r.months = int(r.rows.size());
    r.nextPayment = r.months > p.afterMonth ? r.rows[p.afterMonth].payment : 0;
    return r;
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
bool isShown(LoanType type, AmountMode mode, Field field)
{
    switch (field) {
    case Field::HousePrice:
    case Field::Share: return mode == AmountMode::HouseShare;
    case Field::Amount: return type != LoanType::Combined;
    case Field::CommercialAmount:
    case Field::FundAmount: return type == LoanType::Combined;
    case Field::CommercialRate: return type != LoanType::Fund;
    case Field::FundRate: return type != LoanType::Commercial;
    default: return true;
    }
}

bool isDerived(LoanType type, AmountMode mode, Field field)
{
    const Field worked = type == LoanType::Combined ? Field::CommercialAmount : Field::Amount;
    return mode == AmountMode::HouseShare && field == worked;
}

std::optional<Fen> derivedAmount(const Request &request)
{
    if (request.mode != AmountMode::HouseShare)
        return std::nullopt;
    const auto amountField = [&request](Field f) {
        const bool amount = f == Field::HousePrice || f == Field::Share || f == Field::FundAmount;
        return amount && isRead(request, f);
    };
    Values v;
    if (readFields(request, amountField, v))
        return std::nullopt;
    const auto worked = amounts(request, v);
    const auto *a = std::get_if<Amounts>(&worked);
    if (!a)
        return std::nullopt;
    return request.type == LoanType::Combined ? a->commercial : a->single;
}

std::variant<Result, Problem> calculate(const Request &request)
{
    const auto terms = readTerms(request);
    if (const auto *problem = std::get_if<Problem>(&terms))
        return *problem;
    const Terms &t = std::get<Terms>(terms);
    Result result{repay(t, Method::EqualInstalment), repay(t, Method::EqualPrincipal), std::nullopt};
    // Either method's loan paid off with less than was asked.
    if (t.prepayment && std::min(result.instalment.prepaid, result.principal.prepaid) < t.prepayment->amount)
        result.note = Problem{Field::PrepayAmount, QStringLiteral("提前还款额超过剩余本金，按一次还清计算")};
    return result;
}

QString yuan(Fen amount)
{
    const Fen whole = (amount < 0 ? -amount : amount) / 100, cents = (amount < 0 ? -amount : amount) % 100;
    return QStringLiteral("%1%2.%3").arg(amount < 0 ? QStringLiteral("-") : QString()).arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

QString scheduleHeader(int column)
{
    static constexpr const char16_t *kHeaders[kScheduleColumns] = {u"期数", u"月供", u"本金", u"利息", u"剩余本金"};
    return QString::fromUtf16(kHeaders[column]);
}

QString scheduleCell(const Row &row, int column)
{
    switch (column) {
    case 0: return QString::number(row.month);
    case 1: return yuan(row.payment);
    case 2: return yuan(row.principal);
    case 3: return yuan(row.interest);
    default: return yuan(row.balance);
    }
}

QString scheduleText(const QList<Row> &rows, QStringView separator, QStringView lineEnd)
{
    const auto line = [&](const auto &cell) {
        QStringList fields;
        for (int c = 0; c < kScheduleColumns; ++c)
            fields << cell(c);
        return fields.join(separator).append(lineEnd);
    };
    QString text = line(scheduleHeader);
    for (const Row &r : rows)
        text += line([&r](int c) { return scheduleCell(r, c); });
    return text;
}

} // namespace 房贷计算
