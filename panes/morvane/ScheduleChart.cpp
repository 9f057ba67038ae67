/*
 * Draws one method's repayment schedule as two stacked layers per month plus the balance left.
 * Without a combined loan the layers are principal and interest; with one they are the first
 * part's payment and the rest. The balance line is measured in 万元 on the right axis. Triangles
 * mark the balance at months with a prepayment. The chart owns the series it holds; the marks
 * series is added and removed as prepayments come and go, so the destructor deletes it only while
 * it is out of the chart.
 */
#include "ScheduleChart.h"

#include <QAreaSeries>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace 房贷计算 {

namespace {

constexpr double kFenPerYuan = 100;
// 1,000,000 fen is 10,000 元. For example, a balance of 123,456,789 fen plots at about 123.46 on
// the right axis.
constexpr double kFenPerWan = 1'000'000; // 万元
constexpr int kSmallPixels = 10;
constexpr double kMarkSize = 9;

QFont smallFont(QFont f)
{
    f.setPixelSize(kSmallPixels);
    return f;
}

// An area from the x axis (or from `bottom`) up to `top`, both owned by it.
QAreaSeries *area(QColor color, QLineSeries **top, QLineSeries **bottom)
{
    auto *series = new QAreaSeries;
    *top = new QLineSeries(series);
    series->setUpperSeries(*top);
    // The line series are children of the area series, so they are deleted with it. Only the upper
    // layer gets a bottom, so it sits on the lower layer instead of on the x axis.
    if (bottom) {
        *bottom = new QLineSeries(series);
        series->setLowerSeries(*bottom);
    }
    series->setColor(color);
    series->setBorderColor(color.darker(115));
    return series;
}

QValueAxis *axis(const QString &title, const QString &format, const QFont &font)
{
    auto *a = new QValueAxis;
    a->setTitleText(title);
    a->setTitleFont(font);
    a->setLabelsFont(font);
    a->setLabelFormat(format);
    return a;
}

// What month i of a part pays besides prepayments; nothing after it ends.
double paidBy(const QList<Row> &part, qsizetype i)
{
    // Positions past the part's last row give 0. When one part of a combined loan ends sooner, its
    // layer then drops to nothing while the other continues.
    return i < part.size() ? double(part[i].payment - part[i].prepaid) / kFenPerYuan : 0;
}

} // namespace

ScheduleChart::ScheduleChart(const QString &name, const QString &accessibleName, QWidget *parent)
    : QChartView(new QChart, parent) // a chart set later would leave the view's own default one undeleted
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setAccessibleDescription(QStringLiteral("每期月供分两层（本金与利息，组合贷款为商业贷款与公积金贷款），"
                                            "蓝线为剩余本金，三角标出提前还款"));
    setRenderHint(QPainter::Antialiasing);
    // Reads the parent's font, so the parent must not be null.
    const QFont font = smallFont(parent->font());

    QChart *chart = this->chart();
    chart->setMargins(QMargins(0, 2, 0, 0));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(font);
    lower_ = area(QColor(0x7c, 0xc4, 0xea), &lowerTop_, nullptr);
    upper_ = area(QColor(0xf5, 0xb4, 0x61), &upperTop_, &upperBottom_);
    balance_ = new QLineSeries;
    balance_->setName(QStringLiteral("剩余本金"));
    balance_->setPen(QPen(QColor(0x06, 0x6c, 0xd2), 2));
    marks_ = new QScatterSeries;
    marks_->setName(QStringLiteral("提前还款"));
    marks_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    marks_->setMarkerSize(kMarkSize);
    marks_->setColor(QColor(0xe6, 0x51, 0x00));
    marks_->setBorderColor(Qt::white);
    // marks_ is left out here; showMarks adds it only when there are marks.
    for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(lower_), static_cast<QAbstractSeries *>(upper_),
                               static_cast<QAbstractSeries *>(balance_)})
        chart->addSeries(s);

    months_ = axis(QStringLiteral("期数"), QStringLiteral("%d"), font);
    payments_ = axis(QStringLiteral("月供（元）"), QStringLiteral("%.0f"), font);
    owed_ = axis(QStringLiteral("剩余本金（万元）"), QStringLiteral("%.1f"), font);
    chart->addAxis(months_, Qt::AlignBottom);
    chart->addAxis(payments_, Qt::AlignLeft);
    chart->addAxis(owed_, Qt::AlignRight);
    for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(lower_), static_cast<QAbstractSeries *>(upper_)}) {
        s->attachAxis(months_);
        s->attachAxis(payments_);
    }
    balance_->attachAxis(months_);
    balance_->attachAxis(owed_);
    // Starts with an empty schedule so the axes have their minimum ranges before any result comes
    // in.
    plot(MethodResult{});
}

ScheduleChart::~ScheduleChart()
{
    if (!chart()->series().contains(marks_))
        delete marks_;
}

// Month k: the lower layer from 0 up, the upper on top of it up to the
// payment (less any prepayment); what is owed from month 0 (the whole loan)
// to the last month (nothing).
void ScheduleChart::plot(const MethodResult &result)
{
    const QList<Row> &rows = result.rows;
    const bool combined = result.parts.size() > 1;
    lower_->setName(combined ? QStringLiteral("商业贷款") : QStringLiteral("本金"));
    upper_->setName(combined ? QStringLiteral("公积金贷款") : QStringLiteral("利息"));
    QList<QPointF> lower, payment, owed, marks;
    double highest = 0;
    if (!rows.isEmpty())
        owed << QPointF(0, double(rows.front().balance + rows.front().principal) / kFenPerWan);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        const double month = r.month;
        // For a single loan the lower layer is the principal less prepayment, which leaves the
        // interest as the upper layer; for a combined loan it is the first part's payment.
        const double below = combined ? paidBy(result.parts.front(), i) : double(r.principal - r.prepaid) / kFenPerYuan;
        lower << QPointF(month, below);
        payment << QPointF(month, double(r.payment - r.prepaid) / kFenPerYuan);
        owed << QPointF(month, double(r.balance) / kFenPerWan);
        if (r.prepaid > 0)
            marks << owed.back();
        highest = std::max(highest, payment.back().y());
    }
    lowerTop_->replace(lower);
    // The upper layer's bottom is the same points as the lower layer's top, which stacks the two
    // layers.
    upperBottom_->replace(lower);
    upperTop_->replace(payment);
    balance_->replace(owed);
    marks_->replace(marks);
    showMarks(!marks.isEmpty());
    // Each range has a floor (1 month, 1 元, 0.01 万元), so an empty or zero schedule still gets a
    // range of nonzero width.
    months_->setRange(0, std::max<qsizetype>(rows.size(), 1));
    months_->applyNiceNumbers();
    payments_->setRange(0, std::max(highest, 1.0));
    payments_->applyNiceNumbers();
    owed_->setRange(0, owed.isEmpty() ? 1.0 : std::max(owed.front().y(), 0.01));
    owed_->applyNiceNumbers();
}

// The marks and their legend entry only while there are prepayments to mark.
void ScheduleChart::showMarks(bool shown)
{
    // Returns early when the marks are already in the wanted state, so repeated calls do not add
    // the series twice.
    if (shown == chart()->series().contains(marks_))
        return;
    if (!shown) {
        // After removal the chart no longer owns marks_; the destructor then deletes it.
        chart()->removeSeries(marks_);
        return;
    }
    chart()->addSeries(marks_);
    // The axes are attached after each add because a series must be in the chart before it can
    // take the chart's axes.
    marks_->attachAxis(months_);
    marks_->attachAxis(owed_);
}

} // namespace 房贷计算
