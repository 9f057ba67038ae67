#include "TillobarPane.h"

#include "CapitalAmount.h"
#include "kit/DisplayLine.h"
#include "kit/KeyPad.h"
#include "kit/Look.h"
#include "kit/ReadAloudToggle.h"
#include "kit/Tape.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace 财会计算 {

namespace {

using panekit::KeyRole;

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
    {u"MC",     u"记忆清除", code(Key::MemoryClear),     1, 0, KeyRole::Function},
    {u"MR",     u"记忆读取", code(Key::MemoryRecall),    1, 1, KeyRole::Function},
    {u"M−",     u"记忆减",   code(Key::MemorySubtract),  1, 2, KeyRole::Function},
    {u"M+",     u"记忆加",   code(Key::MemoryAdd),       1, 3, KeyRole::Function},
    {u"GT",     u"总计",     code(Key::GrandTotal),      1, 4, KeyRole::Function},
    {u"C",      u"清除",     code(Key::Clear),           2, 0, KeyRole::Function},
    {u"CE",     u"归零",     code(Key::ClearEntry),      2, 1, KeyRole::Function},
    {u"⌫",      u"退位",     code(Key::Backspace),       2, 2, KeyRole::Function},
    {u"±",      u"正负",     code(Key::Negate),          2, 3, KeyRole::Function},
    {u"读大写", u"读大写",   kReadCapital,               2, 4, KeyRole::Function},
    {u"7",      u"7",        code(Key::Digit7),          3, 0, KeyRole::Digit},
    {u"8",      u"8",        code(Key::Digit8),          3, 1, KeyRole::Digit},
    {u"9",      u"9",        code(Key::Digit9),          3, 2, KeyRole::Digit},
    {u"%",      u"百分比",   code(Key::Percent),         3, 3, KeyRole::Function},
    {u"÷",      u"除",       code(Key::Divide),          3, 4, KeyRole::Operator},
    {u"4",      u"4",        code(Key::Digit4),          4, 0, KeyRole::Digit},
    {u"5",      u"5",        code(Key::Digit5),          4, 1, KeyRole::Digit},
    {u"6",      u"6",        code(Key::Digit6),          4, 2, KeyRole::Digit},
    {u"−",      u"减",       code(Key::Subtract),        4, 3, KeyRole::Operator},
    {u"×",      u"乘",       code(Key::Multiply),        4, 4, KeyRole::Operator},
    {u"1",      u"1",        code(Key::Digit1),          5, 0, KeyRole::Digit},
    {u"2",      u"2",        code(Key::Digit2),          5, 1, KeyRole::Digit},
    {u"3",      u"3",        code(Key::Digit3),          5, 2, KeyRole::Digit},
    {u"+",      u"加",       code(Key::Add),             5, 3, KeyRole::Operator, 2, 1},
    {u"=",      u"等于",     code(Key::Equals),          5, 4, KeyRole::Equals,   2, 1},
    {u"0",      u"0",        code(Key::Digit0),          6, 0, KeyRole::Digit},
    {u"00",     u"00",       code(Key::DoubleZero),      6, 1, KeyRole::Digit},
    {u".",      u"点",       code(Key::Point),           6, 2, KeyRole::Digit},
};

