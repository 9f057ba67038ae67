// The mortgage calculator's pane inside a host panel of the window's size:
// names, fields by loan type and mode, figures and schedule, problems beside
// their fields, prepayment, voice, copy and CSV export.
#include "morvane/MorvanePane.h"
#include "morvane/ScheduleView.h"
#include "support/FifoFeeder.h"
#include "support/PaneWindow.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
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
#include <QTableView>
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

const char *const kInputNames[] = {"贷款总额", "房屋总价", "贷款成数", "商业贷款总额", "公积金贷款总额",
                                   "商业贷款利率", "公积金贷款利率", "贷款年限"};
const char *const kFigureNames[] = {"等额本息月供", "等额本息总利息", "等额本息还款总额", "等额本金首月月供",
                                    "等额本金每月递减", "等额本金总利息", "等额本金还款总额"};

class MorvanePaneTest : public testing::Test, public PaneWindow<MorvanePane> {
protected:
    QLineEdit *field(const char *name) { return named<QLineEdit>(QString::fromUtf8(name)); }
    QString shown(const char *name) { return field(name)->text(); }
    QComboBox *list(const char *name) { return named<QComboBox>(QString::fromUtf8(name)); }
    QTableView *table() { return named<QTableView>(QStringLiteral("还款计划")); }
    QLabel *problemOf(const char *name)
    {
        return pane->findChild<QLabel *>(QStringLiteral("Label_Loan_%1_提示").arg(QString::fromUtf8(name)));
    }
    QString cell(int row, int column) { return table()->model()->index(row, column).data().toString(); }

