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

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// Keyboard keys of this pane beyond the common ones.
const panekit::KeyBinding kPaneKeys[] = {
    {Qt::Key_F9, kNone, u"±"},
    {Qt::Key_R,  kNone, u"1/x"},
    {Qt::Key_Q,  kNone, u"x²"},
    {Qt::Key_At, kNone, u"√"},
    {Qt::Key_L,  kCtrl, u"MC"},
    {Qt::Key_R,  kCtrl, u"MR"},
    {Qt::Key_M,  kCtrl, u"MS"},
    {Qt::Key_P,  kCtrl, u"M+"},
    {Qt::Key_Q,  kCtrl, u"M−"},
};

constexpr int kMargin = 10;
constexpr int kColumnGap = 10;
constexpr int kHistoryWidth = 170;
constexpr int kMemoryRowHeight = 26;

} // namespace

// Built in reading order: display, reading toggle, memory keys, keys, history.
QuensterPane::QuensterPane(QWidget *panel) : QWidget(panel), voice_(panel, this)
{
    setObjectName(QStringLiteral("Pane_Normal"));
    setAccessibleName(QStringLiteral("普通计算"));
    setFocusPolicy(Qt::StrongFocus);
    panekit::applyLook(this);

    auto *calculator = new QVBoxLayout;
    calculator->addWidget(makeDisplay());
    calculator->addLayout(makeStatusRow());
    memoryKeys_ = new panekit::KeyPad(QStringLiteral("Command_Normal_Memory"), kMemoryKeys, this);
    memoryKeys_->setAccessibleName(QStringLiteral("记忆键"));
    memoryKeys_->setFixedHeight(kMemoryRowHeight);
    keys_ = new panekit::KeyPad(QStringLiteral("Command_Normal_Key"), kKeys, this);
    keys_->setAccessibleName(QStringLiteral("按键"));
    for (panekit::KeyPad *pad : {memoryKeys_, keys_}) {
        connect(pad, &panekit::KeyPad::pressed, this, &QuensterPane::pressKey);
        for (QPushButton *button : pad->findChildren<QPushButton *>())
            button->installEventFilter(this);
    }
    calculator->addWidget(memoryKeys_);
    calculator->addWidget(keys_, 1);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    columns->setSpacing(kColumnGap);
    columns->addLayout(calculator, 1);
    columns->addLayout(makeHistory());
    refresh();
}

QWidget *QuensterPane::makeDisplay()
{
    QFrame *box = panekit::makeDisplayBox(this);
    box->setAccessibleName(QStringLiteral("显示"));
    expression_ = new panekit::DisplayLine(QStringLiteral("Text_Normal_算式"), QStringLiteral("算式"), 15, 10, box);
    result_ = new panekit::DisplayLine(QStringLiteral("Text_Normal_结果"), QStringLiteral("结果"), 34, 12, box);
    QPalette p = expression_->palette();
    p.setColor(QPalette::Text, QColor(0x66, 0x66, 0x66));
    expression_->setPalette(p);
    expression_->setFixedHeight(24);
    result_->setFixedHeight(46);
    for (QWidget *line : {static_cast<QWidget *>(expression_), static_cast<QWidget *>(result_)})
        line->installEventFilter(this);
    auto *lines = new QVBoxLayout(box);
    lines->setContentsMargins(4, 4, 4, 2);
    lines->setSpacing(0);
    lines->addWidget(expression_);
    lines->addWidget(result_);
    return box;
}

QLayout *QuensterPane::makeStatusRow()
{
    reading_ = new panekit::ReadAloudToggle(QStringLiteral("Check_Normal_朗读"), voice_, this);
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
    history_->installEventFilter(this);
    connect(history_, &panekit::Tape::picked, this, &QuensterPane::recallHistory);
    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(history_, 1);
    return column;
}

void QuensterPane::pressKey(const QString &caption)
{
    const panekit::KeyEntry *entry = keys_->entry(caption);
    if (!entry)
        entry = memoryKeys_->entry(caption);
    if (!entry)
        return;
    const Key key = Key(entry->code);
    calc_.press(key);
    refresh();
    const bool readsResult = key == Key::Equals && calc_.finished();
    reading_->sayKey(QString::fromUtf16(entry->sound) + QStringLiteral(".wav"), calc_.message(),
                     readsResult ? calc_.valueText() : QString());
}

void QuensterPane::copyResult()
{
    QGuiApplication::clipboard()->setText(calc_.valueText());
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
        voice_.say(panekit::readingSounds(calc_.valueText()));
}

void QuensterPane::refresh()
{
    expression_->showText(calc_.expressionLine());
    result_->showText(calc_.resultLine());
    memoryMark_->setVisible(calc_.hasMemory());
    for (const char16_t *caption : {u"MC", u"MR"})
        memoryKeys_->key(QString::fromUtf16(caption))->setEnabled(calc_.hasMemory());
    if (calc_.calculationCount() != calculationsShown_) {
        calculationsShown_ = calc_.calculationCount();
        history_->add(calc_.history().front().text);
    }
}

bool QuensterPane::handleKey(const QKeyEvent &e)
{
    if (e.matches(QKeySequence::Copy)) {
        copyResult();
        return true;
    }
    if (e.matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        return true;
    }
    return keys_->pressFor(e, kPaneKeys) || memoryKeys_->pressFor(e, kPaneKeys);
}

void QuensterPane::keyPressEvent(QKeyEvent *e)
{
    if (!handleKey(*e))
        QWidget::keyPressEvent(e);
}

// The keys, the display lines and the history pass the calculator's keys on
// (a key shown down would take Escape for itself), but keep what they need:
// Space presses a key, a selection is copied, the list is moved through and
// a line of it picked.
bool QuensterPane::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*e);
    const bool picks = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
    if (panekit::keepsKey(watched, key) || (watched == history_ && picks))
        return false;
    return handleKey(key);
}

} // namespace 普通计算
