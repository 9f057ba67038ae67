// The accounting calculator's pane: names, keys, selectors, the tax rate
// field, the capital form and its copy, pastes and the display's menu,
// checking with keys and arrows, the tape (copied, emptied, saved, printed,
// kept between runs), keyboard, voice and layout inside a host panel of the
// window's size.
#include "kit/KeptLines.h"
#include "kit/KindIconProvider.h"
#include "support/DataFolder.h"
#include "support/PaneWindow.h"
#include "support/QtPrinters.h"
#include "tillobar/TillobarPane.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using 财会计算::TillobarPane;

namespace {

// Every key caption the pane should have, in one fixed order: the naming test finds a key for each
// and checks the pane has no other push buttons, and the recordings test clicks them all in this
// order.
const char16_t *const kKeyCaptions[] = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"00", u".", u"+", u"−", u"×", u"÷", u"=",
    u"%", u"±", u"C", u"CE", u"⌫", u"GT", u"M+", u"M−", u"MR", u"MC", u"税前", u"税后", u"成本", u"售价",
    u"利润率", u"读大写", u"复制大写", u"复制记录", u"加成", u"Δ%", u"复核", u"上一项", u"下一项", u"更正",
    u"清除记录", u"保存记录", u"打印记录",
};

// The file the pane keeps its tape in, within the data folder.
QString keptTapePath()
{
    // A KeptLines is built here only to ask for its path, so the tests read and plant the file
    // exactly where the pane looks for it.
    return panekit::KeptLines(QStringLiteral("accounting-tape.txt"), 1).path();
}

// Each test's pane keeps its tape in a data folder of the test's own, made
// before the pane.
struct OwnDataFolder {
    DataFolder data;
};

// Bases are built in the order listed and destroyed in reverse, so the data folder exists before
// PaneWindow builds the pane and outlives it, and anything the pane writes as it is taken down
// still lands in the test's folder.
class TillobarPaneTest : public testing::Test, public OwnDataFolder, public PaneWindow<TillobarPane> {
protected:
    // Widgets are found by their object names, the same names the naming test checks; result() and
    // capital() read the shown text.
    QString result() { return named<QLineEdit>("结果")->text(); }
    QString capital() { return named<QLineEdit>("人民币大写")->text(); }
    QListWidget *tape() { return named<QListWidget>("记录"); }
    QComboBox *places() { return named<QComboBox>("小数位数"); }
    QComboBox *rounding() { return named<QComboBox>("舍入方式"); }
    QLineEdit *taxRate() { return named<QLineEdit>("税率"); }
    QCheckBox *reading() { return named<QCheckBox>("朗读"); }
    // The tape's item texts from top to bottom, as the expected lists in the tests are written.
    QStringList tapeLines()
    {
        QStringList lines;
        for (int i = 0; i < tape()->count(); ++i)
            lines << tape()->item(i)->text();
        return lines;
    }
    // The pane as the next run of the program builds it; meanwhile may
    // change the data folder between the runs.
    void buildAgain(const std::function<void()> &meanwhile = {})
    {
        // Deleting first lets the old pane keep its tape as it goes, before meanwhile changes the
        // folder and before the new pane reads it.
        delete pane;
        if (meanwhile)
            meanwhile();
        // The new pane is given the panel's whole rectangle and shown, so layout and focus tests
        // see it as on the first build.
        pane = new TillobarPane(panel);
        pane->setGeometry(panel->rect());
        pane->show();
    }
};

// Answers the dialogs that show while it lives, as soon as they show (before
// the test runner's watchdog can take them for forgotten): a file dialog and
// a print dialog as the test says, else cancelled; a message box with its
// answer, noting its text.
class DialogAnswerer : public QObject {
public:
    // A filter on the application sees the Show event of every widget, including dialogs with no
    // parent in the pane; it only answers while this object lives, so a test keeps one alive
    // across the click that opens the dialog.
    DialogAnswerer() { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

    // Both defaults cancel, so a test that only needs dialogs out of the way declares an answerer
    // and changes nothing.
    std::function<void(QFileDialog *)> onFiles = [](QFileDialog *d) { d->reject(); };
    std::function<void(QPrintDialog *)> onPrint = [](QPrintDialog *d) { d->reject(); };
    // Read when each box is answered, so a test may change it between clicks.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList messages;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Every event is passed on, since the filter returns false; only Show events lead to an
        // answer.
        if (e->type() != QEvent::Show)
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            // The answer is queued: at Show time the dialog has not yet started waiting in its own
            // loop, and the queued call runs once that loop processes events.
            QMetaObject::invokeMethod(box, [this, box] {
                messages << box->text();
                box->button(answer)->click();
            }, Qt::QueuedConnection);
        } else if (auto *files = qobject_cast<QFileDialog *>(watched)) {
            QMetaObject::invokeMethod(files, [this, files] { onFiles(files); }, Qt::QueuedConnection);
        } else if (auto *print = qobject_cast<QPrintDialog *>(watched)) {
            QMetaObject::invokeMethod(print, [this, print] { onPrint(print); }, Qt::QueuedConnection);
        }
        return false;
    }
};

