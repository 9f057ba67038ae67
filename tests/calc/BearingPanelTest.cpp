// The character score panel driven like a user would: real keys and input
// method commits into the name field, a click on "计算".
#include "calc/health/BearingPanel.h"
#include "support/PanelWindow.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using 人品计算::BearingPanel;

class BearingWindow : public PanelWindow<BearingPanel> {
public:
    void type(const QString &keys) const { PanelWindow::type(panel.name, keys); }

    // What an input method hands the field when the user picks a phrase.
    void commit(const QString &text) const
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(panel.name, &event);
    }

    QString result() const { return panel.result->toPlainText(); }
};

TEST(BearingPanelWorkOut, TheWholeResultText)
{
    BearingWindow w;
    w.type("abcd");
    QTest::mouseClick(w.panel.workOut, Qt::LeftButton);
    // The result field keeps a paragraph break for each CR LF.
    EXPECT_EQ(w.result(), "\n姓名：abcd\n\n人品评分: 94\n\n人品结论:你的人品太好了..你就是当代活雷锋啊...\n");
    EXPECT_TRUE(w.messages.messages.isEmpty());
    EXPECT_TRUE(w.voice.played.isEmpty());
}

TEST(BearingPanelWorkOut, EmptyNameIsAMessageAndTheResultStays)
{
    BearingWindow w;
    w.type("AB");
    QTest::mouseClick(w.panel.workOut, Qt::LeftButton);
    const QString result = w.result();
    w.panel.name->clear();
    QTest::mouseClick(w.panel.workOut, Qt::LeftButton);
    EXPECT_EQ(w.messages.messages, QStringList{"请先输入要计算的名字"});
    EXPECT_EQ(w.result(), result);
}

// Four UTF-16 units at most, and a character of two units whole or not at
// all, however the text arrives.
TEST(BearingPanelName, FourUnitsAndNoHalfCharacter)
{
    BearingWindow w;
    w.type("abcde");
    EXPECT_EQ(w.panel.name->text(), "abcd");

    w.panel.name->clear();
    w.commit("人品计算器");
    EXPECT_EQ(w.panel.name->text(), "人品计算");

    w.panel.name->clear();
    w.commit("人品计");
    w.commit("𠀀");
    EXPECT_EQ(w.panel.name->text(), "人品计");

    w.panel.name->clear();
    w.commit("人品");
    w.commit("𠀀");
    EXPECT_EQ(w.panel.name->text(), "人品𠀀");
}

QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

TEST(BearingPanelLayout, NamesPlacesAndTheLockedResult)
{
    BearingWindow w;
    EXPECT_EQ(accessibleName(w.panel.name), "你的名字");
    EXPECT_EQ(accessibleName(w.panel.result), "计算结果");
    EXPECT_EQ(accessibleName(w.panel.workOut), "计算");
    EXPECT_TRUE(w.panel.result->isReadOnly());
    EXPECT_TRUE(w.panel.result->font().bold());
    EXPECT_EQ(w.panel.name->geometry(), QRect(121, 68, 127, 18));
    EXPECT_EQ(w.panel.result->geometry(), QRect(20, 178, 515, 113));
    EXPECT_EQ(w.picture.findChild<QWidget *>("Label_Bearing_Tips(1)")->geometry(), QRect(21, 70, 100, 12));
    EXPECT_EQ(w.picture.findChild<QWidget *>("Line_Bank_Split2(0)")->y(), 140);
}

} // namespace
