// The mortgage calculator's pane inside a host panel of the window's size:
// names, fields by loan type and mode, figures and schedule, problems beside
// their fields, prepayment, voice, copy and CSV export.
#include "morvane/MorvanePane.h"
#include "morvane/ScheduleView.h"
#include "support/FifoFeeder.h"
#include "support/PaneWindow.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCheckBox>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace 房贷计算;

namespace {

// Every editable input of the pane. With 组合贷款 and 按房价成数 chosen, all of these exist at once, so the
// first test can check each one.
const char *const kInputNames[] = {"贷款总额", "房屋总价", "贷款成数", "商业贷款总额", "公积金贷款总额",
                                   "商业贷款利率", "公积金贷款利率", "贷款年限", "商业贷款年限", "公积金贷款年限"};
// Of those, the fields a combined loan has no use for: its parts' amounts and terms stand in their place.
const char *const kNotCombined[] = {"贷款总额", "贷款年限"};
// The result fields of both repayment methods, 等额本息 and 等额本金. All of them must be read-only.
const char *const kFigureNames[] = {"等额本息月供", "等额本息总利息", "等额本息还款总额", "等额本金首月月供",
                                    "等额本金每月递减", "等额本金总利息", "等额本金还款总额"};

// Combines the gtest fixture with PaneWindow<MorvanePane>. The helpers below look up the pane's
// controls by their accessible or object names. Each helper returns nullptr, or crashes on
// dereference, when the name is absent, so tests assert existence first where a control might be
// missing.
class MorvanePaneTest : public testing::Test, public PaneWindow<MorvanePane> {
protected:
    // The names are UTF-8 C strings with Chinese text, so they are converted before the lookup
    // rather than taken as Latin-1.
    QLineEdit *field(const char *name) { return named<QLineEdit>(QString::fromUtf8(name)); }
    // Dereferences the field without a check, so it may only be called with names that exist on
    // the pane.
    QString shown(const char *name) { return field(name)->text(); }
    QComboBox *list(const char *name) { return named<QComboBox>(QString::fromUtf8(name)); }
    QTableView *table() { return named<QTableView>(QStringLiteral("还款计划")); }
    QLabel *problemOf(const char *name)
    {
        // Problem labels are found by object name, not accessible name. For example, 贷款总额 gives
        // "Label_Loan_贷款总额_提示". The result is nullptr if the pane has no such label.
        return pane->findChild<QLabel *>(QStringLiteral("Label_Loan_%1_提示").arg(QString::fromUtf8(name)));
    }
    // Reads the display text of a cell in the monthly schedule, through its model, exactly as the
    // view shows it.
    QString cell(int row, int column) { return table()->model()->index(row, column).data().toString(); }