// The text of a PDF file, by pdftotext (Debian package poppler-utils).
QString pdfText(const QString &path)
{
    QProcess tool;
    // With "-" as the output file, pdftotext writes the text to standard output, here in UTF-8.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                              QStringLiteral("-")});
    // A failed start, a wait past the default 30 seconds or a nonzero exit all give an empty
    // string, which the print test reports as the tool missing.
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST_F(TillobarPaneTest, EveryControlHasItsAccessibleName)
{
    for (const char16_t *caption : kKeyCaptions) {
        QPushButton *k = key(QString::fromUtf16(caption));
        ASSERT_NE(k, nullptr) << QString::fromUtf16(caption).toStdString();
        EXPECT_EQ(k->text(), QString::fromUtf16(caption));
    }
    // With the loop above, this count means each push button in the pane has a caption in
    // kKeyCaptions: 44 in all.
    EXPECT_EQ(pane->findChildren<QPushButton *>().size(), std::size(kKeyCaptions));
    for (const char *name : {"结果", "人民币大写", "项数"}) {
        QLineEdit *line = named<QLineEdit>(name);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_TRUE(line->isReadOnly()) << name;
    }
    EXPECT_EQ(result(), "0");
    // Zero still has a capital form, 零元整, from the start.
    EXPECT_EQ(capital(), "零元整") << "the capital numerals alone, no 人民币 before them";
    ASSERT_NE(tape(), nullptr);
    ASSERT_NE(taxRate(), nullptr);
    EXPECT_FALSE(taxRate()->isReadOnly());
    EXPECT_EQ(taxRate()->text(), "13");
    ASSERT_NE(reading(), nullptr);
    EXPECT_TRUE(reading()->isChecked());

    ASSERT_NE(places(), nullptr);
    ASSERT_NE(rounding(), nullptr);
    EXPECT_EQ(places()->currentText(), "2");
    EXPECT_EQ(rounding()->currentText(), "四舍五入");
    QStringList placeItems, roundingItems;
    for (int i = 0; i < places()->count(); ++i)
        placeItems << places()->itemText(i);
    for (int i = 0; i < rounding()->count(); ++i)
        roundingItems << rounding()->itemText(i);
    // F and A are the two non-numeric place settings exercised in
    // TheSelectorsActOnEveryShownResult.
    EXPECT_EQ(placeItems, (QStringList{"0", "1", "2", "3", "4", "F", "A"}));
    EXPECT_EQ(roundingItems, (QStringList{"四舍五入", "进位", "舍去"}));

    // A screen reader names a list box or a field by the caption before it.
    for (QWidget *labelled : {static_cast<QWidget *>(places()), static_cast<QWidget *>(rounding()),
                              static_cast<QWidget *>(taxRate())}) {
        const auto labels = pane->findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel *l) {
            // A label counts only if it is the widget's buddy and its text equals the widget's
            // accessible name.
            return l->buddy() == labelled && l->text() == labelled->accessibleName();
        })) << labelled->accessibleName().toStdString();
    }
}

TEST_F(TillobarPaneTest, KeysShowTheAmountItsCapitalFormAndTheCount)
{
    // Grouped with commas; the capital form writes 零 where the thousands-of-ten-thousands and jiao
    // places are skipped.
    click("107000.53");
    EXPECT_EQ(result(), "107,000.53");
    EXPECT_EQ(capital(), "壹拾万零柒仟元零伍角叁分");
    // The second + shows the running sum: 107,000.53 + 1 = 107,001.53, the second item.
    click("+ 1 +");
    EXPECT_EQ(result(), "107,001.53");
    EXPECT_EQ(named<QLineEdit>("项数")->text(), "2");
    // ± makes the entry −2: 107,001.53 − 2 = 106,999.53, the third item.
    click("2 ± =");
    EXPECT_EQ(result(), "106,999.53");
    EXPECT_EQ(named<QLineEdit>("项数")->text(), "3");
    click("÷ 0 =");
    EXPECT_EQ(result(), "除数不能为零");
    EXPECT_EQ(capital(), "零元整") << "the divisor typed stays the amount";
    // ⌫ erases the divisor 0 and 2 replaces it: 106,999.53 ÷ 2 = 53,499.765, shown half up as
    // 53,499.77.
    click("⌫ 2 =");
    EXPECT_EQ(result(), "53,499.77");
    EXPECT_EQ(capital(), "伍万叁仟肆佰玖拾玖元柒角柒分");
    // 53,499.77 × 100,000,000 = 5,349,977,000,000.00: still shown, but with no capital form.
    click("× 100000000 =");
    EXPECT_EQ(result(), "5,349,977,000,000.00");
    EXPECT_EQ(capital(), "金额过大");
}

