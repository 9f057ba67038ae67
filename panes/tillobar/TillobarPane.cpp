/*
 * Builds the accounting calculator pane around a DeskCalculator. The pane has a display of the
 * result and its capital form, a status row with read-aloud, item count and memory and grand total
 * marks, a row for places, rounding and tax rate, the key pad, and a tape column. Every key, paste
 * and format change goes to the calculator first, then through refresh, which redraws all of these
 * from the calculator's state and brings the tape list up to date. The tape is kept in a file
 * through kept_: a single-shot timer writes it a second after it changes, and the destructor
 * writes any change still waiting. Save and print send the tape's text out and tell the user when
 * that fails.
 */
#include "TillobarPane.h"

#include "CapitalAmount.h"
#include "kit/DisplayLine.h"
#include "kit/KeyPad.h"
#include "kit/Look.h"
#include "kit/ReadAloudToggle.h"
#include "kit/SaveDialog.h"
#include "kit/Tape.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QTextDocument>
#include <QVBoxLayout>

namespace 财会计算 {

namespace {

using panekit::KeyRole;

// Keys travel as int in the key table so that the pane's own key can carry a negative code that no
// Key has.
constexpr int code(Key key)
{
    return int(key);
}

// 读大写 is the pane's own: it reads, the calculator does nothing.
constexpr int kReadCapital = -1;

// caption,   recording,  key,                         row, column, look,       span
const panekit::KeyEntry kKeys[] = {
    {u"税前",   u"税前",     code(Key::PriceWithoutTax), 0, 0, KeyRole::Function},
    {u"税后",   u"税后",     code(Key::PriceWithTax),    0, 1, KeyRole::Function},
    {u"成本",   u"成本",     code(Key::Cost),            0, 2, KeyRole::Function},
    {u"售价",   u"售价",     code(Key::Price),           0, 3, KeyRole::Function},
    {u"利润率", u"利润率",   code(Key::Margin),          0, 4, KeyRole::Function},
    {u"加成",   u"加成",     code(Key::MarkUp),          0, 5, KeyRole::Function},
    {u"MC",     u"记忆清除", code(Key::MemoryClear),     1, 0, KeyRole::Function},
    {u"MR",     u"记忆读取", code(Key::MemoryRecall),    1, 1, KeyRole::Function},
    {u"M−",     u"记忆减",   code(Key::MemorySubtract),  1, 2, KeyRole::Function},
    {u"M+",     u"记忆加",   code(Key::MemoryAdd),       1, 3, KeyRole::Function},
    {u"GT",     u"总计",     code(Key::GrandTotal),      1, 4, KeyRole::Function},
    {u"Δ%",     u"增减率",   code(Key::Change),          1, 5, KeyRole::Function},
    {u"C",      u"清除",     code(Key::Clear),           2, 0, KeyRole::Function},
    {u"CE",     u"归零",     code(Key::ClearEntry),      2, 1, KeyRole::Function},
    {u"⌫",      u"退位",     code(Key::Backspace),       2, 2, KeyRole::Function},
    {u"±",      u"正负",     code(Key::Negate),          2, 3, KeyRole::Function},
    {u"读大写", u"读大写",   kReadCapital,               2, 4, KeyRole::Function},
    {u"复核",   u"复核",     code(Key::Check),           2, 5, KeyRole::Function},
    {u"7",      u"7",        code(Key::Digit7),          3, 0, KeyRole::Digit},
    {u"8",      u"8",        code(Key::Digit8),          3, 1, KeyRole::Digit},
    {u"9",      u"9",        code(Key::Digit9),          3, 2, KeyRole::Digit},
    {u"%",      u"百分比",   code(Key::Percent),         3, 3, KeyRole::Function},
    {u"÷",      u"除",       code(Key::Divide),          3, 4, KeyRole::Operator},
    {u"上一项", u"上一项",   code(Key::PreviousItem),    3, 5, KeyRole::Function},
    {u"4",      u"4",        code(Key::Digit4),          4, 0, KeyRole::Digit},
    {u"5",      u"5",        code(Key::Digit5),          4, 1, KeyRole::Digit},
    {u"6",      u"6",        code(Key::Digit6),          4, 2, KeyRole::Digit},
    {u"−",      u"减",       code(Key::Subtract),        4, 3, KeyRole::Operator},
    {u"×",      u"乘",       code(Key::Multiply),        4, 4, KeyRole::Operator},
    {u"下一项", u"下一项",   code(Key::NextItem),        4, 5, KeyRole::Function},
    {u"1",      u"1",        code(Key::Digit1),          5, 0, KeyRole::Digit},
    {u"2",      u"2",        code(Key::Digit2),          5, 1, KeyRole::Digit},
    {u"3",      u"3",        code(Key::Digit3),          5, 2, KeyRole::Digit},
    {u"+",      u"加",       code(Key::Add),             5, 3, KeyRole::Operator, 2, 1},
    {u"=",      u"等于",     code(Key::Equals),          5, 4, KeyRole::Equals,   2, 1},
    {u"更正",   u"更正",     code(Key::Correct),         5, 5, KeyRole::Function, 2, 1},
    {u"0",      u"0",        code(Key::Digit0),          6, 0, KeyRole::Digit},
    {u"00",     u"00",       code(Key::DoubleZero),      6, 1, KeyRole::Digit},
    {u".",      u"点",       code(Key::Point),           6, 2, KeyRole::Digit},
};

// caption   what it tells
const struct {
    // Tips are looked up by caption in the constructor, so each caption here must name a key in
    // kKeys.
    const char16_t *caption, *toolTip;
} kKeyTips[] = {
    {u"税前",   u"显示的金额为含税价，求不含税价（按税率）"},
    {u"税后",   u"显示的金额为不含税价，求含税价（按税率）"},
    {u"成本",   u"记下显示的金额为成本；成本、售价、利润率记下两项即得第三项"},
    {u"售价",   u"记下显示的金额为售价；成本、售价、利润率记下两项即得第三项"},
    {u"利润率", u"记下显示的数为利润率（%）；利润率 =（售价 − 成本）÷ 售价"},
    {u"GT",     u"总计：上次清除以来各次结果之和"},
    {u"读大写", u"朗读人民币大写"},
    {u"加成",   u"成本 加成 利润率 = 售价：成本 ÷（1 − 利润率 ÷ 100），利润记入记录"},
    {u"Δ%",     u"a Δ% b = 由 a 到 b 的增减百分比：（b − a）÷ a × 100"},
    {u"复核",   u"逐项查看本次计算的各个金额；再按一次或按 C 退出"},
    {u"上一项", u"复核时查看前一个金额（↑）"},
    {u"下一项", u"复核时查看后一个金额（↓）"},
    {u"更正",   u"复核时输入新金额后按此键替换所显示的金额，并重新计算"},
};

// Keyboard keys of this pane beyond those of every pane (KeyPad.h).
const panekit::KeyBinding kPaneKeys[] = {
    {Qt::Key_G, Qt::NoModifier, u"GT"},
};

// The display, top to bottom.
enum DisplayRow { kResultRow, kCapitalRow };
// name, accessible name, largest and smallest font pixels, height, text colour, tool tip
const panekit::LineEntry kLines[] = {
    {u"Text_Accounting_结果", u"结果", 34, 12, 46},
    {u"Text_Accounting_人民币大写", u"人民币大写", 15, 8, 22,
     qRgb(0x8a, 0x1c, 0x1c), // the red-brown of the capital form on bills
     u"人民币大写（按票据填写规定）"},
};
const QMargins kDisplayMargins(4, 2, 4, 2);

constexpr int kTapeWidth = 140;
// Lines longer than this are dropped when the kept tape is read back.
constexpr int kMaxTapeLineLength = 200;
const QString kTapeFile = QStringLiteral("accounting-tape.txt");
// A moment after the tape changes it is written: typing fast writes it once.
constexpr int kKeepAfterMs = 1000;
constexpr int kTaxRateWidth = 44;
constexpr int kItemsWidth = 40;
constexpr int kSmallButtonHeight = 22;
// An index into kPlaceChoices, the places selector's items in the order makeSettingsRow adds them.
constexpr int kDefaultPlaces = 2; // "2" among 0, 1, 2, 3, 4, F, A
const QString kCopySound = QStringLiteral("复制.wav");
const panekit::SaveKind kTapeText{QStringLiteral("保存记录"), QStringLiteral("文本文件 (*.txt)"), QStringLiteral("txt")};

// Whether a line read back from the kept tape is one the pane could have
// written: a single line of printable text of sensible length.
bool isTapeLine(const QString &line)
{
    // Rejects blank lines, overlong ones and any holding a non-printing character, so a file
    // changed outside the pane gives only lines that fit one row of the list.
    return !line.isEmpty() && line.size() <= kMaxTapeLineLength
           && std::none_of(line.cbegin(), line.cend(), [](QChar c) { return !c.isPrint(); });
}

// A control with its caption before it in the row. The caption is made first,
// so that it is read first, and names the control for a screen reader.
template <class Control>
Control *captioned(const QString &caption, const QString &objectName, QBoxLayout *row, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    auto *control = new Control(parent);
    label->setBuddy(control);
    control->setObjectName(objectName);
    control->setAccessibleName(caption);
    row->addWidget(label);
    row->addWidget(control);
    return control;
}

} // namespace

// Built in reading order: display, status, selectors, keys, tape.
TillobarPane::TillobarPane(QWidget *panel)
    : CalculatorPane(panel, QStringLiteral("Pane_Accounting"), QStringLiteral("财会计算"), kPaneKeys),
      kept_(kTapeFile, DeskCalculator::kTapeLines)
{
    // The kept lines go into the calculator before any widget exists; refresh below then lays them
    // into the list.
    calc_.restoreTape(kept_.load(isTapeLine));
    // Single-shot, and showTape starts it only when it is idle, so the write comes a second after
    // the first change of a burst rather than after the last.
    keepSoon_.setSingleShot(true);
    keepSoon_.setInterval(kKeepAfterMs);
    connect(&keepSoon_, &QTimer::timeout, this, &TillobarPane::keepTape);

    auto *calculator = new QVBoxLayout;
    addDisplay(calculator, kLines, kDisplayMargins);
    calculator->addLayout(makeStatusRow());
    calculator->addLayout(makeSettingsRow());
    // The key pad must exist before the tips are set and before refresh, which enables or disables
    // MC and MR on it.
    keys_ = makeKeyPad(QStringLiteral("Command_Accounting_Key"), QStringLiteral("按键"), kKeys);
    for (const auto &tip : kKeyTips)
        keys_->key(QString::fromUtf16(tip.caption))->setToolTip(QString::fromUtf16(tip.toolTip));
    calculator->addWidget(keys_, 1);
    setColumns(calculator, makeTape());
    makeDisplayMenu();
    // Showing the restored lines counts as new tape, which can start keepSoon_ just as a key
    // would.
    refresh();
    keepSoon_.stop(); // the tape shown is the one kept
}

TillobarPane::~TillobarPane()
{
    // A change still waiting on the timer would otherwise never reach the file.
    if (keepSoon_.isActive())
        keepTape();
}

QLayout *TillobarPane::makeStatusRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 6, 0);
    reading_ = new panekit::ReadAloudToggle(QStringLiteral("Check_Accounting_朗读"), voice(), this);
    row->addWidget(reading_);
    QPushButton *copy = makeButton(QStringLiteral("Command_Accounting_复制大写"), QStringLiteral("复制大写"),
                                   QStringLiteral("把人民币大写复制到剪贴板"));
    connect(copy, &QPushButton::clicked, this, &TillobarPane::copyCapital);
    row->addWidget(copy);
    row->addStretch(1);

    items_ = captioned<QLineEdit>(QStringLiteral("项数"), QStringLiteral("Text_Accounting_项数"), row, this);
    items_->setToolTip(QStringLiteral("本次计算已输入的金额个数"));
    items_->setReadOnly(true);
    items_->setFrame(false);
    // Read-only, and reached only by clicking: the count stays out of tab order but can still be
    // selected.
    items_->setFocusPolicy(Qt::ClickFocus);
    items_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    items_->setFixedWidth(kItemsWidth);
    items_->setStyleSheet(QStringLiteral("background: transparent;"));
    passKeysOn(items_);
    row->addSpacing(8);

    memoryMark_ = panekit::makeMark(QStringLiteral("Label_Accounting_Memory"), QStringLiteral("M"),
                                    QStringLiteral("记忆"), QStringLiteral("记忆中存有数值"), this);
    grandTotalMark_ = panekit::makeMark(QStringLiteral("Label_Accounting_GrandTotal"), QStringLiteral("GT"),
                                        QStringLiteral("总计"), QStringLiteral("总计中存有数值"), this);
    row->addWidget(memoryMark_);
    row->addWidget(grandTotalMark_);
    return row;
}

