#include "ScheduleChart.h"

#include <QAreaSeries>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace 房贷计算 {

namespace {

constexpr double kFenPerYuan = 100;
constexpr double kFenPerWan = 1'000'000; // 万元
constexpr int kSmallPixels = 10;

QFont smallFont(QFont f)
{
    f.setPixelSize(kSmallPixels);
    return f;
}

// An area from the x axis (or from `bottom`) up to `top`, both owned by it.
QAreaSeries *area(const QString &name, QColor color, QLineSeries **top, QLineSeries **bottom)
{
    auto *series = new QAreaSeries;
    series->setName(name);
    *top = new QLineSeries(series);
    series->setUpperSeries(*top);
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

} // namespace

ScheduleChart::ScheduleChart(const QString &name, const QString &accessibleName, QWidget *parent)
    : QChartView(new QChart, parent) // a chart set later would leave the view's own default one undeleted
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setRenderHint(QPainter::Antialiasing);
    const QFont font = smallFont(parent->font());

    QChart *chart = this->chart();
    chart->setMargins(QMargins(0, 2, 0, 0));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(font);
    QAreaSeries *principal = area(QStringLiteral("本金"), QColor(0x7c, 0xc4, 0xea), &principalTop_, nullptr);
    QAreaSeries *interest = area(QStringLiteral("利息"), QColor(0xf5, 0xb4, 0x61), &interestTop_, &interestBottom_);
    balance_ = new QLineSeries;
    balance_->setName(QStringLiteral("剩余本金"));
    balance_->setPen(QPen(QColor(0x06, 0x6c, 0xd2), 2));
    for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(principal), static_cast<QAbstractSeries *>(interest),
                               static_cast<QAbstractSeries *>(balance_)})
        chart->addSeries(s);

    months_ = axis(QStringLiteral("期数"), QStringLiteral("%d"), font);
    payments_ = axis(QStringLiteral("月供（元）"), QStringLiteral("%.0f"), font);
    owed_ = axis(QStringLiteral("剩余本金（万元）"), QStringLiteral("%.1f"), font);
    chart->addAxis(months_, Qt::AlignBottom);
    chart->addAxis(payments_, Qt::AlignLeft);
    chart->addAxis(owed_, Qt::AlignRight);
    for (QAbstractSeries *s : {static_cast<QAbstractSeries *>(principal), static_cast<QAbstractSeries *>(interest)}) {
        s->attachAxis(months_);
        s->attachAxis(payments_);
    }
    balance_->attachAxis(months_);
    balance_->attachAxis(owed_);
}

// Month k: principal (less any prepayment) from 0 up, interest on top of it;
// what is owed from month 0 (the whole loan) to the last month (nothing).
void ScheduleChart::plot(const QList<Row> &rows)
{
    QList<QPointF> principal, payment, owed;
    double highest = 0;
    if (!rows.isEmpty())
        owed << QPointF(0, double(rows.front().balance + rows.front().principal) / kFenPerWan);
    for (const Row &r : rows) {
        const double month = r.month;
        principal << QPointF(month, double(r.principal - r.prepaid) / kFenPerYuan);
        payment << QPointF(month, double(r.payment - r.prepaid) / kFenPerYuan);
        owed << QPointF(month, double(r.balance) / kFenPerWan);
        highest = std::max(highest, payment.back().y());
    }
    principalTop_->replace(principal);
    interestBottom_->replace(principal);
    interestTop_->replace(payment);
    balance_->replace(owed);
    months_->setRange(0, std::max<qsizetype>(rows.size(), 1));
    months_->applyNiceNumbers();
    payments_->setRange(0, std::max(highest, 1.0));
    payments_->applyNiceNumbers();
    owed_->setRange(0, owed.isEmpty() ? 1.0 : std::max(owed.front().y(), 0.01));
    owed_->applyNiceNumbers();
}

} // namespace 房贷计算