TEST_F(TillobarPaneTest, TheSelectorsActOnEveryShownResult)
{
    // 1 ÷ 8 = 0.125, shown at the default two places half up as 0.13.
    click("1 ÷ 8 =");
    EXPECT_EQ(result(), "0.13");
    EXPECT_EQ(capital(), "壹角叁分");
    // Index 2 is 舍去 in the list checked above, so 0.125 shows as 0.12.
    rounding()->setCurrentIndex(2); // 舍去
    EXPECT_EQ(result(), "0.12");
    EXPECT_EQ(capital(), "壹角贰分") << "the capital form of the amount as shown";
    // More places show 0.1250, so the full result is kept and each selector change shows it again
    // rather than rounding it once: 4 places give 0.1250, 3 give 0.125, 1 truncated gives 0.1.
    places()->setCurrentText("4");
    EXPECT_EQ(result(), "0.1250");
    places()->setCurrentText("3");
    EXPECT_EQ(result(), "0.125");
    places()->setCurrentText("1");
    EXPECT_EQ(result(), "0.1");
    places()->setCurrentText("F");
    EXPECT_EQ(result(), "0.125");
    EXPECT_FALSE(rounding()->isEnabled()) << "floating results are not rounded";
    // With F the capital form still rounds half up to fen: 0.125 becomes 壹角叁分.
    EXPECT_EQ(capital(), "壹角叁分") << "half up to fen";
    places()->setCurrentText("0");
    EXPECT_TRUE(rounding()->isEnabled());
    // The chain goes on from the amount as shown, 0 at zero places: 0 + 1,234,567.5, truncated to
    // 1,234,567.
    click("+ 1234567.5 =");
    EXPECT_EQ(result(), "1,234,567");
    places()->setCurrentText("A");
    EXPECT_TRUE(rounding()->isEnabled());
    EXPECT_EQ(result(), "1,234,567.50") << "ADD mode shows two places: 0 (0.125 as shown) + 1234567.5";
    // In A mode typed digits are cents: 1234 is 12.34, 5 is 0.05, and 12.34 + 0.05 = 12.39.
    click("C 1234 + 5 =");
    EXPECT_EQ(result(), "12.39") << "amounts added are in cents";
}

TEST_F(TillobarPaneTest, TheTaxRateFieldTakesZeroToAHundred)
{
    click("100 税后");
    // At the default 13%: 100 × 1.13 = 113.00.
    EXPECT_EQ(result(), "113.00");

    taxRate()->selectAll();
    QTest::keyClicks(taxRate(), "6");
    EXPECT_EQ(taxRate()->text(), "6");
    click("C 100 税后");
    // The field's new 6% is used at once: 100 × 1.06 = 106.00.
    EXPECT_EQ(result(), "106.00");

    taxRate()->selectAll();
    QTest::keyClicks(taxRate(), "150a.255");
    // Typed one character at a time, 1 and 5 pass, 0 is refused because 150 exceeds 100, a is
    // refused, and .255 passes.
    EXPECT_EQ(taxRate()->text(), "15.255") << "what cannot become a rate is refused as typed";
    taxRate()->selectAll();
    QTest::keyClicks(taxRate(), "100.5");
    // "100." is kept, but the final 5 would make 100.5, above 100.
    EXPECT_EQ(taxRate()->text(), "100.");

    taxRate()->clear();
    click("C 100 税后");
    // The message shows only once a key needs the rate.
    EXPECT_EQ(result(), "请输入0至100的税率");
    // hasFocus() only reports focus in the active window, so the window is activated first.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    taxRate()->setFocus();
    QTest::keyClicks(taxRate(), "3");
    QTest::keyClick(taxRate(), Qt::Key_Return);
    EXPECT_TRUE(pane->hasFocus()) << "Enter hands the keyboard back";
    EXPECT_EQ(result(), "请输入0至100的税率") << "Enter in the field is no key of the calculator";
    click("税后");
    // The 100 typed before the message is still the entry, and at 3%: 100 × 1.03 = 103.00.
    EXPECT_EQ(result(), "103.00");
}