QLayout *TillobarPane::makeSettingsRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(4);
    places_ = captioned<QComboBox>(QStringLiteral("小数位数"), QStringLiteral("Combo_Accounting_小数位数"), row, this);
    places_->setToolTip(QStringLiteral("结果保留的小数位数；F 为不限；A 为加法模式：不带小数点输入的加减金额自动加两位小数"));
    for (const PlaceChoice &choice : kPlaceChoices)
        places_->addItem(QString::fromUtf16(choice.caption));
    // Set before the selectors are connected, so no applyFormat runs while the pane is being
    // built.
    places_->setCurrentIndex(kDefaultPlaces);
    row->addSpacing(6);
    rounding_ = captioned<QComboBox>(QStringLiteral("舍入方式"), QStringLiteral("Combo_Accounting_舍入方式"), row, this);
    rounding_->setToolTip(QStringLiteral("结果按小数位数舍入的方式"));
    for (const QString &name : kRoundingNames)
        rounding_->addItem(name);
    // A change in either selector rebuilds the whole format from both.
    for (QComboBox *selector : {places_, rounding_})
        connect(selector, &QComboBox::currentIndexChanged, this, &TillobarPane::applyFormat);
    row->addStretch(1);

    taxRate_ = captioned<QLineEdit>(QStringLiteral("税率"), QStringLiteral("Text_Accounting_税率"), row, this);
    // This matches the calculator's own starting rate, and it is set before the textChanged
    // connection, so nothing has to be passed on yet.
    taxRate_->setText(QString::number(kDefaultTaxRate));
    taxRate_->setToolTip(QStringLiteral("税前、税后所用的税率（%），0 至 100"));
    taxRate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    taxRate_->setFixedWidth(kTaxRateWidth);
    // 0 to 100 with up to four decimals; what cannot become such a rate is refused as typed
    taxRate_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(100(\.0{0,4})?|[0-9]{0,2}(\.[0-9]{0,4})?)")), taxRate_));
    // The filter below takes Enter or Escape in this field and gives the keyboard back to the
    // pane.
    taxRate_->installEventFilter(this);
    // The calculator holds the raw text; reading it as a rate is left to the calculator.
    connect(taxRate_, &QLineEdit::textChanged, this, [this](const QString &text) { calc_.setTaxRate(text); });
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    return row;
}

