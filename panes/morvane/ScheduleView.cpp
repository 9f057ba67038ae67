/*
 * Builds the schedule pane: method radio buttons with copy and export buttons, above three tabs
 * for the monthly table, the chart and the yearly table. showSchedules stores a calculation's
 * result and enables the tools. showMethod then feeds the chosen method's rows to all three views,
 * and takes the prepayment tips and the yearly summary from those same rows. Copy and export both
 * read the table that front() picks, and the export folder is kept between exports.
 */
#include "ScheduleView.h"

#include "LoanControls.h"
#include "ScheduleChart.h"
#include "ScheduleTable.h"
#include "kit/SaveDialog.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>

namespace 房贷计算 {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF"; // lets spreadsheet programs tell UTF-8


} // namespace

ScheduleView::ScheduleView(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(makeTools());
    column->addWidget(makeViews(), 1);
}

// The methods to choose from on the left, 复制 and 导出CSV on the right.
QHBoxLayout *ScheduleView::makeTools()
{
    method_ = new QButtonGroup(this);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(6);
    for (Method m : {Method::EqualInstalment, Method::EqualPrincipal})
        tools->addWidget(option(methodName(m), method_, int(m), this));
    // A button is checked from the start, so method() has a valid id before any calculation.
    method_->button(int(Method::EqualInstalment))->setChecked(true);
    // A click draws the views again from the stored result. Before any calculation there is no
    // result, and the views show empty schedules.
    connect(method_, &QButtonGroup::idClicked, this, [this](int id) { showMethod(Method(id)); });
    tools->addStretch(1);
    copy_ = toolButton(QStringLiteral("Command_Loan_Copy"), QStringLiteral("复制"),
                       QStringLiteral("复制当前显示的明细或年度汇总，可粘贴到电子表格"), this);
    export_ = toolButton(QStringLiteral("Command_Loan_Export"), QStringLiteral("导出CSV"),
                         QStringLiteral("把当前显示的明细或年度汇总存为 CSV 文件"), this);
    for (QPushButton *tool : {copy_, export_})
        tool->setEnabled(false); // until there is a schedule
    connect(copy_, &QPushButton::clicked, this, &ScheduleView::copySchedule);
    connect(export_, &QPushButton::clicked, this, &ScheduleView::exportSchedule);
    tools->addWidget(copy_);
    tools->addWidget(export_);
    return tools;
}

QWidget *ScheduleView::makeViews()
{
    table_ = new ScheduleTable(QStringLiteral("Table_Loan_还款计划"), QStringLiteral("还款计划"), this);
    chart_ = new ScheduleChart(QStringLiteral("Chart_Loan_图表"), QStringLiteral("图表"), this);
    years_ = new ScheduleTable(QStringLiteral("Table_Loan_年度汇总"), QStringLiteral("年度汇总"), this);
    // Empty tables still carry their headers, so the columns get widths before the first
    // calculation.
    table_->showTable(monthlyTable({}));
    years_->showTable(yearlyTable({}));
    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("Tab_Loan_还款计划"));
    views_->addTab(table_, QStringLiteral("明细"));
    views_->addTab(chart_, QStringLiteral("图示"));
    views_->addTab(years_, QStringLiteral("年度汇总"));
    return views_;
}

void ScheduleView::showSchedules(const Result &result)
{
    result_ = result;
    copy_->setEnabled(true);
    export_->setEnabled(true);
    showMethod(method());
}

void ScheduleView::showMethod(Method m)
{
    // Checking the button here keeps the radio choice in step when showMethod is called directly
    // rather than from a click.
    method_->button(int(m))->setChecked(true);
    // With no result yet, an empty MethodResult clears every view.
    const MethodResult shown = result_ ? result_->of(m) : MethodResult{};
    QStringList tips;
    tips.reserve(shown.rows.size());
    for (const Row &r : shown.rows)
        tips << (r.prepaid ? QStringLiteral("含提前还款 %1 元").arg(yuan(r.prepaid)) : QString());
    table_->showTable(monthlyTable(shown.rows), tips);
    years_->showTable(yearlyTable(yearly(shown.rows)));
    chart_->plot(shown);
}

Method ScheduleView::method() const
{
    return Method(method_->checkedId());
}

const ScheduleTable *ScheduleView::front() const
{
    return views_->currentWidget() == years_ ? years_ : table_;
}

void ScheduleView::copySchedule()
{
    QGuiApplication::clipboard()->setText(tableText(front()->table(), u"\t", u"\n"));
}

void ScheduleView::exportSchedule()
{
    // The first export starts in the home folder; later ones start in the folder of the last file
    // saved.
    if (exportFolder_.isEmpty())
        exportFolder_ = QDir::homePath();
    const QString title = front()->accessibleName();
    // For the monthly table this suggests "还款计划-" followed by the method's name and ".csv",
    // because the monthly table's accessible name is 还款计划.
    const QString suggested = QStringLiteral("%1-%2.csv").arg(title, methodName(method()));
    const panekit::SaveKind csv{QStringLiteral("导出") + title, QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral("csv")};
    const QString path = panekit::askSavePath(this, csv, exportFolder_, suggested, panekit::Overwrite::DialogAsks);
    // An empty path means the dialog was cancelled, so neither the folder nor any file changes.
    if (path.isEmpty())
        return;
    exportFolder_ = QFileInfo(path).absolutePath();
    writeCsv(path);
}

bool ScheduleView::writeCsv(const QString &path)
{
    QSaveFile file(path);
    // The CSV uses commas and CRLF line ends, with the mark in front. QSaveFile replaces the
    // target only on commit, so a failed write leaves an existing file as it was.
    const QByteArray csv = kUtf8Mark + tableText(front()->table(), u",", u"\r\n").toUtf8();
    // Open, write and commit must each succeed, in that order. A short write also counts as a
    // failure.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    QMessageBox box(QMessageBox::NoIcon, window()->windowTitle(),
                    QStringLiteral("无法保存到 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString()),
                    QMessageBox::Ok, this);
    box.exec();
    return false;
}

} // namespace 房贷计算