TEST_F(TillobarPaneTest, TheTapeListsEveryEntryAndResultAndCopiesWhole)
{
    click("1234.5 + 56 − × 2 = 100 税后");
    // − then × replaces the operator, so the tape shows "56.00 ×": 1,290.50 × 2 = 2,581.00. 税后
    // adds three lines: the amount, the tax at 13% and the total.
    EXPECT_EQ(tapeLines(), (QStringList{"1,234.50 +", "56.00 ×", "2.00", "= 2,581.00", "100.00", "税额(13%) 13.00",
                                        "税后 113.00"}));
    click("复制记录");
    // Lines joined by newlines, with none after the last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), tapeLines().join(u'\n'));
    click("复制大写");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "壹佰壹拾叁元整");
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C on the pane copies the shown result, not the capital form.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "113.00");
}

TEST_F(TillobarPaneTest, TheMarksFollowMemoryAndGrandTotal)
{
    auto *memory = named<QLabel>("记忆");
    auto *grandTotal = named<QLabel>("总计");
    ASSERT_TRUE(memory && grandTotal);
    EXPECT_FALSE(memory->isVisible());
    EXPECT_FALSE(grandTotal->isVisible());
    // MR stays disabled until something is in memory.
    EXPECT_FALSE(key("MR")->isEnabled());
    // 3 × 4 M+ puts 12 in memory and in the grand total; C then clears the grand total but not
    // memory, and MR recalls 12.00.
    click("3 × 4 M+");
    EXPECT_TRUE(memory->isVisible());
    EXPECT_TRUE(grandTotal->isVisible());
    EXPECT_TRUE(key("MR")->isEnabled());
    click("C");
    EXPECT_TRUE(memory->isVisible());
    EXPECT_FALSE(grandTotal->isVisible());
    click("MR");
    EXPECT_EQ(result(), "12.00");
}

TEST_F(TillobarPaneTest, TheKeyboardWorksWhereverTheFocusIsInThePane)
{
    // Targets include read-only lines, the tape and buttons, so keys typed on any child must reach
    // the calculator.
    const struct {
        const char *what;
        QWidget *target;
    } targets[] = {
        {"pane", pane},
        {"result line", named<QLineEdit>("结果")},
        {"capital line", named<QLineEdit>("人民币大写")},
        {"tape", tape()},
        {"a key", key("7")},
        {"a copy button", key("复制记录")},
    };
    for (const auto &t : targets) {
        SCOPED_TRACE(t.what);
        QTest::keyClicks(t.target, "12+3*2");
        // Until Return, the display shows the entry being typed, 2.
        EXPECT_EQ(result(), "2");
        QTest::keyClick(t.target, Qt::Key_Return);
        // Operators are applied left to right: (12 + 3) × 2 = 30.00.
        EXPECT_EQ(result(), "30.00");
        QTest::keyClicks(t.target, "9/4");
        QTest::keyClick(t.target, Qt::Key_Backspace);
        QTest::keyClicks(t.target, "8-");
        // Backspace drops the 4 and 8- completes 9 ÷ 8 = 1.125, shown as 1.13.
        EXPECT_EQ(result(), "1.13");
        QTest::keyClick(t.target, Qt::Key_Escape);
        EXPECT_EQ(result(), "0");
        QTest::keyClicks(t.target, "5+7");
        // Delete drops the entry 7, so 5 + 2 = 7.00.
        QTest::keyClick(t.target, Qt::Key_Delete);
        QTest::keyClicks(t.target, "2=");
        EXPECT_EQ(result(), "7.00");
        // Escape clears each round, so the next target starts from 0.
        QTest::keyClick(t.target, Qt::Key_Escape);
    }
}

