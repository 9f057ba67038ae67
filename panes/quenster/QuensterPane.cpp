#include "QuensterPane.h"

#include "kit/DisplayLine.h"
#include "kit/KeyPad.h"
#include "kit/Look.h"
#include "kit/MandarinReading.h"
#include "kit/ReadAloudToggle.h"
#include "kit/Tape.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace 普通计算 {

namespace {

using panekit::KeyRole;

constexpr int code(Key key)
{
    return int(key);
}

// caption, recording, key, row, column, look
const panekit::KeyEntry kKeys[] = {
    {u"%",   u"百分比", code(Key::Percent),    0, 0, KeyRole::Function},
    {u"CE",  u"归零",   code(Key::ClearEntry), 0, 1, KeyRole::Function},
    {u"C",   u"清除",   code(Key::Clear),      0, 2, KeyRole::Function},
    {u"⌫",   u"退位",   code(Key::Backspace),  0, 3, KeyRole::Function},
    {u"1/x", u"倒数",   code(Key::Reciprocal), 1, 0, KeyRole::Function},
    {u"x²",  u"平方",   code(Key::Square),     1, 1, KeyRole::Function},
    {u"√",   u"开方",   code(Key::Root),       1, 2, KeyRole::Function},
    {u"÷",   u"除",     code(Key::Divide),     1, 3, KeyRole::Operator},
    {u"7",   u"7",      code(Key::Digit7),     2, 0, KeyRole::Digit},
    {u"8",   u"8",      code(Key::Digit8),     2, 1, KeyRole::Digit},
    {u"9",   u"9",      code(Key::Digit9),     2, 2, KeyRole::Digit},
    {u"×",   u"乘",     code(Key::Multiply),   2, 3, KeyRole::Operator},
    {u"4",   u"4",      code(Key::Digit4),     3, 0, KeyRole::Digit},
    {u"5",   u"5",      code(Key::Digit5),     3, 1, KeyRole::Digit},
    {u"6",   u"6",      code(Key::Digit6),     3, 2, KeyRole::Digit},
    {u"−",   u"减",     code(Key::Subtract),   3, 3, KeyRole::Operator},
    {u"1",   u"1",      code(Key::Digit1),     4, 0, KeyRole::Digit},
    {u"2",   u"2",      code(Key::Digit2),     4, 1, KeyRole::Digit},
    {u"3",   u"3",      code(Key::Digit3),     4, 2, KeyRole::Digit},
    {u"+",   u"加",     code(Key::Add),        4, 3, KeyRole::Operator},
    {u"±",   u"正负",   code(Key::Negate),     5, 0, KeyRole::Function},
    {u"0",   u"0",      code(Key::Digit0),     5, 1, KeyRole::Digit},
    {u".",   u"点",     code(Key::Point),      5, 2, KeyRole::Digit},
    {u"=",   u"等于",   code(Key::Equals),     5, 3, KeyRole::Equals},
};

const panekit::KeyEntry kMemoryKeys[] = {
    {u"MC", u"记忆清除", code(Key::MemoryClear),    0, 0, KeyRole::Memory},
    {u"MR", u"记忆读取", code(Key::MemoryRecall),   0, 1, KeyRole::Memory},
    {u"MS", u"记忆存储", code(Key::MemoryStore),    0, 2, KeyRole::Memory},
    {u"M+", u"记忆加",   code(Key::MemoryAdd),      0, 3, KeyRole::Memory},
    {u"M−", u"记忆减",   code(Key::MemorySubtract), 0, 4, KeyRole::Memory},
};

// Keyboard keys of this pane beyond those of every pane (KeyPad.h).
const panekit::KeyBinding kPaneKeys[] = {
    {Qt::Key_R,  Qt::NoModifier, u"1/x"},
    {Qt::Key_Q,  Qt::NoModifier, u"x²"},
    {Qt::Key_At, Qt::NoModifier, u"√"},
};

// The display, top to bottom.
enum DisplayRow { kExpressionRow, kResultRow };
// name, accessible name, largest and smallest font pixels, height, text colour
const panekit::LineEntry kLines[] = {
    {u"Text_Normal_算式", u"算式", 15, 10, 24, qRgb(0x66, 0x66, 0x66)},
    {u"Text_Normal_结果", u"结果", 34, 12, 46},
};
const QMargins kDisplayMargins(4, 4, 4, 2);

constexpr int kHistoryWidth = 170;
constexpr int kMemoryRowHeight = 26;

} // namespace