QLayout *TillobarPane::makeTape()
{
    QLabel *title = panekit::makeHeading(QStringLiteral("Label_Accounting_记录"), QStringLiteral("记录"), this);
    tape_ = new panekit::Tape(QStringLiteral("List_Accounting_记录"), QStringLiteral("记录"),
                              DeskCalculator::kTapeLines, panekit::Tape::Order::NewestLast, this);
    tape_->setFixedWidth(kTapeWidth);
    // One line a line, cut short at the left where too long (the tool tip
    // has it whole): a list of lines of one height takes a line at its end
    // without laying out the thousands before it again.
    tape_->setWordWrap(false);
    tape_->setUniformItemSizes(true);
    tape_->setTextElideMode(Qt::ElideLeft);
    tape_->setToolTip(QStringLiteral("每次输入与结果"));
    passKeysOn(tape_);
    // name          caption     tool tip                         what it does
    const struct {
        const char16_t *name, *caption, *toolTip;
        void (TillobarPane::*act)();
    } kTapeButtons[] = {
        {u"Command_Accounting_复制记录", u"复制记录", u"把整个记录复制到剪贴板", &TillobarPane::copyTape},
        {u"Command_Accounting_清除记录", u"清除记录", u"清空记录（总计与记忆不变）", &TillobarPane::clearTape},
        {u"Command_Accounting_保存记录", u"保存记录", u"把记录存为文本文件（UTF-8）", &TillobarPane::saveTape},
        {u"Command_Accounting_打印记录", u"打印记录", u"打印记录", &TillobarPane::printTape},
    };
    auto *buttons = new QGridLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // Two buttons to a row: i / 2 is the row and i % 2 the column, so the four buttons make a 2 ×
    // 2 grid.
    for (int i = 0; i < int(std::size(kTapeButtons)); ++i) {
        const auto &b = kTapeButtons[i];
        QPushButton *button = makeButton(QString::fromUtf16(b.name), QString::fromUtf16(b.caption),
                                         QString::fromUtf16(b.toolTip));
        connect(button, &QPushButton::clicked, this, b.act);
        buttons->addWidget(button, i / 2, i % 2);
    }
    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(tape_, 1);
    column->addLayout(buttons);
    return column;
}