TEST_F(TillobarPaneTest, KeysAreHeardEqualsReadsTheResultAndReadCapitalTheCapitalForm)
{
    click("7 + 8 =");
    ASSERT_TRUE(readingDone());
    // 15 is read as 十 then 5.
    EXPECT_EQ(voice.played, (QStringList{"7.wav", "加.wav", "8.wav", "等于.wav", "十.wav", "5.wav"}));

    voice.played.clear();
    // Each key's own recording in click order; the two copy keys share 复制.wav.
    click("00 . − × ÷ % ± C CE ⌫ GT M+ M− MR MC 税前 税后 成本 售价 利润率 复制大写 复制记录");
    EXPECT_EQ(voice.played,
              (QStringList{"00.wav", "点.wav", "减.wav", "乘.wav", "除.wav", "百分比.wav", "正负.wav", "清除.wav",
                           "归零.wav", "退位.wav", "总计.wav", "记忆加.wav", "记忆减.wav", "记忆读取.wav",
                           "记忆清除.wav", "税前.wav", "税后.wav", "成本.wav", "售价.wav", "利润率.wav", "复制.wav",
                           "复制.wav"}));

    // Turning reading off; 读大写 still reads, as the stream message says.
    reading()->click();
    voice.played.clear();
    click("C 1680.32 读大写");
    ASSERT_TRUE(readingDone());
    // Taken from 读大写.wav on, past the keys before it: 1680.32 is read digit by unit, with 0 for
    // the missing units.
    EXPECT_EQ(voice.played.mid(voice.played.indexOf("读大写.wav")),
              (QStringList{"读大写.wav", "1.wav", "千.wav", "6.wav", "百.wav", "8.wav", "十.wav", "元.wav", "0.wav",
                           "3.wav", "角.wav", "2.wav", "分.wav"}))
        << "read on request even while results are not";

    voice.played.clear();
    // With reading off, = is followed straight by the next key, with no result read after 等于.wav.
    click("C 3 + 4 = 加成 Δ% 复核 上一项 下一项 9 更正 清除记录");
    EXPECT_EQ(voice.played, (QStringList{"清除.wav", "3.wav", "加.wav", "4.wav", "等于.wav", "加成.wav",
                                         "增减率.wav", "复核.wav", "上一项.wav", "下一项.wav", "9.wav", "更正.wav",
                                         "清除记录.wav"}));
}

TEST_F(TillobarPaneTest, AMessageIsReadAloud)
{
    click("80 成本 100");
    voice.played.clear();
    click("利润率");
    ASSERT_TRUE(readingDone());
    // The message's recording follows the key's own.
    EXPECT_EQ(voice.played, (QStringList{"利润率.wav", "利润率须小于100%.wav"}));
}

TEST_F(TillobarPaneTest, EveryRecordingThePaneAsksForExists)
{
    QStringList heard;
    // Each reading to its end: the next key would cut it short.
    const auto listen = [&](const char *keys) {
        voice.played.clear();
        click(keys);
        ASSERT_TRUE(readingDone()) << keys;
        heard << voice.played;
    };
    // These sequences drive the pane into number words, units and messages to gather their
    // recordings.
    for (const char *keys : {"1234567890.12 ± 读大写", "C 100 读大写", "C 1000000000000 读大写", "C 5 ÷ 0 =",
                             "C 80 成本 0 售价", "C 80 成本 100 利润率", "C 123 + 4567.89 ="})
        listen(keys);
    taxRate()->clear();
    listen("C 税后");
    // A paste that cannot become a number plays a message recording.
    QGuiApplication::clipboard()->setText(QStringLiteral("十二"));
    voice.played.clear();
    pane->pasteValue();
    heard << voice.played;
    const DialogAnswerer cancels; // 保存记录 and 打印记录 open their dialogs
    voice.played.clear();
    for (const char16_t *caption : kKeyCaptions)
        QTest::mouseClick(key(QString::fromUtf16(caption)), Qt::LeftButton);
    heard << voice.played;
    heard.removeDuplicates();
    // 43 keys' recordings (复制大写 and 复制记录 share one), 十 百 千 万 亿 元 角 分 整 负, and 6 messages
    EXPECT_EQ(heard.size(), 59);
    for (const QString &file : heard)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TESSARO_SOUND_DIR "/") + file)) << file.toStdString();
}