// caption   what it tells
const struct {
    const char16_t *caption, *toolTip;
} kKeyTips[] = {
    {u"税前",   u"显示的金额为含税价，求不含税价（按税率）"},
    {u"税后",   u"显示的金额为不含税价，求含税价（按税率）"},
    {u"成本",   u"记下显示的金额为成本；成本、售价、利润率记下两项即得第三项"},
    {u"售价",   u"记下显示的金额为售价；成本、售价、利润率记下两项即得第三项"},
    {u"利润率", u"记下显示的数为利润率（%）；利润率 =（售价 − 成本）÷ 售价"},
    {u"GT",     u"总计：上次清除以来各次结果之和"},
    {u"读大写", u"朗读人民币大写"},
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
constexpr int kTaxRateWidth = 44;
constexpr int kItemsWidth = 40;
constexpr int kSmallButtonHeight = 22;
constexpr int kDefaultPlaces = 2; // "2" among 0, 1, 2, 3, 4, F, A
const QString kCopySound = QStringLiteral("复制.wav");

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
    : CalculatorPane(panel, QStringLiteral("Pane_Accounting"), QStringLiteral("财会计算"), kPaneKeys)
{
    auto *calculator = new QVBoxLayout;
    addDisplay(calculator, kLines, kDisplayMargins);
    calculator->addLayout(makeStatusRow());
    calculator->addLayout(makeSettingsRow());
    keys_ = makeKeyPad(QStringLiteral("Command_Accounting_Key"), QStringLiteral("按键"), kKeys);
    for (const auto &tip : kKeyTips)
        keys_->key(QString::fromUtf16(tip.caption))->setToolTip(QString::fromUtf16(tip.toolTip));
    calculator->addWidget(keys_, 1);
    setColumns(calculator, makeTape());
    refresh();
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
    places_->setCurrentIndex(kDefaultPlaces);
    row->addSpacing(6);
    rounding_ = captioned<QComboBox>(QStringLiteral("舍入方式"), QStringLiteral("Combo_Accounting_舍入方式"), row, this);
    rounding_->setToolTip(QStringLiteral("结果按小数位数舍入的方式"));
    for (const QString &name : kRoundingNames)
        rounding_->addItem(name);
    for (QComboBox *selector : {places_, rounding_})
        connect(selector, &QComboBox::currentIndexChanged, this, &TillobarPane::applyFormat);
    row->addStretch(1);

    taxRate_ = captioned<QLineEdit>(QStringLiteral("税率"), QStringLiteral("Text_Accounting_税率"), row, this);
    taxRate_->setText(QString::number(kDefaultTaxRate));
    taxRate_->setToolTip(QStringLiteral("税前、税后所用的税率（%），0 至 100"));
    taxRate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    taxRate_->setFixedWidth(kTaxRateWidth);
    // 0 to 100 with up to four decimals; what cannot become such a rate is refused as typed
    taxRate_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(100(\.0{0,4})?|[0-9]{0,2}(\.[0-9]{0,4})?)")), taxRate_));
    taxRate_->installEventFilter(this);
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
    tape_->setToolTip(QStringLiteral("每次输入与结果"));
    passKeysOn(tape_);
    QPushButton *copy = makeButton(QStringLiteral("Command_Accounting_复制记录"), QStringLiteral("复制记录"),
                                   QStringLiteral("把整个记录复制到剪贴板"));
    connect(copy, &QPushButton::clicked, this, &TillobarPane::copyTape);
    auto *column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(tape_, 1);
    column->addWidget(copy);
    return column;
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
    const QString keySound = QString::fromUtf16(entry.sound) + QStringLiteral(".wav");
    if (entry.code == kReadCapital) {
        voice().say(QStringList{keySound} + capitalSounds(calc_.capitalLine()));
        return;
    }
    const Key key = Key(entry.code);
    calc_.press(key);
    refresh();
    const bool readsResult = key == Key::Equals && calc_.finished();
    reading_->sayKey(keySound, calc_.message(), readsResult ? calc_.spokenAmount() : QString());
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

void TillobarPane::applyFormat()
{
    const auto rounding = panekit::Rounding(rounding_->currentIndex());
    const PlaceChoice &choice = kPlaceChoices[places_->currentIndex()];
    rounding_->setEnabled(choice.places.has_value()); // floating results are not rounded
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
    const qint64 first = written - qint64(lines.size()); // the number of lines.front()
    if (tapeLinesShown_ > first && tape_->count() > 0) {
        QListWidgetItem *last = tape_->item(tape_->count() - 1);
        const QString &now = lines[size_t(tapeLinesShown_ - 1 - first)];
        if (last->text() != now) {
            last->setText(now);
            last->setToolTip(now);
        }
    }
    for (qint64 n = std::max(tapeLinesShown_, first); n < written; ++n) {
        tape_->add(lines[size_t(n - first)]);
        tape_->item(tape_->count() - 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    tapeLinesShown_ = written;
}

// The tax rate field keeps its keys; Enter or Escape there hands the
// keyboard back.
bool TillobarPane::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != taxRate_ || e->type() != QEvent::KeyPress)
        return CalculatorPane::eventFilter(watched, e);
    const int key = static_cast<const QKeyEvent &>(*e).key();
    const bool done = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    if (done)
        setFocus();
    return done;
}

} // namespace 财会计算