// The display's context menu: 复制 as Ctrl+C, 粘贴 as Ctrl+V.
void TillobarPane::makeDisplayMenu()
{
    displayMenu_ = new QMenu(this);
    displayMenu_->setObjectName(QStringLiteral("Menu_Accounting_显示"));
    displayMenu_->addAction(QStringLiteral("复制"), this, &TillobarPane::copyValue);
    displayMenu_->addAction(QStringLiteral("粘贴"), this, &TillobarPane::pasteValue);
    for (const int row : {kResultRow, kCapitalRow}) {
        panekit::DisplayLine *l = line(row);
        // A custom menu takes the place of the line's own, so both display lines offer the same 复制
        // and 粘贴.
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l, &QWidget::customContextMenuRequested, this,
                [this, l](const QPoint &at) { displayMenu_->popup(l->mapToGlobal(at)); });
    }
}

QPushButton *TillobarPane::makeButton(const QString &name, const QString &caption, const QString &toolTip)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    button->setProperty("keyRole", QStringLiteral("memory")); // a quiet link-like button
    button->setFixedHeight(kSmallButtonHeight);
    passKeysOn(button);
    return button;
}

void TillobarPane::press(const panekit::KeyEntry &entry)
{
    // A key's recording names its sound file; the suffix is added here.
    const QString keySound = QString::fromUtf16(entry.sound) + QStringLiteral(".wav");
    // 读大写 never reaches the calculator: it speaks the key's sound followed by the sounds of the
    // capital form now shown.
    if (entry.code == kReadCapital) {
        voice().say(QStringList{keySound} + capitalSounds(calc_.capitalLine()));
        return;
    }
    const Key key = Key(entry.code);
    calc_.press(key);
    refresh();
    // The amount is read aloud only after an "=" that finished a calculation, or after a step that
    // leaves checking on; otherwise only the key and any message are spoken.
    const bool steps = key == Key::Check || key == Key::PreviousItem || key == Key::NextItem;
    const bool readsAmount = (key == Key::Equals && calc_.finished()) || (steps && calc_.checking());
    reading_->sayKey(keySound, calc_.message(), readsAmount ? calc_.spokenAmount() : QString());
}