TEST_F(TillobarPaneTest, KeysFitThePanelWithoutOverlapInTheWindowsFont)
{
    EXPECT_EQ(pane->font().family(), window.font().family());
    QList<QRect> placed;
    for (QPushButton *k : pane->findChildren<QPushButton *>()) {
        // In pane coordinates, each key must lie inside the pane, be visible, be at least 22
        // pixels high, be wide enough for its caption and overlap no key placed before it.
        const QRect r(k->mapTo(pane, QPoint(0, 0)), k->size());
        SCOPED_TRACE(k->text().toStdString());
        EXPECT_TRUE(pane->rect().contains(r));
        EXPECT_TRUE(k->isVisible());
        EXPECT_GE(r.height(), 22);
        EXPECT_GE(r.width(), k->fontMetrics().horizontalAdvance(k->text()));
        for (const QRect &other : placed)
            EXPECT_FALSE(r.intersects(other));
        placed << r;
    }
    for (const char *name : {"结果", "人民币大写", "记录", "小数位数", "舍入方式", "税率", "项数", "朗读"}) {
        auto *w = named<QWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(pane->rect().contains(QRect(w->mapTo(pane, QPoint(0, 0)), w->size()))) << name;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
    }
    // Twelve integer digits with fen give the widest capital form this test measures.
    click("999999999999.99");
    const QLineEdit *line = named<QLineEdit>("人民币大写");
    EXPECT_LE(line->fontMetrics().horizontalAdvance(capital()), line->contentsRect().width())
        << "the longest capital form fits";
}

TEST_F(TillobarPaneTest, TheNewKeysReachTheCalculator)
{
    // Δ% from 80 to 100 gives (100 − 80) ÷ 80 × 100 = 25.
    click("80 Δ% 100 =");
    EXPECT_EQ(result(), "25.00") << "(100 − 80) ÷ 80 × 100";
    // 加成 20 prices cost 80 at 20%: 80 ÷ 0.8 = 100, and the last tape line gives the profit, 20.
    click("C 80 加成 20 =");
    EXPECT_EQ(result(), "100.00") << "80 ÷ (1 − 20 ÷ 100)";
    EXPECT_EQ(tapeLines().last(), "利润 20.00");
    // 3 × 4 = 12; = again multiplies by 3: 36.
    click("C 3 × 4 = =");
    EXPECT_EQ(result(), "36.00") << "= again multiplies by the first factor";
    EXPECT_EQ(tapeLines().last(), "× 3.00 = 36.00");
}

