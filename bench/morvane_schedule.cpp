// The mortgage calculator pane computing a 30-year loan (360 months), as it
// is and with a plan of 20 prepayments: how long from 计算 until the
// figures, the 360-row table, the chart and the yearly view are shown
// (computed, filled and painted), with each view in front; the arithmetic
// alone; and what building the pane adds to the program's start.
// usage: morvane_schedule [RUNS]
#include "morvane/MorvanePane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace 房贷计算;
using Nanos = qint64;

void report(const char *what, const char *view, std::vector<Nanos> &t)
{
    std::sort(t.begin(), t.end());
    std::printf("%s, %s: median %.2f ms, 90th %.2f ms, worst %.2f ms\n", what, view, t[t.size() / 2] / 1e6,
                t[t.size() * 9 / 10] / 1e6, t.back() / 1e6);
}

// As typed: the field's text changed the way a key changes it.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->textEdited(text);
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

    // 20 prepayments, one every 15 months, alternately shortening the term
    // and lowering the payment, of 10000 元 each.
    void planTwentyPrepayments()
    {
        button(QStringLiteral("Check_Loan_提前还款"))->click();
        for (int k = 1; k <= kMaxPrepayments; ++k) {
            if (k > 1)
                button(QStringLiteral("Command_Loan_添加"))->click();
            typeInto(pane_->field(Field::PrepayAfter), QString::number(15 * k));
            typeInto(pane_->field(Field::PrepayAmount), QStringLiteral("10000"));
            button(k % 2 ? QStringLiteral("Option_Loan_缩短年限") : QStringLiteral("Option_Loan_减少月供"))->click();
        }
        QCoreApplication::processEvents();
    }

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
            std::printf("refused: %s\n", qPrintable(std::get<Problem>(result).message));
        return t;
    }

    int views() const { return views_->count(); }
    QString viewName(int page) const { return views_->tabText(page); }

private:
    QAbstractButton *button(const QString &name) const { return pane_->findChild<QAbstractButton *>(name); }

    QWidget window_;
    QWidget *panel_ = new QWidget(&window_);
    MorvanePane *pane_ = nullptr;
    QTabWidget *views_ = nullptr;
    Nanos built_ = 0;
};

void measure(ScheduleBench &bench, const char *what, int runs)
{
    for (int page = 0; page < bench.views(); ++page) {
        std::vector<Nanos> t;
        for (int run = 0; run < runs; ++run)
            t.push_back(bench.workOut(run, page));
        const QByteArray view = (QStringLiteral("计算 to %1 shown").arg(bench.viewName(page))).toUtf8();
        report(what, view.constData(), t);
    }
    std::vector<Nanos> arithmetic;
    for (int run = 0; run < runs; ++run)
        arithmetic.push_back(bench.calculateOnly(run));
    report(what, "both methods computed", arithmetic);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100;
    ScheduleBench bench;
    std::printf("pane built in %.2f ms\n", bench.built() / 1e6);
    measure(bench, "360 months", runs);
    bench.planTwentyPrepayments();
    measure(bench, "360 months, 20 prepayments", runs);
    return 0;
}