    // Replaces the field's text by typing; Chinese comes whole, as from an input method.
    void type(const char *name, const char *text)
    {
        QLineEdit *f = field(name);
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        const QString typed = QString::fromUtf8(text);
        if (std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            QTest::keyClicks(f, typed);
        else
            f->insert(typed);
    }
    void choose(const char *listName, const char *item)
    {
        QComboBox *l = list(listName);
        l->setCurrentIndex(l->findText(QString::fromUtf8(item)));
    }
    void workOut() { click("计算"); }
};

TEST_F(MorvanePaneTest, EveryControlHasItsAccessibleNameAndCaption)
{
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
    choose("贷款类型", "组合贷款");
    choose("计算方式", "按房价成数");
    for (const char *name : kInputNames) {
        QLineEdit *f = field(name);
        ASSERT_NE(f, nullptr) << name;
        if (QString::fromUtf8(name) != "贷款总额") {
            EXPECT_TRUE(f->isVisible()) << name;
        }
    }
    // Every caption on screen is the name with a colon, linked to its control.
    for (QLabel *label : pane->findChildren<QLabel *>()) {
        if (!label->buddy() || !label->text().endsWith(u'：'))
            continue;
        EXPECT_EQ(label->buddy()->accessibleName() + u'：', label->text());
    }
    for (const char *name : {"贷款类型", "计算方式", "房屋总价", "贷款成数", "商业贷款总额", "公积金贷款利率"}) {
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
    EXPECT_EQ(shown("公积金贷款利率"), "3.25");
}

TEST_F(MorvanePaneTest, TheFieldsFollowTheLoanTypeAndTheAmountMode)
{
    EXPECT_TRUE(field("贷款总额")->isVisible());
    EXPECT_TRUE(field("商业贷款利率")->isVisible());
    EXPECT_FALSE(field("公积金贷款利率")->isVisible());
    EXPECT_FALSE(field("房屋总价")->isVisible());

    type("贷款总额", "800000");
    choose("计算方式", "按房价成数");
    EXPECT_TRUE(field("房屋总价")->isVisible());
    EXPECT_TRUE(field("贷款总额")->isReadOnly()) << "worked out from the house price";
    type("房屋总价", "1234567.89");
    EXPECT_EQ(shown("贷款总额"), "864197.52") << "1234567.89 × 70 %, halves up";
    QTest::keyClick(field("贷款成数"), Qt::Key_Up);
    EXPECT_EQ(shown("贷款成数"), "80");
    EXPECT_EQ(shown("贷款总额"), "987654.31");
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

    ASSERT_EQ(table()->model()->rowCount(), 360);
    const QStringList header{"期数", "月供", "本金", "利息", "剩余本金"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table()->model()->headerData(c, Qt::Horizontal).toString(), header[c]);
    EXPECT_EQ((QStringList{cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              (QStringList{"1", "5307.27", "1223.94", "4083.33", "998776.06"}));
    EXPECT_EQ(cell(359, 4), "0.00");
    auto *chart = named<QChartView>(QStringLiteral("图表"));
    const QList<QAbstractSeries *> series = chart->chart()->series();
    ASSERT_EQ(series.size(), 3);
    const auto *balance = qobject_cast<QLineSeries *>(series[2]);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->count(), 361) << "from the whole loan at month 0 to nothing";
    EXPECT_DOUBLE_EQ(balance->at(0).y(), 100.0) << "in 万元";

    click("等额本金");
    EXPECT_EQ(cell(0, 1), "6861.11");
    EXPECT_EQ(cell(1, 1), "6849.77");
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
    voice.played.clear();
    workOut();
    EXPECT_EQ(cell(0, 1), "6861.11");
    const QStringList reading{"6.wav", "千.wav", "8.wav", "百.wav", "6.wav", "十.wav", "1.wav", "点.wav", "1.wav", "1.wav"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return voice.played.size() >= reading.size(); }, 3000));
    EXPECT_EQ(voice.played, reading) << "六千八百六十一点一一";
}

TEST_F(MorvanePaneTest, EnterInAFieldComputesAndARateOfZeroRepaysPrincipalOnly)
{
    type("贷款总额", "360000");
    type("商业贷款利率", "0");
    QTest::keyClick(field("商业贷款利率"), Qt::Key_Return);
    EXPECT_EQ(shown("等额本息月供"), "1000.00");
    EXPECT_EQ(shown("等额本息总利息"), "0.00");
    EXPECT_EQ(shown("等额本金每月递减"), "0.00");
}

struct ProblemCase {
    friend void PrintTo(const ProblemCase &c, std::ostream *os) { *os << c.name; }
    const char *name;
    const char *field, *text, *message;
};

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
    type("贷款总额", "1000000");
    workOut();
    type(c.field, c.text);
    workOut();
    QLabel *problem = problemOf(c.field);
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QString::fromUtf8(c.message));
    QLineEdit *f = field(c.field);
    const QRect fieldBox(f->mapTo(pane, QPoint()), f->size());
    const QRect problemBox(problem->mapTo(pane, QPoint()), problem->size());
    EXPECT_GE(problemBox.top(), fieldBox.bottom());
    EXPECT_LT(problemBox.top() - fieldBox.bottom(), 12) << "right under the field";
    EXPECT_EQ(f->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(pane->focusWidget(), f);
    EXPECT_EQ(f->accessibleDescription(), problem->text()) << "screen readers hear it with the field";
    EXPECT_EQ(shown("等额本息月供"), "5307.27") << "nothing computed";
    EXPECT_EQ(table()->model()->rowCount(), 360);

    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_1);
    EXPECT_FALSE(problem->isVisible());
}

INSTANTIATE_TEST_SUITE_P(MorvanePane, Problems, testing::ValuesIn(kProblems),
                         [](const auto &test) { return std::string(test.param.name); });