// Built in reading order: display, reading toggle, memory keys, keys, history.
QuensterPane::QuensterPane(QWidget *panel)
    : CalculatorPane(panel, QStringLiteral("Pane_Normal"), QStringLiteral("普通计算"), kPaneKeys)
{
    auto *calculator = new QVBoxLayout;
    addDisplay(calculator, kLines, kDisplayMargins);
    calculator->addLayout(makeStatusRow());
    memoryKeys_ = makeKeyPad(QStringLiteral("Command_Normal_Memory"), QStringLiteral("记忆键"), kMemoryKeys);
    memoryKeys_->setFixedHeight(kMemoryRowHeight);
    panekit::KeyPad *keys = makeKeyPad(QStringLiteral("Command_Normal_Key"), QStringLiteral("按键"), kKeys);
    calculator->addWidget(memoryKeys_);
    calculator->addWidget(keys, 1);
    setColumns(calculator, makeHistory());
    refresh();
}

QLayout *QuensterPane::makeStatusRow()
{
    reading_ = new panekit::ReadAloudToggle(QStringLiteral("Check_Normal_朗读"), voice(), this);
    memoryMark_ = panekit::makeMark(QStringLiteral("Label_Normal_Memory"), QStringLiteral("M"), QStringLiteral("记忆"),
                                    QStringLiteral("记忆中存有数值"), this);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 6, 0);
    row->addWidget(reading_);
    row->addStretch(1);
    row->addWidget(memoryMark_);
    return row;
}

QLayout *QuensterPane::makeHistory()
{
    QLabel *title = panekit::makeHeading(QStringLiteral("Label_Normal_历史记录"), QStringLiteral("历史记录"), this);
    history_ = new panekit::Tape(QStringLiteral("List_Normal_历史记录"), QStringLiteral("历史记录"),
                                 Calculator::kHistorySize, panekit::Tape::Order::NewestFirst, this);
    history_->setFixedWidth(kHistoryWidth);
    history_->setToolTip(QStringLiteral("单击一行取回它的结果"));
    passKeysOn(history_);
    connect(history_, &panekit::Tape::picked, this, &QuensterPane::recallHistory);
    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(history_, 1);
    return column;
}

void QuensterPane::press(const panekit::KeyEntry &entry)
{
    const Key key = Key(entry.code);
    calc_.press(key);
    refresh();
    const bool readsResult = key == Key::Equals && calc_.finished();
    reading_->sayKey(QString::fromUtf16(entry.sound) + QStringLiteral(".wav"), calc_.message(),
                     readsResult ? calc_.valueText() : QString());
}

QString QuensterPane::valueText() const
{
    return calc_.valueText();
}

void QuensterPane::pasteText(const QString &text)
{
    calc_.paste(text);
    refresh();
}

void QuensterPane::recallHistory(int row)
{
    calc_.recall(row);
    refresh();
    if (reading_->isChecked())
        voice().say(panekit::readingSounds(calc_.valueText()));
}

void QuensterPane::refresh()
{
    line(kExpressionRow)->showText(calc_.expressionLine());
    line(kResultRow)->showText(calc_.resultLine());
    memoryMark_->setVisible(calc_.hasMemory());
    for (const char16_t *caption : {u"MC", u"MR"})
        memoryKeys_->key(QString::fromUtf16(caption))->setEnabled(calc_.hasMemory());
    if (calc_.calculationCount() != calculationsShown_) {
        calculationsShown_ = calc_.calculationCount();
        history_->add(calc_.history().front().text);
    }
}

// Ctrl+V pastes a number or an expression; the rest as in every pane.
bool QuensterPane::handleKey(const QKeyEvent &e)
{
    if (e.matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        return true;
    }
    return CalculatorPane::handleKey(e);
}

// The history keeps what picks a line of it: Enter and Space.
bool QuensterPane::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == history_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent &>(*e).key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            return false;
    }
    return CalculatorPane::eventFilter(watched, e);
}

} // namespace 普通计算