    // Replaces the field's text by typing; Chinese comes whole, as from an input method.
    void type(const char *name, const char *text)
    {
        // Select-all followed by Delete empties the field, so the typed text replaces the old text
        // instead of being appended to it.
        QLineEdit *f = field(name);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        const QString typed = QString::fromUtf8(text);
        // ASCII text is sent key by key, so the pane's key handling sees each press; the voice
        // tests depend on this. Anything else is inserted in one step. For example, "-100" is
        // typed as four keys, while "一百万" arrives whole.
        if (std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            QTest::keyClicks(f, typed);
        else
            f->insert(typed);
    }
    void choose(const char *listName, const char *item)
    {
        QComboBox *l = list(listName);
        // findText gives -1 for an item the list lacks. Setting index -1 leaves the combo with no
        // current item instead of failing.
        l->setCurrentIndex(l->findText(QString::fromUtf8(item)));
    }
    // Computes by clicking the button named 计算, the same path a user takes.
    void workOut() { click("计算"); }

    QTableWidget *plan() { return named<QTableWidget>(QStringLiteral("提前还款计划")); }
    // Returns the texts of one plan row in column order, for example {"60", "200000", "减少月供"}.
    QStringList planRow(int row)
    {
        QStringList cells;
        for (int c = 0; c < plan()->columnCount(); ++c)
            cells << plan()->item(row, c)->text();
        return cells;
    }
    // Clicks the row of the plan's list, as a user picks it.
    void pickPlanRow(int row)
    {
        // Clicks the centre of the row's first cell inside the viewport. Selection and current-row
        // changes therefore arrive through mouse events, not through setCurrentRow.
        QTest::mouseClick(plan()->viewport(), Qt::LeftButton, {}, plan()->visualRect(plan()->model()->index(row, 0)).center());
    }
    QDateEdit *date(const char *name) { return named<QDateEdit>(QString::fromUtf8(name)); }
    // Brings the view of the schedule under this tab to the front.
    void front(const char *tab)
    {
        // Takes the first QTabWidget under the pane. If no tab has the given text, the current tab
        // stays as it was.
        auto *views = pane->findChild<QTabWidget *>();
        for (int i = 0; i < views->count(); ++i)
            if (views->tabText(i) == QString::fromUtf8(tab))
                views->setCurrentIndex(i);
    }
    QTableView *yearlyTable() { return named<QTableView>(QStringLiteral("年度汇总")); }
    // The loan of the LPR example: 1,000,000 over 30 years at 3.5 − 0.30 = 3.2 %.
    void lprLoan()
    {
        choose("利率方式", "LPR加基点");
        type("基点", "-30");
        type("贷款总额", "1000000");
    }
};

// "5307.27" in fen.
long long fenOf(const QString &yuanText)
{
    // Multiplying by 100 in double can land just below the integer, for example 530726.99999.
    // qRound64 brings it to 530727, so sums of many amounts compare exactly in whole fen.
    return qRound64(yuanText.toDouble() * 100);
}

TEST_F(MorvanePaneTest, EveryControlHasItsAccessibleNameAndCaption)
{
    // Each list's expected items, in order; the order of entries is checked too.
    const struct {
        const char *name;
        QStringList items;
    } lists[] = {
        {"贷款类型", {"商业贷款", "公积金贷款", "组合贷款"}},
        {"计算方式", {"按贷款总额", "按房价成数"}},
    };
    for (const auto &l : lists) {
        QComboBox *combo = list(l.name);
        ASSERT_NE(combo, nullptr) << l.name;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, l.items);
    }
    // Combined loan in house-price mode shows the largest set of fields. Every input except those
    // in kNotCombined must then be visible.
    choose("贷款类型", "组合贷款");
    choose("计算方式", "按房价成数");
    for (const char *name : kInputNames) {
        QLineEdit *f = field(name);
        ASSERT_NE(f, nullptr) << name;
        // qstrcmp compares the text, not the pointers. Names found in kNotCombined only need to
        // exist, not to be visible.
        if (std::find_if(std::begin(kNotCombined), std::end(kNotCombined),
                         [name](const char *n) { return qstrcmp(n, name) == 0; }) == std::end(kNotCombined)) {
            EXPECT_TRUE(f->isVisible()) << name;
        }
    }
    // Every caption on screen is the name with a colon, linked to its control.
    for (QLabel *label : pane->findChildren<QLabel *>()) {
        // Only labels that have a buddy and end in a full-width colon are captions. Notes and
        // problem labels are skipped.
        if (!label->buddy() || !label->text().endsWith(u'：'))
            continue;
        // For example, a buddy named 贷款总额 must have the caption "贷款总额：".
        EXPECT_EQ(label->buddy()->accessibleName() + u'：', label->text());
    }
    for (const char *name : {"贷款类型", "计算方式", "房屋总价", "贷款成数", "商业贷款总额", "公积金贷款利率"}) {
        // Captions carry the object name Label_Loan_<name>. This is checked separately for
        // controls whose captions might be hidden in other modes.
        QLabel *caption = pane->findChild<QLabel *>(QStringLiteral("Label_Loan_") + QString::fromUtf8(name));
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_EQ(caption->buddy()->accessibleName(), QString::fromUtf8(name));
    }
    for (const char *name : kFigureNames) {
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    }
    ASSERT_NE(named<QPushButton>(QStringLiteral("计算")), nullptr);
    ASSERT_NE(table(), nullptr);
    ASSERT_NE(named<QChartView>(QStringLiteral("图表")), nullptr);
    EXPECT_EQ(shown("商业贷款利率"), "4.9") << "defaults to edit";
    EXPECT_EQ(shown("公积金贷款利率"), "2.6");
}

// The starting state is a commercial loan entered by total amount. Only the commercial rate
// applies, and there is no house price.
TEST_F(MorvanePaneTest, TheFieldsFollowTheLoanTypeAndTheAmountMode)
{
    EXPECT_TRUE(field("贷款总额")->isVisible());
    EXPECT_TRUE(field("商业贷款利率")->isVisible());
    EXPECT_FALSE(field("公积金贷款利率")->isVisible());
    EXPECT_FALSE(field("房屋总价")->isVisible());

    // An amount is typed before switching mode, so that switching back can show it again.
    type("贷款总额", "800000");
    choose("计算方式", "按房价成数");
    EXPECT_TRUE(field("房屋总价")->isVisible());
    EXPECT_TRUE(field("贷款总额")->isReadOnly()) << "worked out from the house price";
    type("房屋总价", "1234567.89");
    EXPECT_EQ(shown("贷款总额"), "864197.52") << "1234567.89 × 70 %, halves up";
    // Up steps the share by 10, from 70 to 80, and the derived amount follows at once.
    QTest::keyClick(field("贷款成数"), Qt::Key_Up);
    EXPECT_EQ(shown("贷款成数"), "80");
    EXPECT_EQ(shown("贷款总额"), "987654.31");
    // Three more presses from 80 would reach 110, so the field must stop at the upper bound.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(field("贷款成数"), Qt::Key_Up);
    EXPECT_EQ(shown("贷款成数"), "90") << "no more than nine 成";

    choose("计算方式", "按贷款总额");
    EXPECT_FALSE(field("贷款总额")->isReadOnly());
    EXPECT_EQ(shown("贷款总额"), "800000") << "the typed amount comes back";

    choose("贷款类型", "公积金贷款");
    EXPECT_FALSE(field("商业贷款利率")->isVisible());
    EXPECT_TRUE(field("公积金贷款利率")->isVisible());
    choose("贷款类型", "组合贷款");
    EXPECT_FALSE(field("贷款总额")->isVisible());
    EXPECT_TRUE(field("商业贷款总额")->isVisible());
    EXPECT_TRUE(field("公积金贷款总额")->isVisible());
    EXPECT_TRUE(field("商业贷款利率")->isVisible() && field("公积金贷款利率")->isVisible());
    // In price mode a combined loan takes its fund part as typed. The commercial part becomes
    // read-only and is derived from the price and the share.
    choose("计算方式", "按房价成数");
    type("房屋总价", "2000000");
    type("公积金贷款总额", "500000");
    EXPECT_TRUE(field("商业贷款总额")->isReadOnly());
    EXPECT_EQ(shown("商业贷款总额"), "1300000.00") << "2000000 × 90 % − 500000";
}

TEST_F(MorvanePaneTest, ComputesBothMethodsAndShowsTheChosenSchedule)
{
    type("贷款总额", "1000000");
    workOut();
    const struct {
        const char *name, *text;
    } figures[] = {
        {"等额本息月供", "5307.27"},     {"等额本息总利息", "910616.19"}, {"等额本息还款总额", "1910616.19"},
        {"等额本金首月月供", "6861.11"}, {"等额本金每月递减", "11.34"},   {"等额本金总利息", "737041.67"},
        {"等额本金还款总额", "1737041.67"},
    };
    for (const auto &f : figures)
        EXPECT_EQ(shown(f.name), f.text) << f.name;

    // 30 years by default times 12 months gives 360 rows, one for each payment.
    ASSERT_EQ(table()->model()->rowCount(), 360);
    const QStringList header{"期数", "月供", "本金", "利息", "剩余本金"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table()->model()->headerData(c, Qt::Horizontal).toString(), header[c]);
    // Month 1 of 等额本息: interest 1000000 × 0.049 ÷ 12 = 4083.33, principal 5307.27 − 4083.33 =
    // 1223.94, balance 1000000 − 1223.94 = 998776.06.
    EXPECT_EQ((QStringList{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              (QStringList{"1", "5307.27", "1223.94", "4083.33", "998776.06"}));
    EXPECT_EQ(cell(359, 4), "0.00");
    auto *chart = named<QChartView>(QStringLiteral("图表"));
    const QList<QAbstractSeries *> series = chart->chart()->series();
    // Three series: two for the parts of each payment, and the balance as the third, at index 2.
    ASSERT_EQ(series.size(), 3);
    const auto *balance = qobject_cast<QLineSeries *>(series[2]);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->count(), 361) << "from the whole loan at month 0 to nothing";
    EXPECT_DOUBLE_EQ(balance->at(0).y(), 100.0) << "in 万元";

    // The buttons under the figures choose whose schedule and chart are shown. 等额本金 starts at its
    // own first payment.
    click("等额本金");
    EXPECT_EQ(cell(0, 1), "6861.11");
    // The second payment is the first minus the monthly decrease: 6861.11 − 11.34 = 6849.77.
    EXPECT_EQ(cell(1, 1), "6849.77");
    // An exact comparison. The balance after month 1 uses the rounded principal, 1000000 − 2777.78
    // = 997222.22, which is 99.722222 万元, not 1000000 × 359 ÷ 360.
    EXPECT_EQ(qobject_cast<QLineSeries *>(chart->chart()->series()[2])->at(1).y(), 99.7222220);
}

// The method chosen under the figures stays chosen: 计算 again shows its
// schedule and reads its first payment aloud (等额本金 on 1,000,000 at 4.9 %
// over 30 years: 2777.78 principal + 4083.33 interest = 6861.11).
TEST_F(MorvanePaneTest, ANewCalculationKeepsTheMethodChosen)
{
    type("贷款总额", "1000000");
    workOut();
    click("等额本金");
    // Cleared after the first calculation, so only the second reading is compared.
    voice.played.clear();
    workOut();
    EXPECT_EQ(cell(0, 1), "6861.11");
    const QStringList reading{"6.wav", "千.wav", "8.wav", "百.wav", "6.wav", "十.wav", "1.wav", "点.wav", "1.wav", "1.wav"};
    // The reading plays over time, so the test lets the event loop run for up to 3 s until as many
    // files as expected have played.
    EXPECT_TRUE(QTest::qWaitFor([&] { return voice.played.size() >= reading.size(); }, 3000));
    EXPECT_EQ(voice.played, reading) << "六千八百六十一点一一";
}

TEST_F(MorvanePaneTest, EnterInAFieldComputesAndARateOfZeroRepaysPrincipalOnly)
{
    // At 0 % over the default 360 months, 360000 splits into 1000.00 per month. There is no
    // interest, so 等额本金 has nothing to decrease by.
    type("贷款总额", "360000");
    type("商业贷款利率", "0");
    // Return in a field starts the calculation, just as the 计算 button does.
    QTest::keyClick(field("商业贷款利率"), Qt::Key_Return);
    EXPECT_EQ(shown("等额本息月供"), "1000.00");
    EXPECT_EQ(shown("等额本息总利息"), "0.00");
    EXPECT_EQ(shown("等额本金每月递减"), "0.00");
}

// PrintTo lets gtest print a case by its short name instead of as raw bytes.
struct ProblemCase {
    friend void PrintTo(const ProblemCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *field, *text, *message;
};

// Each case gives a field, the text typed into it, and the exact message expected under that
// field.
const ProblemCase kProblems[] = {
    {"EmptyAmount", "贷款总额", "", "请输入贷款总额"},
    {"ZeroAmount", "贷款总额", "0", "贷款总额须大于 0"},
    {"NegativeAmount", "贷款总额", "-100", "贷款总额须大于 0"},
    {"LettersForAmount", "贷款总额", "一百万", "贷款总额须为数字"},
    {"NegativeRate", "商业贷款利率", "-3", "商业贷款利率不能为负数"},
    {"ThirtyOneYears", "贷款年限", "31", "贷款年限不能超过 30 年"},
};

class Problems : public MorvanePaneTest, public testing::WithParamInterface<ProblemCase> {};

// The message stands right under its field; the figures shown stay, the
// text stays for mending, and mending it takes the message away.
TEST_P(Problems, ShowBesideTheFieldAndLoseNothing)
{
    const ProblemCase &c = GetParam();
    // A valid result is computed first, so the test can show that the failing calculation keeps
    // those figures.
    type("贷款总额", "1000000");
    workOut();
    type(c.field, c.text);
    workOut();
    QLabel *problem = problemOf(c.field);
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QString::fromUtf8(c.message));
    QLineEdit *f = field(c.field);
    // Both boxes are mapped into pane coordinates so their positions can be compared.
    // QRect::bottom() is the last row of pixels inside the field.
    const QRect fieldBox(f->mapTo(pane, QPoint()), f->size());
    const QRect problemBox(problem->mapTo(pane, QPoint()), problem->size());
    EXPECT_GE(problemBox.top(), fieldBox.bottom());
    EXPECT_LT(problemBox.top() - fieldBox.bottom(), 12) << "right under the field";
    EXPECT_EQ(f->text(), QString::fromUtf8(c.text));
    // Focus goes to the field in error, so the user can mend it at once.
    EXPECT_EQ(pane->focusWidget(), f);
    EXPECT_EQ(f->accessibleDescription(), problem->text()) << "screen readers hear it with the field";
    EXPECT_EQ(shown("等额本息月供"), "5307.27") << "nothing computed";
    EXPECT_EQ(table()->model()->rowCount(), 360);

    // Appending a character changes the text; for example an empty amount becomes "1". Any edit of
    // the field must hide its message before the next calculation.
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_1);
    EXPECT_FALSE(problem->isVisible());
}

// Each instance is named after its case, for example EmptyAmount, instead of after its index.
INSTANTIATE_TEST_SUITE_P(MorvanePane, Problems, testing::ValuesIn(kProblems),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(MorvanePaneTest, APrepaymentShowsWhatItSaves)
{
    // The prepayment inputs stay disabled until 提前还款 is checked.
    EXPECT_FALSE(field("提前还款额")->isEnabled());
    click("提前还款");
    EXPECT_TRUE(field("提前还款额")->isEnabled());
    type("贷款总额", "1000000");
    type("已还期数", "60");
    type("提前还款额", "200000");
    workOut();
    EXPECT_EQ(shown("等额本息节省利息"), "347479.38");
    EXPECT_EQ(shown("等额本息还款期数"), "257");
    EXPECT_EQ(shown("等额本息新月供"), "5307.27") << "缩短年限 keeps the payment";
    EXPECT_EQ(shown("等额本金新月供"), "5363.89");
    EXPECT_TRUE(field("等额本息节省利息")->isVisible());
    // The schedule shown is 等额本息's, the method chosen by default. With 缩短年限 it ends at payment 257
    // instead of 360.
    EXPECT_EQ(table()->model()->rowCount(), 257);
    EXPECT_EQ(cell(59, 1), "205307.27") << "the prepayment comes with the 60th payment";
    // The row of the prepayment explains itself through a tooltip on its payment cell.
    EXPECT_FALSE(table()->model()->index(59, 1).data(Qt::ToolTipRole).toString().isEmpty());

    // With 减少月供 the term stays 360 months and the payment after the prepayment falls instead.
    click("减少月供");
    workOut();
    EXPECT_EQ(shown("等额本息新月供"), "4149.71");
    EXPECT_EQ(table()->model()->rowCount(), 360);

    // Clicking 提前还款 again turns prepayment off. The results of the prepayment are hidden, but the
    // inputs keep their values.
    click("提前还款");
    workOut();
    EXPECT_FALSE(field("等额本息节省利息")->isVisible());
    EXPECT_EQ(shown("已还期数"), "60") << "kept for next time";
}

// 5,000,000 prepaid with the 12th payment of 1,000,000 at 4.9 % over 30
// years: 等额本息 owes 984978.38 then, 等额本金 966666.64 (12 × 2777.78
// repaid), and each is paid off with that.
TEST_F(MorvanePaneTest, APrepaymentBeyondWhatIsOwedIsSaidBesideItsFieldAndPaysThatOff)
{
    click("提前还款");
    type("贷款总额", "1000000");
    type("已还期数", "12");
    type("提前还款额", "5000000");
    workOut();
    QLabel *note = problemOf("提前还款额");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "提前还款额超过剩余本金，按一次还清计算");
    EXPECT_EQ(field("提前还款额")->accessibleDescription(), note->text()) << "screen readers hear it with the field";
    EXPECT_EQ(shown("提前还款额"), "5000000") << "kept as typed";
    ASSERT_NE(field("等额本息提前还款"), nullptr);
    ASSERT_NE(field("等额本金提前还款"), nullptr);
    // 984978.38 is also the balance at the end of the first year in the yearly view. It is what is
    // owed after the 12th payment.
    EXPECT_EQ(shown("等额本息提前还款"), "984978.38");
    EXPECT_EQ(shown("等额本金提前还款"), "966666.64");
    EXPECT_TRUE(field("等额本息提前还款")->isVisible());
    // The loan ends with the 12th payment, so no payment follows it and the schedule stops at 12
    // rows.
    EXPECT_EQ(shown("等额本息还款期数"), "12");
    EXPECT_EQ(shown("等额本息新月供"), "0.00");
    EXPECT_EQ(table()->model()->rowCount(), 12);

    // Typing a new amount hides the note immediately, before any calculation.
    type("提前还款额", "100000");
    EXPECT_FALSE(note->isVisible()) << "mending the amount takes the note away";
    workOut();
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(shown("等额本息提前还款"), "100000.00");
}

TEST_F(MorvanePaneTest, KeysAreHeardAndThePaymentIsReadAloud)
{
    // The keys 1, 2, the point and 5 are each heard. The letter a produces no sound, and Backspace
    // and Delete have their own sounds.
    QTest::keyClicks(field("贷款总额"), "12.5a");
    QTest::keyClick(field("贷款总额"), Qt::Key_Backspace);
    QTest::keyClick(field("贷款总额"), Qt::Key_Home);
    QTest::keyClick(field("贷款总额"), Qt::Key_Delete);
    EXPECT_EQ(voice.played, (QStringList{"1.wav", "2.wav", "点.wav", "5.wav", "退位.wav", "清除.wav"}));

    voice.played.clear();
    // Typing the amount plays its own key sounds, so the list is cleared again after typing.
    type("贷款总额", "1000000");
    voice.played.clear();
    workOut();
    // 5307.27 is read with 零 for the empty tens place, as 0.wav after 百.
    const QStringList reading{"5.wav", "千.wav", "3.wav", "百.wav", "0.wav", "7.wav", "点.wav", "2.wav", "7.wav"};
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, reading) << "五千三百零七点二七";

