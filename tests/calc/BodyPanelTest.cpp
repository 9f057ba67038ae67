// The body mass index panel driven like a user would: clicks into its fields,
// typed keys, its two options and its two buttons, bound by the panel's own
// wiring; the report read back as a screen reader reads it.
#include "calc/health/BodyPanel.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

using 身体质量指数计算::BodyPanel;

class BodyWindow : public PanelWindow<BodyPanel> {
public:
    QStringList inputs() const { return {text(0), text(1), text(2)}; }

    // Clicks into the field, selects its text and types over it.
    void type(int index, const char *keys) const
    {
        QTest::mouseClick(field(index), Qt::LeftButton);
        QTest::keyClick(field(index), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field(index), keys);
    }

    void fill(const char *age, const char *height, const char *weight) const
    {
        type(0, age);
        type(1, height);
        type(2, weight);
    }

    QAccessibleTextInterface *reportText() const
    {
        return QAccessible::queryAccessibleInterface(panel.report)->textInterface();
    }

    // The stretches of the report that a screen reader is told are bold;
    // a line break is a run of its own.
    QStringList boldRuns() const
    {
        QAccessibleTextInterface *text = reportText();
        QStringList runs;
        int runEnd = -1;
        for (int offset = 0; offset < text->characterCount();) {
            int start = 0, end = 0;
            const QString attributes = text->attributes(offset, &start, &end);
            if (attributes.contains("font-weight:bold")) {
                if (start == runEnd)
                    runs.last() += text->text(start, end);
                else
                    runs << text->text(start, end);
                runEnd = end;
            }
            offset = std::max(end, offset + 1);
        }
        return runs;
    }
};

TEST(BodyPanelReport, PlainReportWithTwoBoldPassagesAndTheCaretAtTheStart)
{
    BodyWindow w;
    w.fill("30", "170", "65");
    w.press(w.panel.workOut);
    ASSERT_TRUE(w.messages.messages.isEmpty());

    const QStringList lines = w.panel.report->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "您的身体质量指数（BMI）为：22.49");
    EXPECT_EQ(lines[6], "您的健康体重范围为：53公斤～69公斤。");
    EXPECT_EQ(w.boldRuns(), QStringList({"您的身体质量指数（BMI）为：22.49\n", "您的健康体重范围为：53公斤～69公斤"}));
    EXPECT_EQ(w.reportText()->cursorPosition(), 0);
    EXPECT_EQ(w.reportText()->selectionCount(), 0);
    // Every line is laid out, the emphasised first one too.
    QTextDocument *document = w.panel.report->document();
    for (QTextBlock line = document->firstBlock(); line.isValid(); line = line.next())
        EXPECT_GT(line.layout()->lineCount(), 0) << line.text().toStdString();
    EXPECT_TRUE(w.panel.report->isReadOnly());
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// A second report replaces the first, emphasis included; a refused press
// leaves it.
TEST(BodyPanelReport, ReplacedByTheNextReportKeptByAMessage)
{
    BodyWindow w;
    w.fill("30", "170", "65");
    w.press(w.panel.workOut);
    w.press(w.panel.female);
    w.fill("18", "250", "125");
    w.press(w.panel.workOut);
    EXPECT_EQ(w.boldRuns(), QStringList({"您的身体质量指数（BMI）为：20\n", "您的健康体重范围为：116公斤～150公斤"}));
    const QString report = w.panel.report->toPlainText();

    w.type(2, "125.1");
    w.press(w.panel.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"请正确填写您的“体重”！"});
    EXPECT_EQ(w.panel.report->toPlainText(), report);
    EXPECT_EQ(w.boldRuns().size(), 2);
}

TEST(BodyPanelButtons, ResetEmptiesFieldsAndReportAndChoosesMale)
{
    BodyWindow w;
    w.press(w.panel.female);
    w.fill("30", "170", "65");
    w.press(w.panel.workOut);

    w.press(w.panel.reset);
    EXPECT_TRUE(w.panel.male->isChecked());
    EXPECT_EQ(w.inputs(), QStringList({"", "", ""}));
    EXPECT_EQ(w.panel.report->toPlainText(), "");

    w.press(w.panel.workOut);
    EXPECT_EQ(w.messages.messages, QStringList{"请正确填写您的“年龄”！"});
    EXPECT_TRUE(w.voice.played.isEmpty());
}

// Any typing goes in as typed, without sound and without selecting on entry.
TEST(BodyPanelTyping, FieldsTakeAnyTextSilently)
{
    BodyWindow w;
    w.type(1, "x170cm-");
    QTest::keyClick(w.field(1), Qt::Key_Home);
    QTest::keyClick(w.field(1), Qt::Key_Delete);
    EXPECT_EQ(w.field(1)->text(), "170cm-");
    EXPECT_EQ(w.field(1)->selectedText(), "");
    EXPECT_EQ(w.field(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(w.voice.played.isEmpty());
}

QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

TEST(BodyPanelLayout, NamesForAssistiveTechnology)
{
    BodyWindow w;
    EXPECT_EQ(accessibleName(w.field(0)), "年龄");
    EXPECT_EQ(accessibleName(w.field(1)), "身高");
    EXPECT_EQ(accessibleName(w.field(2)), "体重");
    EXPECT_EQ(accessibleName(w.panel.male), "男");
    EXPECT_EQ(accessibleName(w.panel.female), "女");
    EXPECT_EQ(accessibleName(w.panel.report), "计算结果");
    EXPECT_EQ(accessibleName(w.panel.workOut), "计算");
    EXPECT_EQ(accessibleName(w.panel.reset), "重新计算");
}

TEST(BodyPanelLayout, PlacesFromTwips)
{
    BodyWindow w;
    const struct {
        const char *name;
        QRect pixels;
    } places[] = {
        {"Text_Body_Value(0)", {383, 38, 127, 18}},
        {"Text_Body_Value(1)", {126, 66, 127, 18}},
        {"Option_Body_性别(0)", {128, 40, 65, 17}},
        {"Command_Body_Reset", {429, 98, 80, 25}},
        {"RichTextBox_Body_计算结果", {32, 176, 489, 269}},
        {"Line_Car_Split2(1)", {2, 135, 580, 1}},
    };
    for (const auto &place : places) {
        auto *widget = w.picture.findChild<QWidget *>(place.name);
        ASSERT_TRUE(widget) << place.name;
        EXPECT_EQ(widget->geometry(), place.pixels) << place.name;
    }
    // Units start where the design puts them: 岁 level with nothing else.
    EXPECT_EQ(w.picture.findChild<QWidget *>("Label_Body_Tips(3)")->pos(), QPoint(512, 42));
    EXPECT_EQ(w.picture.findChild<QWidget *>("Label_Body_Tips(5)")->pos(), QPoint(254, 70));
    EXPECT_TRUE(w.panel.male->isChecked());
    EXPECT_EQ(w.panel.male->toolTip(), "请选择您的性别");
}

} // namespace