QString TillobarPane::valueText() const
{
    return calc_.amountLine();
}

void TillobarPane::copyCapital()
{
    QGuiApplication::clipboard()->setText(calc_.capitalLine());
    voice().play(kCopySound);
}

void TillobarPane::copyTape()
{
    QGuiApplication::clipboard()->setText(calc_.tapeText());
    voice().play(kCopySound);
}

void TillobarPane::pasteValue()
{
    // paste refuses anything that is not a number. The refusal is spoken from the message's own
    // recording, and only when reading aloud is on.
    const bool taken = calc_.paste(QGuiApplication::clipboard()->text());
    refresh();
    if (!taken && reading_->isChecked())
        voice().play(calc_.message() + QStringLiteral(".wav"));
}

void TillobarPane::clearTape()
{
    calc_.clearTape();
    // The list is emptied and tapeLinesShown_ moves to the count written, so showTape adds nothing
    // from before the clear.
    tape_->clear();
    tapeLinesShown_ = calc_.tapeLinesWritten();
    // The timer writes the now empty tape to the file as well.
    keepSoon_.start();
    voice().play(QStringLiteral("清除记录.wav"));
}

void TillobarPane::saveTape()
{
    voice().play(QStringLiteral("保存记录.wav"));
    // The first save starts in the home folder, later ones in the folder last chosen.
    if (saveFolder_.isEmpty())
        saveFolder_ = QDir::homePath();
    QString name = QStringLiteral("财会计算记录.txt");
    // Repeats until a file is written or the dialog is cancelled. 另选 in the replace box opens the
    // dialog again with the name chosen last.
    for (;;) {
        const QString path = panekit::askSavePath(this, kTapeText, saveFolder_, name, panekit::Overwrite::PaneAsks);
        if (path.isEmpty())
            return;
        // Remembered even when the replace is refused, so the next dialog opens in that folder.
        saveFolder_ = QFileInfo(path).absolutePath();
        name = QFileInfo(path).fileName();
        if (!QFileInfo::exists(path) || confirmReplace(name)) {
            writeTape(path);
            return;
        }
    }
}