    // After 朗读 is clicked, a calculation plays nothing.
    click("朗读");
    voice.played.clear();
    workOut();
    ASSERT_TRUE(readingDone());
    EXPECT_TRUE(voice.played.isEmpty());
}

TEST_F(MorvanePaneTest, CopiesTheScheduleOrTheRowsPicked)
{
    // The copy button is disabled while there is no schedule.
    EXPECT_FALSE(named<QAbstractButton>("复制")->isEnabled()) << "nothing to copy yet";
    type("贷款总额", "1000000");
    workOut();
    click("复制");
    // Split on newlines with empty lines dropped: one header plus 360 rows gives 361.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 361);
    EXPECT_EQ(lines[0], "期数\t月供\t本金\t利息\t剩余本金");
    EXPECT_EQ(lines[1], "1\t5307.27\t1223.94\t4083.33\t998776.06");

    // Row 3 is picked first and row 1 is added to it. The copy must still list month 1 before
    // month 3.
    table()->selectRow(2);
    table()->selectionModel()->select(table()->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList picked = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // The header plus the two rows picked.
    ASSERT_EQ(picked.size(), 3);
    EXPECT_TRUE(picked[1].startsWith("1\t") && picked[2].startsWith("3\t")) << "in month order";
}

// Answers the dialogs that show while it lives, as soon as they show (before
// the test runner's watchdog can take them for forgotten): a file dialog by
// saving under the name it suggests in `folder`, a message box with OK.
class DialogAnswerer : public QObject {
public:
    // The filter is installed on the application, so it sees Show events for every widget,
    // including dialogs the pane creates and runs modally.
    explicit DialogAnswerer(const QString &folder) : folder_(folder) { qApp->installEventFilter(this); }
    // Removing the filter on destruction keeps later tests from being answered by a dead object.
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

    // Holds the text of the last message box answered. It stays empty if none showed.
    QString message;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Only Show matters. Every other event passes through untouched.
        if (e->type() != QEvent::Show)
            return false;
        if (auto *files = qobject_cast<QFileDialog *>(watched)) {
            // Queued, so the answer runs once the dialog's own event loop is turning, not inside
            // the Show being delivered. The file name the dialog suggests is kept; only the folder
            // changes.
            QMetaObject::invokeMethod(files, [this, files] {
                files->setDirectory(folder_);
                static_cast<QDialog *>(files)->accept(); // QFileDialog's own accept(), as its Save button
            }, Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            // The text is recorded before accepting, so a test can report or check what the box
            // said.
            QMetaObject::invokeMethod(box, [this, box] {
                message = box->text();
                box->accept();
            }, Qt::QueuedConnection);
        }
        // Returning false lets the Show reach the dialog as usual.
        return false;
    }

private:
    QString folder_;
};

TEST_F(MorvanePaneTest, ExportsTheScheduleAsCsvThroughAFileDialog)
{
    type("贷款总额", "1000000");
    workOut();
    // The export is named after the shown view and method, here 还款计划-等额本金.csv.
    click("等额本金");
    DialogAnswerer answerer(dir.path());
    click("导出CSV");
    QFile file(dir.filePath(QStringLiteral("还款计划-等额本金.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << answerer.message.toStdString();
    const QByteArray csv = file.readAll();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8 for spreadsheet programs";
    // The three marker bytes are skipped before decoding. Rows end in CRLF.
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 361);
    EXPECT_EQ(lines[0], "期数,月供,本金,利息,剩余本金");
    // 2777.78 principal plus 4083.33 interest makes 6861.11, and 1000000 − 2777.78 leaves
    // 997222.22.
    EXPECT_EQ(lines[1], "1,6861.11,2777.78,4083.33,997222.22");
    EXPECT_TRUE(answerer.message.isEmpty());

    // Writing into a folder that does not exist returns false and shows a message box, which the
    // answerer records.
    EXPECT_FALSE(pane->schedule()->writeCsv(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
    EXPECT_TRUE(answerer.message.startsWith("无法保存到")) << answerer.message.toStdString();
}

// A file that another process holds a write lease on: opening it waits until
// the holder lets go, or until the system breaks the lease (45 s unless set
// otherwise), as a file on a stalled disk or share would. Whether anybody
// has opened it shows in the lease: still whole, or broken.
class HeldFile {
public:
    // The path is stored as 8-bit bytes for the POSIX calls, which take char strings.
    explicit HeldFile(const QString &path) : path_(QFile::encodeName(path))
    {
        // The file is created with content before the lease is taken. If this fails, holder_ stays
        // -1 and held() is false, so the test skips.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("期数,月供\r\n") < 0)
            return;
        file.close();
        int ready[2];
        // The child reports through this pipe whether it got the lease.
        if (::pipe(ready) != 0)
            return;
        // fork returns 0 in the child, the child's id in the parent, and -1 on failure. The
        // destructor acts only on a positive id.
        holder_ = ::fork();
        if (holder_ == 0)
            hold(ready[1]); // never returns
        ::close(ready[1]);
        char held = 0;
        // Held only if a child exists, exactly one byte arrived, and that byte is 1.
        held_ = holder_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
    }
    ~HeldFile()
    {
        // Kills the child and reaps it, so no zombie stays behind. The lease ends when the holder
        // dies.
        if (holder_ > 0) {
            ::kill(holder_, SIGKILL);
            ::waitpid(holder_, nullptr, 0);
        }
    }
    // Each object owns one child, which its destructor kills. A copy would kill and wait for it a
    // second time.
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool held() const { return held_; }
    // Whether opening the file would still wait, that is nobody has opened
    // it. Asking starts breaking the lease: ask once.
    bool untouched() const
    {
        // O_NONBLOCK makes an open that meets a lease fail at once with EWOULDBLOCK instead of
        // waiting. The failed open still starts the break.
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        // errno is read only when open failed. On success the file was free, so true is returned
        // only for the blocked case.
        return fd < 0 && errno == EWOULDBLOCK;
    }

private:
    // In the child of a process with threads, only calls that are safe there.
    [[noreturn]] void hold(int ready) const
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::signal(SIGIO, SIG_IGN); // the news that somebody waits for the file
        // The lease is taken on this descriptor. SIGIO, which the kernel sends on an attempt to
        // open, is ignored so that its default action does not end the child.
        const int fd = ::open(path_.constData(), O_RDONLY);
        // The byte sent is 1 when the lease was granted and 0 otherwise.
        const char held = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
        (void)!::write(ready, &held, 1);
        // pause keeps the child, and with it the lease, alive until the parent kills it.
        for (;;)
            ::pause();
    }

    QByteArray path_;
    // -1 means there is no child to kill, whether because of an early return or a failed fork.
    pid_t holder_ = -1;
    bool held_ = false;
};

// Types `folder` into the export dialog the moment it shows, as a user
// would, and lets the event loop turn until the dialog has listed it (a
// generous bound only for a window that stopped answering); then asks the
// held file whether it was opened, and cancels the dialog.
class FolderTyper : public QObject {
public:
    FolderTyper(const QDir &folder, const HeldFile &held) : folder_(folder), held_(held)
    {
        qApp->installEventFilter(this);
    }
    ~FolderTyper() override { qApp->removeEventFilter(this); }

    // Set once the dialog reports the folder as loaded within the time allowed.
    bool listed = false;
    // Set from the single call to untouched() made while the dialog showed the folder.
    bool untouched = false;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *files = qobject_cast<QFileDialog *>(watched);
        // Only the Show of a file dialog is handled. Everything else passes on.
        if (!files || e->type() != QEvent::Show)
            return false;
        // The file dialog's own file-system model reports when a folder has been read. Without it
        // the dialog is left alone.
        auto *model = files->findChild<QFileSystemModel *>();
        if (!model)
            return false;
        // loaded_ latches: once the loaded path equals the folder, later loads of other paths
        // cannot reset it.
        connect(model, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
            loaded_ = loaded_ || QDir(path) == folder_;
        });
        files->setDirectory(folder_);
        // The event loop turns inside the filter. A dialog that blocks on a file stops it from
        // turning, and the wait runs out after 30 s.
        listed = QTest::qWaitFor([this] { return loaded_; }, 30000);
        // The lease is checked only after listing. A blocked open by the dialog would already have
        // started breaking it.
        untouched = held_.untouched();

        // Queued, so the dialog is rejected after this Show handling returns and its loop can end.
        QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }

private:
    QDir folder_;
    // A reference: the HeldFile must outlive the typer, which the test ensures by declaring the
    // file first.
    const HeldFile &held_;
    bool loaded_ = false;
};

// Telling a file's type from its contents opened every file of the folder
// shown: a device, a FIFO or a file that keeps its opener waiting stopped
// the window for as long as it waited.
TEST_F(MorvanePaneTest, TheExportDialogListsAFolderOfSpecialFilesWithoutOpeningThem)
{
    // A folder holding a FIFO and a leased file. Opening either of these would block the caller.
    const QDir folder(dir.filePath(QStringLiteral("特殊文件")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const FifoFeeder pipe(folder.filePath(QStringLiteral("管道")), "期数\r\n");
    ASSERT_TRUE(pipe.made());
    const HeldFile held(folder.filePath(QStringLiteral("记录")));
    // Without a lease no open would block, so the test could prove nothing.
    if (!held.held())
        GTEST_SKIP() << "this file system grants no leases";
    type("贷款总额", "1000000");
    workOut();

    // The typer answers the dialog that 导出CSV opens. Its results are read after the click returns.
    FolderTyper typer(folder, held);
    click("导出CSV");
    EXPECT_TRUE(typer.listed) << "the window kept answering until the folder was listed";
    EXPECT_TRUE(typer.untouched) << "the dialog opened a file to tell its type";
}

TEST_F(MorvanePaneTest, TheTermSwitchesBetweenYearsAndMonths)
{
    type("贷款总额", "1000000");
    // Switching to months converts the default 30 years to 30 × 12 = 360.
    click("月");
    EXPECT_EQ(shown("贷款年限"), "360");
    type("贷款年限", "361");
    workOut();
    // In months the limit reads as 360 months, not as 30 years.
    EXPECT_EQ(problemOf("贷款年限")->text(), "贷款期限不能超过 360 个月（30 年）");
    type("贷款年限", "18");
    click("年");
    EXPECT_EQ(shown("贷款年限"), "18") << "18 months are no whole number of years";
    // 2 years becomes 2 × 12 = 24 months.
    type("贷款年限", "2");
    click("月");
    EXPECT_EQ(shown("贷款年限"), "24");
    click("月");
    EXPECT_EQ(shown("贷款年限"), "24") << "clicking the unit chosen changes nothing";
}

TEST_F(MorvanePaneTest, TheNewControlsHaveTheirNames)
{
    QComboBox *rates = list("利率方式");
    ASSERT_NE(rates, nullptr);
    QStringList items;
    for (int i = 0; i < rates->count(); ++i)
        items << rates->itemText(i);
    EXPECT_EQ(items, (QStringList{"固定利率", "LPR加基点"}));
    EXPECT_EQ(rates->currentText(), "固定利率") << "the rate as before until chosen";
    // Only existence is checked here. Visibility depends on the rate mode, the loan type and the
    // amount mode.
    for (const char *name : {"LPR", "基点", "执行利率", "首付金额", "商业贷款年限", "公积金贷款年限"})
        ASSERT_NE(field(name), nullptr) << name;
    EXPECT_TRUE(field("执行利率")->isReadOnly());
    EXPECT_TRUE(field("首付金额")->isReadOnly());
    EXPECT_EQ(shown("LPR"), "3.5");
    EXPECT_EQ(shown("基点"), "0");
    EXPECT_NE(field("LPR")->toolTip().indexOf("参考"), -1) << "a reference value to check";
    EXPECT_NE(field("公积金贷款利率")->toolTip().indexOf("参考"), -1);
    const auto *note = pane->findChild<QLabel *>(QStringLiteral("Label_Loan_利率说明"));
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->text().indexOf("参考值"), -1);

    ASSERT_NE(date("首次还款日期"), nullptr);
    // The default first payment date follows today's date, so it is compared with the date
    // computed at run time.
    EXPECT_EQ(date("首次还款日期")->date(), QDate::currentDate().addMonths(1)) << "the same day next month";
    EXPECT_FALSE(date("首次还款日期")->isEnabled()) << "until the payments are to have dates";
    ASSERT_NE(named<QAbstractButton>(QStringLiteral("设置首次还款日期")), nullptr);
    ASSERT_NE(plan(), nullptr);
    for (const char *name : {"添加", "删除"})
        ASSERT_NE(named<QPushButton>(QString::fromUtf8(name)), nullptr) << name;
    ASSERT_NE(date("提前还款日期"), nullptr);
    ASSERT_NE(yearlyTable(), nullptr);
    // The tabs of the schedule views, in order.
    auto *views = pane->findChild<QTabWidget *>();
    EXPECT_EQ((QStringList{views->tabText(0), views->tabText(1), views->tabText(2)}),
              (QStringList{"明细", "图示", "年度汇总"}));
    for (const char *name : {"等额本息最后还款日期", "等额本金最后还款日期", "等额本息新最后还款日期",
                             "等额本金新最后还款日期"}) {
        ASSERT_NE(field(name), nullptr) << name;
        EXPECT_TRUE(field(name)->isReadOnly()) << name;
    }
}

// 3.5 − 30 ÷ 100 = 3.2 %: 1,000,000 over 30 years pays 4324.67 a month; at
// the fixed 4.9 % chosen again, 5307.27.
TEST_F(MorvanePaneTest, LprPlusPointsPricesTheCommercialLoan)
{
    EXPECT_FALSE(field("LPR")->isVisible());
    choose("利率方式", "LPR加基点");
    EXPECT_FALSE(field("商业贷款利率")->isVisible());
    EXPECT_TRUE(field("LPR")->isVisible() && field("基点")->isVisible() && field("执行利率")->isVisible());
    // With 0 points, the effective rate is the LPR itself.
    EXPECT_EQ(shown("执行利率"), "3.5");
    type("基点", "-30");
    EXPECT_EQ(shown("执行利率"), "3.2");
    type("贷款总额", "1000000");
    workOut();
    EXPECT_EQ(shown("等额本息月供"), "4324.67");

    // 3.5 − 400 ÷ 100 = −0.5. A negative rate is refused, its message shows under 基点, and the
    // effective rate is blanked.
    type("基点", "-400");
    workOut();
    EXPECT_EQ(problemOf("基点")->text(), "执行利率（LPR 加基点）不能为负数");
    EXPECT_EQ(shown("执行利率"), "") << "nothing to show for what cannot be taken";

    // The fixed rate still holds its 4.9 from before, so the earlier payment comes back.
    choose("利率方式", "固定利率");
    workOut();
    EXPECT_EQ(shown("等额本息月供"), "5307.27");
    choose("贷款类型", "公积金贷款");
    EXPECT_FALSE(list("利率方式")->isVisible()) << "a provident fund loan has one fixed rate";
}

// 1,000,000 at 85 %: 850,000 lent, 150,000 down; 1234567.89 at 33.33 %:
// 411481.4777… → 411481.48 lent, 823086.41 down.
TEST_F(MorvanePaneTest, AnyShareGivesTheLoanAndTheDownPayment)
{
    choose("计算方式", "按房价成数");
    EXPECT_TRUE(field("首付金额")->isVisible());
    type("房屋总价", "1000000");
    type("贷款成数", "85");
    EXPECT_EQ(shown("贷款总额"), "850000.00");
    EXPECT_EQ(shown("首付金额"), "150000.00");
    type("房屋总价", "1234567.89");
    type("贷款成数", "33.33");
    EXPECT_EQ(shown("贷款总额"), "411481.48");
    EXPECT_EQ(shown("首付金额"), "823086.41");
    workOut();
    EXPECT_FALSE(problemOf("贷款成数")->isVisible());
    // Total repaid minus total interest is the principal lent, in fen. 41148148 is 411481.48 ×
    // 100, so the rounded amount shown is also the amount computed on.
    EXPECT_EQ(fenOf(shown("等额本息还款总额")) - fenOf(shown("等额本息总利息")), 41148148);

    // From a share between whole 成, Up goes to the next multiple of 10 and Down to the one before.
    type("贷款成数", "85");
    QTest::keyClick(field("贷款成数"), Qt::Key_Up);
    EXPECT_EQ(shown("贷款成数"), "90") << "to the next whole 成";
    type("贷款成数", "85");
    QTest::keyClick(field("贷款成数"), Qt::Key_Down);
    EXPECT_EQ(shown("贷款成数"), "80");
    choose("计算方式", "按贷款总额");
    EXPECT_FALSE(field("首付金额")->isVisible());
}

// 1,100,000 over 30 years at 3.2 % and 600,000 over 20 years at 2.6 %:
// 4757.14 + 3208.73 = 7965.87 a month; month 240 settles the fund part
// (7965.46), and from month 241 the commercial part alone pays 4757.14.
TEST_F(MorvanePaneTest, ACombinedLoanHasATermForEachPart)
{
    choose("贷款类型", "组合贷款");
    EXPECT_FALSE(field("贷款年限")->isVisible());
    EXPECT_TRUE(field("商业贷款年限")->isVisible() && field("公积金贷款年限")->isVisible());
    choose("利率方式", "LPR加基点");
    type("基点", "-30");
    type("商业贷款总额", "1100000");
    type("公积金贷款总额", "600000");
    // Only the fund part's term is typed. The commercial part keeps the default 30 years, so the
    // two parts end at different months.
    type("公积金贷款年限", "20");
    workOut();
    EXPECT_EQ(shown("等额本息月供"), "7965.87") << "the first month's";
    EXPECT_EQ(shown("等额本息总利息"), "782663.58") << "of both parts";
    ASSERT_EQ(table()->model()->rowCount(), 360);
    EXPECT_EQ(cell(239, 1), "7965.46");
    EXPECT_EQ(cell(240, 1), "4757.14");

    // Both terms convert to months: 30 gives 360 and 20 gives 240.
    click("月");
    EXPECT_EQ(shown("商业贷款年限"), "360");
    EXPECT_EQ(shown("公积金贷款年限"), "240");
    // The unit label next to each term follows the switch too.
    EXPECT_EQ(pane->findChild<QLabel *>(QStringLiteral("Label_Loan_公积金贷款年限_单位"))->text(), "月");
    type("公积金贷款年限", "361");
    workOut();
    EXPECT_EQ(problemOf("公积金贷款年限")->text(), "公积金贷款期限不能超过 360 个月（30 年）");
}

// 1,000,000 at 4.9 % over 30 years: 100000 with the 24th payment (缩短年限),
// 200000 with the 60th (减少月供), 50000 with the 120th (缩短年限): 等额本息
// repaid in 272 months, 401972.88 saved, 3973.72 a month after the last row;
// 等额本金 300 months, 277487.17 saved, 3498.86 in month 121.
TEST_F(MorvanePaneTest, APlanOfSeveralPrepayments)
{
    type("贷款总额", "1000000");
    EXPECT_FALSE(plan()->isVisible());
    click("提前还款");
    EXPECT_TRUE(plan()->isVisible());
    // With prepayment on, the plan starts with one row, which the fields below it edit.
    ASSERT_EQ(plan()->rowCount(), 1) << "a first row to fill in";
    type("已还期数", "24");
    type("提前还款额", "100000");
    // Adding a row proposes a payment number 12 after the previous row, 24 + 12 = 36, and focuses
    // that field.
    click("添加");
    ASSERT_EQ(plan()->rowCount(), 2);
    EXPECT_EQ(shown("已还期数"), "36") << "a year after the row before";
    EXPECT_EQ(pane->focusWidget(), field("已还期数"));
    type("已还期数", "60");
    type("提前还款额", "200000");
    click("减少月供");
    click("添加");
    type("已还期数", "120");
    type("提前还款额", "50000");
    click("缩短年限");
    // The fields edit the current row, so the second row holds what was typed after the second
    // add.
    EXPECT_EQ(planRow(1), (QStringList{"60", "200000", "减少月供"}));
    workOut();
    EXPECT_EQ(shown("等额本息还款期数"), "272");
    EXPECT_EQ(shown("等额本息节省利息"), "401972.88");
    EXPECT_EQ(shown("等额本息新月供"), "3973.72");
    // 100000 + 200000 + 50000 = 350000 prepaid in all.
    EXPECT_EQ(shown("等额本息提前还款"), "350000.00");
    EXPECT_EQ(shown("等额本金还款期数"), "300");
    EXPECT_EQ(shown("等额本金节省利息"), "277487.17");
    EXPECT_EQ(shown("等额本金新月供"), "3498.86");
    EXPECT_EQ(table()->model()->rowCount(), 272);
    // 缩短年限 at the 24th payment keeps the payment at 5307.27, so the 60th row shows 5307.27 +
    // 200000 = 205307.27.
    EXPECT_EQ(cell(59, 1), "205307.27");

    // Picking a row loads its values into the fields.
    pickPlanRow(0);
    EXPECT_EQ(shown("已还期数"), "24") << "the fields edit the row picked";
    EXPECT_EQ(shown("提前还款额"), "100000");
    // Deleting the first row leaves two rows and picks the one that took its place.
    click("删除");
    ASSERT_EQ(plan()->rowCount(), 2);
    EXPECT_EQ(planRow(0), (QStringList{"60", "200000", "减少月供"}));
    EXPECT_EQ(shown("已还期数"), "60") << "its neighbour picked";
}

TEST_F(MorvanePaneTest, ThePlanHoldsTwentyRows)
{
    click("提前还款");
    auto *add = named<QPushButton>(QStringLiteral("添加"));
    // Capped at 25 clicks, so a button that never disables still ends the loop.
    while (add->isEnabled() && plan()->rowCount() < 25)
        click("添加");
    EXPECT_EQ(plan()->rowCount(), 20);
    // Deleting a row below the limit enables 添加 again.
    click("删除");
    EXPECT_EQ(plan()->rowCount(), 19);
    EXPECT_TRUE(add->isEnabled());
}

// The 2nd row asks for nothing: the problem stands right under the list,
// the row is picked and its amount marked for mending; the figures stay.
// The 2nd row then comes after the shortened loan ends: 200000 with the
// 60th payment repays 等额本息 by month 257.
TEST_F(MorvanePaneTest, AProblemWithThePlanShowsBesideItsListWithTheRowPicked)
{
    type("贷款总额", "1000000");
    workOut();
    click("提前还款");
    type("已还期数", "60");
    type("提前还款额", "200000");
    click("添加");
    // The second row is made invalid: an amount of 0 at payment 270.
    type("已还期数", "270");
    type("提前还款额", "0");
    // The first row is picked before calculating. The calculation must move the pick to the row in
    // error.
    pickPlanRow(0);
    workOut();
    QLabel *problem = problemOf("提前还款计划");
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), "第 2 笔：提前还款额须大于 0");
    const QRect listBox(plan()->mapTo(pane, QPoint()), plan()->size());
    const QRect problemBox(problem->mapTo(pane, QPoint()), problem->size());
    EXPECT_GE(problemBox.top(), listBox.bottom());
    EXPECT_LT(problemBox.top() - listBox.bottom(), 12) << "right under the list";
    EXPECT_EQ(plan()->currentRow(), 1);
    EXPECT_EQ(pane->focusWidget(), field("提前还款额"));
    EXPECT_EQ(shown("提前还款额"), "0");
    EXPECT_EQ(plan()->accessibleDescription(), problem->text()) << "screen readers hear it with the list";
    EXPECT_EQ(shown("等额本息月供"), "5307.27");
    EXPECT_EQ(table()->model()->rowCount(), 360) << "nothing computed";

    // Any edit of the picked row hides the problem.
    type("提前还款额", "1000");
    EXPECT_FALSE(problem->isVisible()) << "mending the row takes the problem away";
    workOut();
    // Once valid, the row is checked against the shortened loan. 200000 with the 60th payment and
    // 缩短年限 ends 等额本息 at 257, before 270, so focus moves to the payment number.
    EXPECT_EQ(problem->text(), "第 2 笔：按等额本息计，贷款已于第 257 期还清，这笔提前还款在其后");
    EXPECT_EQ(pane->focusWidget(), field("已还期数"));
}

// 120000 without interest over 12 months from 2024-01-31: 10000.00 a month,
// on the last day of each month (29 February, 30 April), the last on
// 2024-12-31. 30000 more with the March payment (缩短年限) leaves 60000 after
// it: six more months, the last on 2024-09-30.
TEST_F(MorvanePaneTest, PaymentDatesGiveAColumnAndTheLastDates)
{
    type("贷款总额", "120000");
    type("商业贷款利率", "0");
    click("月");
    type("贷款年限", "12");
    // Checking 设置首次还款日期 enables the date and adds a date column to the schedule.
    click("设置首次还款日期");
    EXPECT_TRUE(date("首次还款日期")->isEnabled());
    // From 31 January 2024, each payment falls on the last day of its month when that month is
    // shorter: 29 February in a leap year, 30 April.
    date("首次还款日期")->setDate(QDate(2024, 1, 31));
    workOut();
    EXPECT_EQ(table()->model()->headerData(1, Qt::Horizontal).toString(), "还款日期");
    EXPECT_EQ((QStringList{cell(0, 1), cell(1, 1), cell(2, 1), cell(3, 1)}),
              (QStringList{"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"}));
    EXPECT_TRUE(field("等额本息最后还款日期")->isVisible());
    EXPECT_EQ(shown("等额本息最后还款日期"), "2024-12-31");
    EXPECT_FALSE(field("等额本息新最后还款日期")->isVisible());

    click("提前还款");
    EXPECT_FALSE(field("已还期数")->isVisible());
    ASSERT_TRUE(date("提前还款日期")->isVisible()) << "a payment date in place of payments made";
    // Any day of March names the March payment, shown as its date, 2024-03-31.
    date("提前还款日期")->setDate(QDate(2024, 3, 1));
    type("提前还款额", "30000");
    EXPECT_EQ(planRow(0).front(), "2024-03-31") << "the payment of that month";
    workOut();
    // After the third payment, 120000 − 3 × 10000 − 30000 = 60000 is owed. Six payments of 10000,
    // April to September, end on 30 September, so there are nine payments in all.
    EXPECT_EQ(shown("等额本息新最后还款日期"), "2024-09-30");
    EXPECT_EQ(shown("等额本息最后还款日期"), "2024-12-31");
    EXPECT_EQ(shown("等额本息还款期数"), "9");

    // Unchecking the dates turns the prepayment date back into a count of payments made: the March
    // payment is the third.
    click("设置首次还款日期");
    EXPECT_TRUE(field("已还期数")->isVisible());
    EXPECT_EQ(shown("已还期数"), "3") << "the date as payments made";
    workOut();
    EXPECT_EQ(table()->model()->headerData(1, Qt::Horizontal).toString(), "月供");
    EXPECT_FALSE(field("等额本息最后还款日期")->isVisible());
}

// 1,000,000 at 4.9 % over 30 years: 30 years of payments adding up to
// 1910616.19, of which 910616.19 interest; the first year 12 × 5307.27 =
// 63687.24, leaving 984978.38.
TEST_F(MorvanePaneTest, TheYearlyViewAddsUpAndIsWhatCopyAndExportTake)
{
    type("贷款总额", "1000000");
    workOut();
    front("年度汇总");
    QAbstractItemModel *years = yearlyTable()->model();
    // One row for each of the 30 years.
    ASSERT_EQ(years->rowCount(), 30);
    const QStringList header{"年份", "还款额", "本金", "利息", "年末剩余本金"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(years->headerData(c, Qt::Horizontal).toString(), header[c]);
    EXPECT_EQ(years->index(0, 0).data().toString(), "第1年");
    // 12 × 5307.27 = 63687.24 paid in year 1.
    EXPECT_EQ(years->index(0, 1).data().toString(), "63687.24");
    EXPECT_EQ(years->index(0, 4).data().toString(), "984978.38");
    // Summed in fen, so the 30 yearly rows must add up to the totals shown, to the fen.
    long long payment = 0, principal = 0, interest = 0;
    for (int r = 0; r < years->rowCount(); ++r) {
        payment += fenOf(years->index(r, 1).data().toString());
        principal += fenOf(years->index(r, 2).data().toString());
        interest += fenOf(years->index(r, 3).data().toString());
    }
    EXPECT_EQ(payment, fenOf(shown("等额本息还款总额")));
    // The principal repaid over all years is the whole 1,000,000, which is 100000000 fen.
    EXPECT_EQ(principal, 100000000);
    EXPECT_EQ(interest, fenOf(shown("等额本息总利息")));

    // Copy takes the view in front. The yearly view gives a header and 30 rows.
    click("复制");
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], "年份\t还款额\t本金\t利息\t年末剩余本金");
    DialogAnswerer answerer(dir.path());
    click("导出CSV");
    // The export's name follows the view in front and the method.
    QFile file(dir.filePath(QStringLiteral("年度汇总-等额本息.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << answerer.message.toStdString();
    const QStringList csv = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 31);
    // Principal in year 1 is 1000000 − 984978.38 = 15021.62. Interest is 63687.24 − 15021.62 =
    // 48665.62.
    EXPECT_EQ(csv[1], "第1年,63687.24,15021.62,48665.62,984978.38");

    // With the chart in front, copy falls back to the 360 monthly rows plus the header.
    front("图示");
    click("复制");
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts).size(), 361)
        << "the chart's figures are the monthly table's";
}