TEST_F(TillobarPaneTest, PastesANumberWithCtrlVAndRefusesAnythingElse)
{
    // Full-width digits and comma are read as 1,234.5.
    QGuiApplication::clipboard()->setText(QStringLiteral("１，２３４．５"));
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result(), "1,234.5") << "full-width digits, grouped";
    QGuiApplication::clipboard()->setText(QStringLiteral("12 元"));
    voice.played.clear();
    // Ctrl+V works with the tape focused too; "12 元" is refused with a message.
    QTest::keyClick(tape(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(result(), "无效输入");
    EXPECT_EQ(voice.played, QStringList{"无效输入.wav"});
    click("+ 1 =");
    // The refused paste leaves no tape line and the sum goes on from 1,234.5: 1,235.50.
    EXPECT_EQ(result(), "1,235.50") << "the amount before the paste stays";
    EXPECT_EQ(tapeLines(), (QStringList{"1,234.50 +", "1.00", "= 1,235.50"}));

    // With the tax rate field focused, Ctrl+V pastes into the field and the result is untouched.
    taxRate()->setFocus();
    taxRate()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("6"));
    QTest::keyClick(taxRate(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(taxRate()->text(), "6") << "the tax rate field pastes into itself";
    EXPECT_EQ(result(), "1,235.50");
}

TEST_F(TillobarPaneTest, TheDisplaysMenuCopiesAndPastes)
{
    click("12.5 × 2 =");
    for (const char *name : {"结果", "人民币大写"}) {
        SCOPED_TRACE(name);
        QLineEdit *line = named<QLineEdit>(name);
        // A menu request is sent straight to the line, as a right click would.
        QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &menuAsked);
        // The menu is a child of the pane, so it is found there.
        auto *menu = pane->findChild<QMenu *>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << a->text();
        ASSERT_EQ(captions, (QStringList{"复制", "粘贴"}));
        menu->actions()[0]->trigger();
        menu->close();
        // The copy action gives 25.00 from both lines, the shown result and not the capital text.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "25.00");
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("-7"));
    // Pasting a negative is taken; its capital form begins with 负.
    pane->findChild<QMenu *>()->actions()[1]->trigger();
    EXPECT_EQ(result(), "-7");
    EXPECT_EQ(capital(), "负柒元整");
}

TEST_F(TillobarPaneTest, ChecksTheAmountsWithKeysAndArrowsAndCorrectsOne)
{
    // 3 + 4 + 5 = 12; 复核 then steps through the items from the first, showing each with its
    // capital form and reading it, while the count stays 3.
    click("3 + 4 + 5 =");
    voice.played.clear();
    click("复核");
    EXPECT_EQ(result(), "第1项 3.00");
    EXPECT_EQ(capital(), "叁元整");
    EXPECT_EQ(named<QLineEdit>("项数")->text(), "3");
    ASSERT_TRUE(readingDone());
    EXPECT_EQ(voice.played, (QStringList{"复核.wav", "3.wav"})) << "the amount checked is read aloud";

    tape()->setFocus();
    QTest::keyClick(tape(), Qt::Key_Down);
    EXPECT_EQ(result(), "第2项 + 4.00") << "the arrows step though the tape list has the focus";
    // Down to item 3, then Up back to item 2.
    QTest::keyClick(tape(), Qt::Key_Down);
    QTest::keyClick(tape(), Qt::Key_Up);
    EXPECT_EQ(result(), "第2项 + 4.00");
    // 6 更正 replaces item 2: 3 + 6 + 5 = 14.00, and the tape gains the correction and the new
    // total.
    click("6 更正");
    EXPECT_EQ(result(), "第2项 + 6.00");
    EXPECT_EQ(named<QLineEdit>("项数")->text(), "3");
    EXPECT_EQ(tapeLines().mid(tapeLines().size() - 2), (QStringList{"更正 第2项 6.00", "= 14.00"}));

    QTest::keyClick(pane, Qt::Key_Escape);
    EXPECT_EQ(result(), "14.00") << "C leaves checking, the result worked out again";
    click("GT");
    EXPECT_EQ(result(), "14.00") << "the grand total follows";
    // Outside checking, the arrows only move the list's current row.
    tape()->setCurrentRow(tape()->count() - 1);
    QTest::keyClick(tape(), Qt::Key_Up);
    EXPECT_EQ(result(), "14.00") << "not checking, the arrows move through the list";
    EXPECT_EQ(tape()->currentRow(), tape()->count() - 2);
}

TEST_F(TillobarPaneTest, ClearingTheTapeKeepsGrandTotalAndMemory)
{
    // 3 × 4 = 12 goes into memory and the grand total; emptying the tape keeps both.
    click("3 × 4 = M+ 清除记录");
    EXPECT_EQ(tape()->count(), 0);
    EXPECT_TRUE(named<QLabel>("记忆")->isVisible());
    EXPECT_TRUE(named<QLabel>("总计")->isVisible());
    click("GT");
    EXPECT_EQ(result(), "12.00");
    click("MR + 1 =");
    // GT writes its own tape line, then MR + 1 = 13.00.
    EXPECT_EQ(tapeLines(), (QStringList{"GT 12.00", "12.00 +", "1.00", "= 13.00"}));
}

TEST_F(TillobarPaneTest, SavesTheTapeAsTextThroughTheFileDialogAndAsksBeforeReplacing)
{
    click("1234.5 + 56 =");
    // A folder of its own within the test's folder, where the dialog is pointed.
    const QString folder = dir.filePath(QStringLiteral("保存"));
    ASSERT_TRUE(QDir().mkpath(folder));
    DialogAnswerer answerer;
    bool safeIcons = false;
    int shown = 0;
    answerer.onFiles = [&](QFileDialog *files) {
        // Checked on each showing: the dialog's icon provider must be a KindIconProvider.
        safeIcons = dynamic_cast<panekit::KindIconProvider *>(files->iconProvider()) != nullptr;
        if (++shown > 1 && answerer.answer == QMessageBox::No) { // asked again for another name: no
            files->reject();
            return;
        }
        files->setDirectory(folder);
        // accept() is virtual, so the call through QDialog's public one still runs QFileDialog's
        // override.
        static_cast<QDialog *>(files)->accept(); // QFileDialog's own accept(), as its Save button
    };
    click("保存记录");
    QFile file(folder + QStringLiteral("/财会计算记录.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << answerer.messages.join(u'\n').toStdString();
    // Each tape line ends with a newline, the last included.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "1,234.50 +\n56.00\n= 1,290.50\n");
    file.close();
    EXPECT_TRUE(safeIcons) << "the dialog tells entries apart without opening them";
    // The file was new, so no box asked anything.
    EXPECT_TRUE(answerer.messages.isEmpty());

    // The tape now has six lines; a refused replacement must leave the three saved before.
    click("C 1 + 1 =");
    answerer.answer = QMessageBox::No;
    shown = 0;
    click("保存记录");
    ASSERT_EQ(answerer.messages.size(), 1) << "asked before replacing the file";
    EXPECT_EQ(answerer.messages[0], "财会计算记录.txt 已存在，要替换它吗？");
    // After No the dialog shows a second time, and this answerer then rejects it.
    EXPECT_EQ(shown, 2) << "told no, the dialog asks for another name";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 3) << "told no, the file stays as it was";
    file.close();
    answerer.answer = QMessageBox::Yes;
    shown = 0;
    click("保存记录");
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Yes replaces the file with the whole tape, whose last lines are the new sum.
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).endsWith("1.00 +\n1.00\n= 2.00\n"));
}