bool TillobarPane::confirmReplace(const QString &fileName)
{
    QMessageBox box(QMessageBox::Question, window()->windowTitle(),
                    QStringLiteral("%1 已存在，要替换它吗？").arg(fileName), QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter alone never replaces a file.
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("替换"));
    box.button(QMessageBox::No)->setText(QStringLiteral("另选"));
    return box.exec() == QMessageBox::Yes;
}

bool TillobarPane::writeTape(const QString &path)
{
    QSaveFile file(path);
    // An empty tape writes an empty file; otherwise every line ends with a newline, the last one
    // included.
    const QByteArray text = calc_.tape().empty() ? QByteArray() : (calc_.tapeText() + u'\n').toUtf8();
    // QSaveFile writes to a temporary file, and only commit puts it in place, so a failed or short
    // write leaves any existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    // When the folder cannot be written, the message names that instead of the file's error
    // string.
    const bool folderWritable = QFileInfo(QFileInfo(path).absolutePath()).isWritable();
    tell(QStringLiteral("无法保存到 %1：%2")
             .arg(QDir::toNativeSeparators(path), folderWritable ? file.errorString() : QStringLiteral("该文件夹不能写入")));
    return false;
}

void TillobarPane::printTape()
{
    voice().play(QStringLiteral("打印记录.wav"));
    QPrinter printer;
    printer.setDocName(QStringLiteral("财会计算记录")); // the job's name, and the file's when printing to one
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印记录"));
    if (dialog.exec() == QDialog::Accepted)
        printTapeOn(printer);
}

bool TillobarPane::printTapeOn(QPrinter &printer)
{
    QTextDocument page;
    // Prints in the pane's font instead of the document's default.
    page.setDefaultFont(font());
    page.setPlainText(calc_.tapeText());
    page.print(&printer);
    // Only the error state counts as a failure; any other state after print is taken as printed.
    if (printer.printerState() != QPrinter::Error)
        return true;
    // When printing to a file, the message names the file; otherwise it names the printer.
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    tell(QStringLiteral("无法打印到 %1").arg(QDir::toNativeSeparators(where)));
    return false;
}

