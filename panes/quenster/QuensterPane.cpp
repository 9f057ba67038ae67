/*
 * Builds the standard calculator's widgets and ties them to a Calculator, which holds every value.
 * Each key, paste, recall, undo or redo changes the Calculator, then refresh redraws the display
 * from it. The history list is filled from the Calculator's newest-first history and kept on disk
 * through kept_. Whenever the calculation count grows, refresh starts the single-shot save_ timer,
 * and the destructor writes a save still pending. Digit groups are added only for display; the
 * history, the file and the clipboard get plain text.
 */
#include "QuensterPane.h"

#include "DigitGroups.h"
#include "HistoryLine.h"
#include "kit/DisplayLine.h"
#include "kit/KeyPad.h"
#include "kit/Look.h"
#include "kit/MandarinReading.h"
#include "kit/ReadAloudToggle.h"
#include "kit/Tape.h"

#include <QAction>
#include <QCheckBox>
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

// KeyEntry holds the key as an int; press turns it back with Key(entry.code).
constexpr int code(Key key)
{
    return int(key);
}

// caption, recording, key, row, column, look (, rows, columns)
const panekit::KeyEntry kKeys[] = {
    {u"CE",  u"归零",   code(Key::ClearEntry), 0, 0, KeyRole::Function},
    {u"C",   u"清除",   code(Key::Clear),      0, 1, KeyRole::Function},
    {u"⌫",   u"退位",   code(Key::Backspace),  0, 2, KeyRole::Function, 1, 2},
    {u"1/x", u"倒数",   code(Key::Reciprocal), 1, 0, KeyRole::Function},
    {u"x²",  u"平方",   code(Key::Square),     1, 1, KeyRole::Function},
    {u"√",   u"开方",   code(Key::Root),       1, 2, KeyRole::Function},
    {u"xʸ",  u"次方",   code(Key::Power),      1, 3, KeyRole::Operator},
    {u"(",   u"左括号", code(Key::Open),       2, 0, KeyRole::Function},
    {u")",   u"右括号", code(Key::Close),      2, 1, KeyRole::Function},
    {u"%",   u"百分比", code(Key::Percent),    2, 2, KeyRole::Function},
    {u"÷",   u"除",     code(Key::Divide),     2, 3, KeyRole::Operator},
    {u"7",   u"7",      code(Key::Digit7),     3, 0, KeyRole::Digit},
    {u"8",   u"8",      code(Key::Digit8),     3, 1, KeyRole::Digit},
    {u"9",   u"9",      code(Key::Digit9),     3, 2, KeyRole::Digit},
    {u"×",   u"乘",     code(Key::Multiply),   3, 3, KeyRole::Operator},
    {u"4",   u"4",      code(Key::Digit4),     4, 0, KeyRole::Digit},
    {u"5",   u"5",      code(Key::Digit5),     4, 1, KeyRole::Digit},
    {u"6",   u"6",      code(Key::Digit6),     4, 2, KeyRole::Digit},
    {u"−",   u"减",     code(Key::Subtract),   4, 3, KeyRole::Operator},
    {u"1",   u"1",      code(Key::Digit1),     5, 0, KeyRole::Digit},
    {u"2",   u"2",      code(Key::Digit2),     5, 1, KeyRole::Digit},
    {u"3",   u"3",      code(Key::Digit3),     5, 2, KeyRole::Digit},
    {u"+",   u"加",     code(Key::Add),        5, 3, KeyRole::Operator},
    {u"±",   u"正负",   code(Key::Negate),     6, 0, KeyRole::Function},
    {u"0",   u"0",      code(Key::Digit0),     6, 1, KeyRole::Digit},
    {u".",   u"点",     code(Key::Point),      6, 2, KeyRole::Digit},
    {u"=",   u"等于",   code(Key::Equals),     6, 3, KeyRole::Equals},
};

// The memory keys form one row of five. refresh enables MC and MR only while the memory holds a
// value.
const panekit::KeyEntry kMemoryKeys[] = {
    {u"MC", u"记忆清除", code(Key::MemoryClear),    0, 0, KeyRole::Memory},
    {u"MR", u"记忆读取", code(Key::MemoryRecall),   0, 1, KeyRole::Memory},
    {u"MS", u"记忆存储", code(Key::MemoryStore),    0, 2, KeyRole::Memory},
    {u"M+", u"记忆加",   code(Key::MemoryAdd),      0, 3, KeyRole::Memory},
    {u"M−", u"记忆减",   code(Key::MemorySubtract), 0, 4, KeyRole::Memory},
};

// Keyboard keys of this pane beyond those of every pane (KeyPad.h).
const panekit::KeyBinding kPaneKeys[] = {
    {Qt::Key_R,           Qt::NoModifier, u"1/x"},
    {Qt::Key_Q,           Qt::NoModifier, u"x²"},
    {Qt::Key_At,          Qt::NoModifier, u"√"},
    {Qt::Key_AsciiCircum, Qt::NoModifier, u"xʸ"},
    {Qt::Key_ParenLeft,   Qt::NoModifier, u"("},
    {Qt::Key_ParenRight,  Qt::NoModifier, u")"},
};

// Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y.
enum class Edit { None, Undo, Redo };

Edit editOf(const QKeyEvent &e)
{
    // Only Ctrl, Shift and Alt are compared, so other flags such as the keypad's do not block a
    // match. Ctrl+Alt+Z is neither undo nor redo.
    const Qt::KeyboardModifiers held = e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (e.key() == Qt::Key_Z && held == Qt::ControlModifier)
        return Edit::Undo;
    if ((e.key() == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier))
        || (e.key() == Qt::Key_Y && held == Qt::ControlModifier))
        return Edit::Redo;
    return Edit::None;
}

// The main keyboard's "," separates digit groups, so it types nothing; the
// keypad's decimal key, a comma in some layouts, still types the point.
bool isGroupSeparator(const QKeyEvent &e)
{
    // Qt flags keypad keys with KeypadModifier, so only the main keyboard's comma is held back.
    return e.key() == Qt::Key_Comma && !(e.modifiers() & Qt::KeypadModifier);
}

// The display, top to bottom.
enum DisplayRow { kExpressionRow, kResultRow };
// name, accessible name, largest and smallest font pixels, height, text colour
const panekit::LineEntry kLines[] = {
    {u"Text_Normal_算式", u"算式", 15, 10, 24, qRgb(0x66, 0x66, 0x66)},
    {u"Text_Normal_结果", u"结果", 34, 12, 46},
};
const QMargins kDisplayMargins(4, 4, 4, 2);

constexpr int kHistoryWidth = 170;
// The memory key row and the clear-history button are both fixed to this height.
constexpr int kMemoryRowHeight = 26;
// The history's file in the user's data folder.
const char16_t kHistoryFile[] = u"normal-history.txt";

} // namespace

// Built in reading order: display, toggles, memory keys, keys, history.
QuensterPane::QuensterPane(QWidget *panel)
    : CalculatorPane(panel, QStringLiteral("Pane_Normal"), QStringLiteral("普通计算"), kPaneKeys),
      kept_(QString::fromUtf16(kHistoryFile), Calculator::kHistorySize)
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
    // As a single-shot timer started with 0, it turns several save requests made before control
    // returns to the event loop into one write.
    save_.setSingleShot(true);
    connect(&save_, &QTimer::timeout, this, &QuensterPane::saveHistory);
    loadHistory();
    refresh();
}

QuensterPane::~QuensterPane()
{
    // A save queued on the timer could not fire once the pane is gone, so it is done here.
    if (save_.isActive())
        saveHistory();
}

QLayout *QuensterPane::makeStatusRow()
{
    reading_ = new panekit::ReadAloudToggle(QStringLiteral("Check_Normal_朗读"), voice(), this);
    grouping_ = new QCheckBox(QStringLiteral("千位分隔"), this);
    grouping_->setObjectName(QStringLiteral("Check_Normal_千位分隔"));
    grouping_->setAccessibleName(grouping_->text());
    grouping_->setToolTip(QStringLiteral("数字每三位用逗号分隔"));
    // Grouping starts on. Toggling it redraws both the display and the whole history list, because
    // list lines are stored with grouping already applied or left out.
    grouping_->setChecked(true);
    connect(grouping_, &QCheckBox::toggled, this, [this] {
        refresh();
        showHistory();
    });
    memoryMark_ = panekit::makeMark(QStringLiteral("Label_Normal_Memory"), QStringLiteral("M"), QStringLiteral("记忆"),
                                    QStringLiteral("记忆中存有数值"), this);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 6, 0);
    row->setSpacing(12);
    row->addWidget(reading_);
    row->addWidget(grouping_);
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
    history_->setToolTip(QStringLiteral("单击一行取回它的结果；Ctrl+C 复制这一行"));
    passKeysOn(history_);
    connect(history_, &panekit::Tape::picked, this, &QuensterPane::recallHistory);
    copyLine_ = new QAction(QStringLiteral("复制"), history_);
    // Copy stays disabled until a line is selected; the selection handler below keeps it in step.
    copyLine_->setEnabled(false);
    history_->addAction(copyLine_);
    history_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copyLine_, &QAction::triggered, this, &QuensterPane::copyHistoryLine);
    connect(history_, &QListWidget::itemSelectionChanged, this,
            [this] { copyLine_->setEnabled(!history_->selectedItems().isEmpty()); });

    auto *clear = new QPushButton(QStringLiteral("清除历史"), this);
    clear->setObjectName(QStringLiteral("Command_Normal_清除历史"));
    clear->setAccessibleName(clear->text());
    clear->setToolTip(QStringLiteral("清空历史记录，也清空保存的记录"));
    clear->setFixedHeight(kMemoryRowHeight);
    clear->setAutoDefault(false);
    passKeysOn(clear);
    connect(clear, &QPushButton::clicked, this, &QuensterPane::clearHistory);

    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(history_, 1);
    column->addWidget(clear);
    return column;
}