TEST_F(TillobarPaneTest, SayingWhyTheTapeCannotBeSavedThere)
{
    click("1 + 1 =");
    DialogAnswerer answerer;
    const QString path = dir.filePath(QStringLiteral("没有的文件夹/记录.txt"));
    // Called straight, with no dialog: a missing folder makes it fail and say why.
    EXPECT_FALSE(pane->writeTape(path));
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_EQ(answerer.messages[0], QStringLiteral("无法保存到 %1：该文件夹不能写入").arg(path));
}

TEST_F(TillobarPaneTest, PrintsTheTapeThroughThePrintDialog)
{
    // The tape also holds the 加成 lines, all of which the PDF must contain.
    click("1234.5 + 56 = 80 加成 20 =");
    const QString pdf = dir.filePath(QStringLiteral("记录.pdf"));
    DialogAnswerer answerer;
    QString title;
    answerer.onPrint = [&](QPrintDialog *print) {
        title = print->windowTitle();
        // As a user would: print to a file, named in the dialog's own field.
        auto *fileName = print->findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(fileName, nullptr);
        fileName->setText(pdf);
        print->accept();
    };
    click("打印记录");
    EXPECT_EQ(title, "打印记录");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << answerer.messages.join(u'\n').toStdString();
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext missing? scripts/install-deps.sh test installs it";
    for (const QString &line : tapeLines())
        EXPECT_TRUE(text.contains(line)) << line.toStdString();

    // Printing straight to a missing folder must fail and say so.
    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFileName(dir.filePath(QStringLiteral("没有的文件夹/记录.pdf")));
    EXPECT_FALSE(pane->printTapeOn(nowhere));
    ASSERT_EQ(answerer.messages.size(), 1);
    EXPECT_TRUE(answerer.messages[0].startsWith("无法打印到")) << answerer.messages[0].toStdString();
}

TEST_F(TillobarPaneTest, TheTapeLastsAcrossRuns)
{
    // Rebuilt at once: even the pending "4.00 ×" line was kept.
    click("1 + 2 = 4 ×");
    buildAgain();
    EXPECT_EQ(tapeLines(), (QStringList{"1.00 +", "2.00", "= 3.00", "4.00 ×"}));
    EXPECT_EQ(result(), "0") << "the calculation does not last, only its tape";
    // The new pane starts from 0, and its tape goes on below the kept lines.
    click("4 ×");
    click("5 =");
    EXPECT_EQ(tapeLines().last(), "= 20.00");
    const auto keptText = [] {
        QFile kept(keptTapePath());
        return kept.open(QIODevice::ReadOnly) ? QString::fromUtf8(kept.readAll()) : QString();
    };
    // Only a stuck pane takes this long, even on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return keptText().endsWith("4.00 ×\n5.00\n= 20.00\n"); }, 30000))
        << "written a moment after it changed, while the pane goes on";
    // Emptying is kept too: the next build finds no lines.
    click("清除记录");
    buildAgain();
    EXPECT_EQ(tape()->count(), 0) << "an emptied tape stays empty";
}

TEST_F(TillobarPaneTest, AKeptTapeThatIsNotThePanesIsSetAsideAndThePaneStartsEmpty)
{
    const QByteArray kBad[] = {
        "1.00 +\n\x01\n",                           // a control character
        "1.00 +\n" + QByteArray(201, '1') + "\n",    // longer than any line the pane writes
    };
    for (const QByteArray &bytes : kBad) {
        // Each bad file is planted between the two panes, so only the new pane reads it.
        buildAgain([&bytes] {
            QDir().mkpath(QFileInfo(keptTapePath()).path());
            QFile file(keptTapePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        });
        EXPECT_EQ(tape()->count(), 0);
        // The bad file is set aside next to the kept path with .bad added, byte for byte.
        QFile aside(keptTapePath() + ".bad");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        // The pane still works after setting the file aside.
        click("7 + 1 =");
        EXPECT_EQ(result(), "8.00");
    }
}

} // namespace
