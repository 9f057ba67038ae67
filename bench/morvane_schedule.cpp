// The mortgage calculator pane computing a 30-year loan (360 months): how
// long from 计算 until the figures, the 360-row table and the chart are shown
// (computed, filled and painted), with the table in front and with the chart
// in front; the arithmetic alone; and what building the pane adds to the
// program's start.
// usage: morvane_schedule [RUNS]
#include "morvane/MorvanePane.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace 房贷计算;
using Nanos = qint64;

void report(const char *what, std::vector<Nanos> &t)
{
    std::sort(t.begin(), t.end());
    std::printf("%s: median %.2f ms, 90th %.2f ms, worst %.2f ms\n", what, t[t.size() / 2] / 1e6,
                t[t.size() * 9 / 10] / 1e6, t.back() / 1e6);
}

class ScheduleBench {
public:
    ScheduleBench()
    {
        QElapsedTimer clock;
        clock.start();
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(12);
        window_.setFont(font);
        window_.resize(695, 567);
        panel_->setGeometry(130, 74, 553, 483);
        pane_ = new MorvanePane(panel_);
        pane_->setGeometry(panel_->rect());
        views_ = pane_->findChild<QTabWidget *>();
        pane_->field(Field::Term)->setText(QStringLiteral("30"));
        built_ = clock.nsecsElapsed();
        window_.show();
        QCoreApplication::processEvents();
    }

    Nanos built() const { return built_; }

    // One 计算 with a new amount each time, until what is in front is painted.
    Nanos workOut(int run, int page)
    {
        views_->setCurrentIndex(page);
        pane_->field(Field::Amount)->setText(QString::number(1000000 + run * 1000));
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        pane_->workOut();
        QCoreApplication::processEvents(); // the chart's scene posts its changes
        views_->currentWidget()->repaint();
        pane_->repaint();
        return clock.nsecsElapsed();
    }

    Nanos calculateOnly(int run)
    {
        Request q = pane_->request();
        q.text(Field::Amount) = QString::number(1000000 + run * 1000);
        QElapsedTimer clock;
        clock.start();
        const auto result = calculate(q);
        const Nanos t = clock.nsecsElapsed();
        if (!std::holds_alternative<Result>(result))
            std::printf("refused\n");
        return t;
    }

private:
    QWidget window_;
    QWidget *panel_ = new QWidget(&window_);
    MorvanePane *pane_ = nullptr;
    QTabWidget *views_ = nullptr;
    Nanos built_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100;
    ScheduleBench bench;
    std::printf("pane built in %.2f ms\n", bench.built() / 1e6);
    const struct {
        const char *what;
        int page;
    } fronts[] = {{"360 months, 计算 to table shown", 0}, {"360 months, 计算 to chart shown", 1}};
    for (const auto &front : fronts) {
        std::vector<Nanos> t;
        for (int run = 0; run < runs; ++run)
            t.push_back(bench.workOut(run, front.page));
        report(front.what, t);
    }
    std::vector<Nanos> arithmetic;
    for (int run = 0; run < runs; ++run)
        arithmetic.push_back(bench.calculateOnly(run));
    report("360 months, both methods computed", arithmetic);
    return 0;
}