void QuensterPane::press(const panekit::KeyEntry &entry)
{
    const Key key = Key(entry.code);
    calc_.press(key);
    refresh();
    // The result is read aloud only after an "=" that worked; any other key passes an empty value.
    // The sound file is named after the key's recording.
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
    // The return value of paste is not needed here: a refused text leaves its message in the
    // calculator, and refresh shows it.
    calc_.paste(text);
    refresh();
}

void QuensterPane::recallHistory(int row)
{
    calc_.recall(row);
    refresh();
    // The recalled value is spoken only while reading aloud is on.
    if (reading_->isChecked())
        voice().say(panekit::readingSounds(calc_.valueText()));
}

void QuensterPane::clearHistory()
{
    calc_.clearHistory();
    history_->clear();
    // A pending save is cancelled and the now empty history is written at once, so the kept file
    // is emptied too.
    save_.stop();
    saveHistory();
}

QString QuensterPane::shown(const QString &plain) const
{
    return grouping_->isChecked() ? withDigitGroups(plain) : plain;
}

void QuensterPane::refresh()
{
    line(kExpressionRow)->showText(shown(calc_.expressionLine()));
    // A message replaces the value and is shown without digit groups.
    line(kResultRow)->showText(calc_.message().isEmpty() ? shown(calc_.valueText()) : calc_.message());
    memoryMark_->setVisible(calc_.hasMemory());
    for (const char16_t *caption : {u"MC", u"MR"})
        memoryKeys_->key(QString::fromUtf16(caption))->setEnabled(calc_.hasMemory());
    // A changed count means a new calculation reached the history. Its newest line is added to the
    // list and a save is queued.
    if (calc_.calculationCount() != calculationsShown_) {
        calculationsShown_ = calc_.calculationCount();
        history_->add(shown(calc_.history().front().text));
        save_.start(0);
    }
}

// The list again, oldest line first.
void QuensterPane::showHistory()
{
    history_->clear();
    const std::deque<Calculation> &lines = calc_.history();
    // The deque is newest first, so it is walked backwards.
    for (auto c = lines.rbegin(); c != lines.rend(); ++c)
        history_->add(shown(c->text));
}

// A file that is not the pane's is set aside by KeptLines: the history
// starts empty, without a word.
void QuensterPane::loadHistory()
{
    // The lambda gives kept_ the test for a valid line, and each line returned is parsed again
    // below. push_front turns the file's oldest-first order into the newest-first deque that
    // restoreHistory takes.
    const QStringList lines = kept_.load([](const QString &line) { return calculationOf(line).has_value(); });
    std::deque<Calculation> kept;
    for (const QString &line : lines)
        kept.push_front(*calculationOf(line));
    calc_.restoreHistory(std::move(kept));
    showHistory();
}

// A folder that cannot be written leaves the history to this run alone.
void QuensterPane::saveHistory()
{
    const std::deque<Calculation> &lines = calc_.history();
    QStringList kept;
    // Lines are written oldest first, the order that loadHistory reverses.
    for (auto c = lines.rbegin(); c != lines.rend(); ++c)
        kept << keptLineOf(*c);
    kept_.save(kept);
}

bool QuensterPane::copyHistoryLine()
{
    const QList<QListWidgetItem *> chosen = history_->selectedItems();
    // The list row is used as an index into the newest-first history and is checked against its
    // size. It is -1 when nothing is selected.
    const int row = chosen.isEmpty() ? -1 : history_->row(chosen.first());
    if (row < 0 || row >= int(calc_.history().size()))
        return false;
    // The plain text goes to the clipboard, without digit groups even when the list shows them.
    QGuiApplication::clipboard()->setText(calc_.history()[size_t(row)].text);
    return true;
}

// Ctrl+V pastes a number or an expression, Ctrl+Z undoes, Ctrl+Shift+Z and
// Ctrl+Y redo, "," is taken and does nothing; the rest as in every pane.
bool QuensterPane::handleKey(const QKeyEvent &e)
{
    // Paste is checked first, so Ctrl+V never reaches the base handler.
    if (e.matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        return true;
    }
    if (const Edit edit = editOf(e); edit != Edit::None) {
        // The key is taken even when there is nothing to undo or redo; only a real change redraws.
        if (edit == Edit::Undo ? calc_.undo() : calc_.redo())
            refresh();
        return true;
    }
    // A comma from the main keyboard is reported as handled, so it types nothing.
    return isGroupSeparator(e) || CalculatorPane::handleKey(e);
}

// The history keeps what picks a line of it, Enter and Space, and copies the
// line chosen.
bool QuensterPane::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == history_ && e->type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(*e);
        // Returning false lets Enter and Space reach the list itself, which picks the line,
        // instead of the pane's own key handling.
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space)
            return false;
        // Copy is taken only when a line was copied; otherwise the event goes on to the base
        // filter.
        if (key.matches(QKeySequence::Copy) && copyHistoryLine())
            return true;
    }
    return CalculatorPane::eventFilter(watched, e);
}

} // namespace 普通计算