TEST_F(MorvanePaneTest, APrepaymentShowsWhatItSaves)
{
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
    EXPECT_EQ(table()->model()->rowCount(), 257);
    EXPECT_EQ(cell(59, 1), "205307.27") << "the prepayment comes with the 60th payment";
    EXPECT_FALSE(table()->model()->index(59, 1).data(Qt::ToolTipRole).toString().isEmpty());

    click("减少月供");
    workOut();
    EXPECT_EQ(shown("等额本息新月供"), "4149.71");
    EXPECT_EQ(table()->model()->rowCount(), 360);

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
    EXPECT_EQ(shown("等额本息提前还款"), "984978.38");
    EXPECT_EQ(shown("等额本金提前还款"), "966666.64");
    EXPECT_TRUE(field("等额本息提前还款")->isVisible());
    EXPECT_EQ(shown("等额本息还款期数"), "12");
    EXPECT_EQ(shown("等额本息新月供"), "0.00");
    EXPECT_EQ(table()->model()->rowCount(), 12);

    type("提前还款额", "100000");
    EXPECT_FALSE(note->isVisible()) << "mending the amount takes the note away";
    workOut();
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(shown("等额本息提前还款"), "100000.00");
}

TEST_F(MorvanePaneTest, KeysAreHeardAndThePaymentIsReadAloud)
{
    QTest::keyClicks(field("贷款总额"), "12.5a");
    QTest::keyClick(field("贷款总额"), Qt::Key_Backspace);
    QTest::keyClick(field("贷款总额"), Qt::Key_Home);
    QTest::keyClick(field("贷款总额"), Qt::Key_Delete);
    EXPECT_EQ(voice.played, (QStringList{"1.wav", "2.wav", "点.wav", "5.wav", "退位.wav", "清除.wav"}));

    voice.played.clear();
    type("贷款总额", "1000000");
    voice.played.clear();
    workOut();
    const QStringList reading{"5.wav", "千.wav", "3.wav", "百.wav", "0.wav", "7.wav", "点.wav", "2.wav", "7.wav"};
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, reading) << "五千三百零七点二七";

    click("朗读");
    voice.played.clear();
    workOut();
    ASSERT_TRUE(readingDone());
    EXPECT_TRUE(voice.played.isEmpty());
}

TEST_F(MorvanePaneTest, CopiesTheScheduleOrTheRowsPicked)
{
    EXPECT_FALSE(named<QAbstractButton>("复制")->isEnabled()) << "nothing to copy yet";
    type("贷款总额", "1000000");
    workOut();
    click("复制");
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 361);
    EXPECT_EQ(lines[0], "期数\t月供\t本金\t利息\t剩余本金");
    EXPECT_EQ(lines[1], "1\t5307.27\t1223.94\t4083.33\t998776.06");

    table()->selectRow(2);
    table()->selectionModel()->select(table()->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList picked = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(picked.size(), 3);
    EXPECT_TRUE(picked[1].startsWith("1\t") && picked[2].startsWith("3\t")) << "in month order";
}