// Says why the tape did not go where it was sent.
void TillobarPane::tell(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, window()->windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void TillobarPane::applyFormat()
{
    // The selector's index is taken as the Rounding value, so kRoundingNames must list the names
    // in the enum's order.
    const auto rounding = panekit::Rounding(rounding_->currentIndex());
    const PlaceChoice &choice = kPlaceChoices[places_->currentIndex()];
    rounding_->setEnabled(choice.places.has_value()); // floating results are not rounded
    // The places choice carries both the places and the ADD mode flag; all three go to the
    // calculator as one format.
    calc_.setFormat({choice.places, rounding, choice.addMode});
    refresh();
}

void TillobarPane::refresh()
{
    line(kResultRow)->showText(calc_.resultLine());
    line(kCapitalRow)->showText(calc_.capitalLine());
    items_->setText(QString::number(calc_.itemCount()));
    memoryMark_->setVisible(calc_.hasMemory());
    grandTotalMark_->setVisible(calc_.hasGrandTotal());
    // MC and MR are enabled only while the memory holds a value.
    for (const char16_t *caption : {u"MC", u"MR"})
        keys_->key(QString::fromUtf16(caption))->setEnabled(calc_.hasMemory());
    showTape();
}

// Brings the tape list up to the calculator's tape: the last line shown may
// have been rewritten (an operator replaced), new lines follow it.
void TillobarPane::showTape()
{
    const std::deque<QString> &lines = calc_.tape();
    const qint64 written = calc_.tapeLinesWritten();
    // first is the running number of the oldest kept line. With 5003 written and 5000 kept, first
    // is 3, so running number n sits at lines[n − 3].
    const qint64 first = written - qint64(lines.size()); // the number of lines.front()
    // While the last line shown is still kept, it is compared with the calculator's copy, because
    // replacing an operator rewrites that line in place.
    if (tapeLinesShown_ > first && tape_->count() > 0) {
        QListWidgetItem *last = tape_->item(tape_->count() - 1);
        // tapeLinesShown_ − 1 is the running number of the last line shown.
        const QString &now = lines[size_t(tapeLinesShown_ - 1 - first)];
        if (last->text() != now) {
            last->setText(now);
            last->setToolTip(now);
        }
    }
    QStringList added;
    // New lines begin at the first not yet shown, or at the oldest kept one when more were written
    // than the tape keeps.
    for (qint64 n = std::max(tapeLinesShown_, first); n < written; ++n)
        added << lines[size_t(n - first)];
    tape_->add(added);
    // Only the rows just added are aligned; a rewritten row keeps the alignment it got when it was
    // added.
    for (int row = std::max(0, tape_->count() - int(added.size())); row < tape_->count(); ++row)
        tape_->item(row)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Started only when the written count moved; a rewritten last line with no new line after it
    // leaves the count unchanged.
    if (written != tapeLinesShown_ && !keepSoon_.isActive())
        keepSoon_.start();
    tapeLinesShown_ = written;
}

// A folder that cannot be written keeps no tape; the pane goes on.
void TillobarPane::keepTape()
{
    // Stopping first covers the destructor's direct call, so the timer cannot fire a second write.
    keepSoon_.stop();
    // The file receives every line the calculator still holds, oldest first.
    kept_.save(QStringList(calc_.tape().begin(), calc_.tape().end()));
}

// Ctrl+V pastes; ↑ and ↓ step while checking; the rest as in every pane.
bool TillobarPane::handleKey(const QKeyEvent &e)
{
    // Paste is checked before the arrows and the common keys, so Ctrl+V works in any state.
    if (e.matches(QKeySequence::Paste)) {
        pasteValue();
        return true;
    }
    // Arrows step only while checking; otherwise they fall through to the common handling.
    return stepsWithArrow(e) || CalculatorPane::handleKey(e);
}

bool TillobarPane::stepsWithArrow(const QKeyEvent &e)
{
    if (!calc_.checking() || (e.key() != Qt::Key_Up && e.key() != Qt::Key_Down))
        return false;
    const QString caption = e.key() == Qt::Key_Up ? QStringLiteral("上一项") : QStringLiteral("下一项");
    // The key is flashed as if pressed, then pressed by its caption, so an arrow acts just as a
    // click on 上一项 or 下一项 does.
    keys_->flash(caption);
    pressKey(caption);
    return true;
}

// The tax rate field keeps its keys; Enter or Escape there hands the
// keyboard back.
bool TillobarPane::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return CalculatorPane::eventFilter(watched, e);
    if (watched != taxRate_) // while checking, the arrows step, though a list would keep them
        return stepsWithArrow(static_cast<const QKeyEvent &>(*e)) || CalculatorPane::eventFilter(watched, e);
    const int key = static_cast<const QKeyEvent &>(*e).key();
    // Only these three keys are taken from the field; every other key stays with it and edits the
    // rate.
    const bool done = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    // Focus goes back to the pane, so the next keys reach the calculator again.
    if (done)
        setFocus();
    return done;
}

} // namespace 财会计算