// A combined loan shows its parts as the two layers of each payment; each
// prepayment has its mark on what is owed, at its month.
TEST_F(MorvanePaneTest, TheChartShowsEachPartAndMarksThePrepayments)
{
    auto *chart = named<QChartView>(QStringLiteral("图表"));
    choose("贷款类型", "组合贷款");
    type("商业贷款总额", "600000");
    type("公积金贷款总额", "400000");
    workOut();
    QList<QAbstractSeries *> series = chart->chart()->series();
    // Without a prepayment there is no scatter series, only the two parts and the balance.
    ASSERT_EQ(series.size(), 3) << "no marks without prepayments";
    EXPECT_EQ(series[0]->name(), "商业贷款");
    EXPECT_EQ(series[1]->name(), "公积金贷款");
    const auto *commercial = qobject_cast<QAreaSeries *>(series[0]);
    ASSERT_NE(commercial, nullptr);
    EXPECT_DOUBLE_EQ(commercial->upperSeries()->at(0).y(), 3184.36)
        << "the commercial part's own payment: 600000 × r(1+r)^360 ÷ ((1+r)^360 − 1), r = 0.049 ÷ 12, = 3184.362…";

    click("提前还款");
    type("已还期数", "36");
    type("提前还款额", "100000");
    click("添加");
    type("已还期数", "60");
    type("提前还款额", "50000");
    workOut();
    series = chart->chart()->series();
    // With two plan rows the marks come as a fourth series.
    ASSERT_EQ(series.size(), 4);
    const auto *marks = qobject_cast<QScatterSeries *>(series[3]);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->name(), "提前还款");
    ASSERT_EQ(marks->count(), 2);
    EXPECT_EQ(marks->at(0).x(), 36);
    EXPECT_EQ(marks->at(1).x(), 60);
    // Each mark sits at its payment number. Row index 35 is payment 36. Its balance in fen divided
    // by 1e6 gives 万元.
    EXPECT_DOUBLE_EQ(marks->at(0).y(), fenOf(cell(35, 4)) / 1e6) << "on what is owed after it, in 万元";

    choose("贷款类型", "商业贷款");
    type("贷款总额", "1000000");
    // This click turns prepayment off again. A single loan then names its layers by principal and
    // interest, and no marks appear.
    click("提前还款");
    workOut();
    EXPECT_EQ(chart->chart()->series()[0]->name(), "本金");
    EXPECT_EQ(chart->chart()->series().size(), 3);
}

} // namespace