// Answers the dialogs that show while it lives, as soon as they show (before
// the test runner's watchdog can take them for forgotten): a file dialog by
// saving under the name it suggests in `folder`, a message box with OK.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(const QString &folder) : folder_(folder) { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

    QString message;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        if (auto *files = qobject_cast<QFileDialog *>(watched)) {
            QMetaObject::invokeMethod(files, [this, files] {
                files->setDirectory(folder_);
                static_cast<QDialog *>(files)->accept(); // QFileDialog's own accept(), as its Save button
            }, Qt::QueuedConnection);
        } else if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            QMetaObject::invokeMethod(box, [this, box] {
                message = box->text();
                box->accept();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString folder_;
};

TEST_F(MorvanePaneTest, ExportsTheScheduleAsCsvThroughAFileDialog)
{
    type("贷款总额", "1000000");
    workOut();
    click("等额本金");
    DialogAnswerer answerer(dir.path());
    click("导出CSV");
    QFile file(dir.filePath(QStringLiteral("还款计划-等额本金.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << answerer.message.toStdString();
    const QByteArray csv = file.readAll();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8 for spreadsheet programs";
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 361);
    EXPECT_EQ(lines[0], "期数,月供,本金,利息,剩余本金");
    EXPECT_EQ(lines[1], "1,6861.11,2777.78,4083.33,997222.22");
    EXPECT_TRUE(answerer.message.isEmpty());

    EXPECT_FALSE(pane->schedule()->writeCsv(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
    EXPECT_TRUE(answerer.message.startsWith("无法保存到")) << answerer.message.toStdString();
}

// A file that another process holds a write lease on: opening it waits until
// the holder lets go, or until the system breaks the lease (45 s unless set
// otherwise), as a file on a stalled disk or share would. Whether anybody
// has opened it shows in the lease: still whole, or broken.
class HeldFile {
public:
    explicit HeldFile(const QString &path) : path_(QFile::encodeName(path))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("期数,月供\r\n") < 0)
            return;
        file.close();
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        holder_ = ::fork();
        if (holder_ == 0)
            hold(ready[1]); // never returns
        ::close(ready[1]);
        char held = 0;
        held_ = holder_ > 0 && ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
    }
    ~HeldFile()
    {
        if (holder_ > 0) {
            ::kill(holder_, SIGKILL);
            ::waitpid(holder_, nullptr, 0);
        }
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool held() const { return held_; }
    // Whether opening the file would still wait, that is nobody has opened
    // it. Asking starts breaking the lease: ask once.
    bool untouched() const
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        return fd < 0 && errno == EWOULDBLOCK;
    }

private:
    // In the child of a process with threads, only calls that are safe there.
    [[noreturn]] void hold(int ready) const
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::signal(SIGIO, SIG_IGN); // the news that somebody waits for the file
        const int fd = ::open(path_.constData(), O_RDONLY);
        const char held = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
        (void)!::write(ready, &held, 1);
        for (;;)
            ::pause();
    }

    QByteArray path_;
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

    bool listed = false;
    bool untouched = false;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *files = qobject_cast<QFileDialog *>(watched);
        if (!files || e->type() != QEvent::Show)
            return false;
        auto *model = files->findChild<QFileSystemModel *>();
        if (!model)
            return false;
        connect(model, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
            loaded_ = loaded_ || QDir(path) == folder_;
        });
        files->setDirectory(folder_);
        listed = QTest::qWaitFor([this] { return loaded_; }, 30000);
        untouched = held_.untouched();

        QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }

private:
    QDir folder_;
    const HeldFile &held_;
    bool loaded_ = false;
};

// Telling a file's type from its contents opened every file of the folder
// shown: a device, a FIFO or a file that keeps its opener waiting stopped
// the window for as long as it waited.
TEST_F(MorvanePaneTest, TheExportDialogListsAFolderOfSpecialFilesWithoutOpeningThem)
{
    const QDir folder(dir.filePath(QStringLiteral("特殊文件")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const FifoFeeder pipe(folder.filePath(QStringLiteral("管道")), "期数\r\n");
    ASSERT_TRUE(pipe.made());
    const HeldFile held(folder.filePath(QStringLiteral("记录")));
    if (!held.held())
        GTEST_SKIP() << "this file system grants no leases";
    type("贷款总额", "1000000");
    workOut();

    FolderTyper typer(folder, held);
    click("导出CSV");
    EXPECT_TRUE(typer.listed) << "the window kept answering until the folder was listed";
    EXPECT_TRUE(typer.untouched) << "the dialog opened a file to tell its type";
}

TEST_F(MorvanePaneTest, TheTermSwitchesBetweenYearsAndMonths)
{
    type("贷款总额", "1000000");
    click("月");
    EXPECT_EQ(shown("贷款年限"), "360");
    type("贷款年限", "361");
    workOut();
    EXPECT_EQ(problemOf("贷款年限")->text(), "贷款期限不能超过 360 个月（30 年）");
    type("贷款年限", "18");
    click("年");
    EXPECT_EQ(shown("贷款年限"), "18") << "18 months are no whole number of years";
    type("贷款年限", "2");
    click("月");
    EXPECT_EQ(shown("贷款年限"), "24");
    click("月");
    EXPECT_EQ(shown("贷款年限"), "24") << "clicking the unit chosen changes nothing";
}

} // namespace
