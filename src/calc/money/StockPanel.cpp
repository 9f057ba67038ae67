#include "calc/money/StockPanel.h"

#include "calc/money/StockCalc.h"
#include "forms/Controls.h"
#include "forms/MessageBox.h"

#include <algorithm>
#include <span>

namespace 股票计算 {

namespace {

using forms::LineStyle;
using forms::TwipsRect;

constexpr unsigned kRequiredColor = 0x000000FF; // captions and units of the required inputs
constexpr unsigned kLabelColor = 0x00D26C06;
constexpr int kRequiredLabels[] = {3, 4, 9, 10};

constexpr int kFieldWidth = 1905;
constexpr int kFieldHeight = 270;
constexpr int kCaptionGap = 45; // a caption ends this far left of its field
constexpr int kUnitGap = 30;    // a unit starts this far right of its field
constexpr int kUnitWidth = 405;
constexpr int kLabelHeight = 255;

struct FieldRow {
    int index;
    int caption;
    QStringView captionText;
    int captionLeft;
    int unit;
    QStringView unitText;
    QStringView toolTip;
    QStringView designText;
    bool locked;
    int left, top;
};

// Text_Stock_Value; there are no fields 3 and 4.
constexpr FieldRow kFields[] = {
    // index, caption (label: text, from x), unit (label: text), tool tip, design text, locked, position
    {0, 3,  u"股票买入价格：", 405,  9,  u"元", u"股票买入价格",       u"0",   false, 1905, 1020},
    {1, 4,  u"股票买入数量：", 4410, 10, u"股", u"股票买入数量",       u"0",   false, 5745, 1020},
    {2, 5,  u"佣金比率：",     405,  11, u"%",  u"佣金比率",           u"0.3", false, 1905, 1455},
    {5, 8,  u"股票卖出价格：", 4260, 14, u"元", u"股票卖出价格",       u"0",   false, 5745, 1455},
    {6, 16, u"买入成本：",     405,  21, u"元", u"买入成本",           u"0",   true,  1905, 2910},
    {7, 17, u"卖出成本：",     4260, 20, u"元", u"卖出成本",           u"0",   true,  5745, 2910},
    {8, 18, u"交易税费合计：", 405,  23, u"元", u"交易税费合计",       u"0",   true,  1905, 3330},
    {9, 19, u"股票投资损益：", 4260, 22, u"元", u"投资该只股票的损益", u"0",   true,  5745, 3330},
};

// The unit labels that show the market's currency, in the order they are set.
constexpr int kCurrencyLabels[] = {9, 14, 20, 21, 22, 23};

constexpr QStringView kItems[] = {u"计算股票投资损益", u"计算保本卖出价格"};
constexpr QStringView kMarkets[] = {u"上海A股", u"上海B股", u"深圳A股", u"深圳B股"};

struct ListRow {
    QStringView name;
    int caption;
    QStringView captionText;
    int captionLeft, captionTop;
    QStringView toolTip;
    std::span<const QStringView> items;
    TwipsRect place;
    forms::DropDownList *StockPanel::*member;
};

constexpr ListRow kLists[] = {
    // name, caption (label: text, at), tool tip, items, place and size, member
    {u"Combo_计算项目", 1, u"计算项目：", 405, 615, u"计算项目", kItems, {1905, 570, 1935, 300},
     &StockPanel::itemList},
    {u"Combo_交易对象", 2, u"交易对象：", 4260, 615, u"交易对象", kMarkets, {5745, 570, 1935, 300},
     &StockPanel::marketList},
};

struct ButtonRow {
    QStringView name;
    QStringView caption;
    QStringView toolTip;
    TwipsRect place;
    QPushButton *StockPanel::*member;
};

constexpr ButtonRow kButtons[] = {
    {u"Command_Stock_WorkOut", u"计算", u"确认无误后点击进行计算", {3840, 1920, 1200, 375}, &StockPanel::workOut},
    {u"Command_Stock_Reset", u"重置↑", u"重置所有用户输入数据", {5152, 1920, 1200, 375}, &StockPanel::reset},
    {u"Command_Stock_Zero", u"归零↓", u"归零所有计算输出结果", {6450, 1920, 1200, 375}, &StockPanel::zero},
};

struct HeadingRow {
    int index;
    QStringView text;
    int left, top;
};

constexpr HeadingRow kHeadings[] = {
    {0, u"计算公式 - 股票计算", 180, 120},
    {15, u"计算结果", 180, 2610},
};
constexpr int kHeadingWidth = 2400;

struct LineRow {
    QStringView name;
    int x1, x2, y;
    unsigned color;
    LineStyle style;
};

// The dotted line has no colour of its own: window text black.
constexpr LineRow kLines[] = {
    {u"Line_Stock_Split1", 0, 8760, 390, 0x00000000, LineStyle::Dotted},
    {u"Line_Stock_Split2", -60, 8520, 2475, 0x00E3B849, LineStyle::Solid},
};

FieldRules stockRules()
{
    return {
        .keyFilter = indexRange(0, 5),
        .deleteSound = {0, 1, 3, 4, 5},
        .selectAll = FieldRules::SelectAll::OnFocus,
        .zero = indexRange(6, 9),
        .reset = {{0, QStringLiteral("0")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.3")},
                  {5, QStringLiteral("0")}},
    };
}

unsigned labelColor(int index)
{
    return std::ranges::find(kRequiredLabels, index) != std::end(kRequiredLabels) ? kRequiredColor : kLabelColor;
}

// "股票买入价格：" names its control "股票买入价格".
QString accessibleNameOf(QStringView caption)
{
    return caption.chopped(1).toString();
}

forms::TextField *makeField(QWidget *panel, const FieldRow &row)
{
    auto *field = new forms::TextField(panel);
    field->setObjectName(forms::arrayName(QStringLiteral("Text_Stock_Value"), row.index));
    forms::place(field, {row.left, row.top, kFieldWidth, kFieldHeight});
    field->setAlignment(Qt::AlignRight);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    field->setToolTip(row.toolTip.toString());
    field->setText(row.designText.toString());
    field->setLocked(row.locked);
    field->setAccessibleName(accessibleNameOf(row.captionText));
    return field;
}

} // namespace

StockPanel::StockPanel(QWidget *panel, Voice &voice) : fields(stockRules(), voice), panel_(panel)
{
    addDecorations();
    addLists();
    addFields();
    addButtons();
}

forms::Label *StockPanel::addTip(int index, QStringView text, TwipsRect place, Qt::Alignment align)
{
    auto *label = forms::makeLabel(panel_, forms::arrayName(QStringLiteral("Label_Stock_Tips"), index),
                                   text.toString(), place, labelColor(index), align);
    tips_[index] = label;
    return label;
}

void StockPanel::addFields()
{
    for (const FieldRow &row : kFields) {
        fields.add(row.index, makeField(panel_, row));
        addTip(row.caption, row.captionText,
               {row.captionLeft, row.top, row.left - kCaptionGap - row.captionLeft, kFieldHeight}, Qt::AlignRight);
        addTip(row.unit, row.unitText, {row.left + kFieldWidth + kUnitGap, row.top, kUnitWidth, kFieldHeight});
    }
}

void StockPanel::addLists()
{
    for (const ListRow &row : kLists) {
        QStringList items;
        for (QStringView item : row.items)
            items << item.toString();
        auto *list = new forms::DropDownList(items, panel_);
        list->setObjectName(row.name.toString());
        list->setToolTip(row.toolTip.toString());
        list->setAccessibleName(accessibleNameOf(row.captionText));
        forms::place(list, row.place);
        this->*row.member = list;
        addTip(row.caption, row.captionText,
               {row.captionLeft, row.captionTop, row.place.left - kCaptionGap - row.captionLeft, kLabelHeight},
               Qt::AlignRight)
            ->setBuddy(list);
    }
}

void StockPanel::addButtons()
{
    for (const ButtonRow &row : kButtons)
        this->*row.member = forms::makeButton(panel_, row.name.toString(), row.caption.toString(),
                                              row.toolTip.toString(), row.place);
}

void StockPanel::addDecorations()
{
    for (const HeadingRow &row : kHeadings)
        forms::setHeadingFont(addTip(row.index, row.text, {row.left, row.top, kHeadingWidth, kLabelHeight}));
    for (const LineRow &row : kLines)
        forms::makeLine(panel_, forms::arrayName(row.name.toString(), 0), row.x1, row.x2, row.y, row.color,
                        row.style);
}

void StockPanel::InitStockPanel()
{
    itemList->setListIndex(ItemProfitLoss);
    marketList->setListIndex(ShanghaiA);
}

void StockPanel::ApplyStockItem()
{
    const int item = itemList->listIndex();
    if (item == ItemProfitLoss || item == ItemBreakEven)
        fields.field(SellPrice)->setEnabled(item == ItemProfitLoss);
}

void StockPanel::ApplyStockCurrency()
{
    const QString currency = CurrencyOf(marketList->listIndex());
    if (currency.isEmpty())
        return;
    for (int label : kCurrencyLabels)
        tips_[label]->setText(currency);
}

void StockPanel::WorkOutStock()
{
    StockTexts texts;
    for (int index : fields.indexes())
        texts[index] = fields.text(index);
    const Outcome outcome = 股票计算::WorkOutStock(texts, itemList->listIndex(), marketList->listIndex());
    for (const auto &[index, text] : outcome.writes)
        fields.setText(index, text);
    if (!outcome.message.isEmpty())
        forms::MsgBox(panel_, outcome.message);
}

void StockPanel::ResetInputs()
{
    fields.ResetInputs();
}

void StockPanel::ZeroOutputs()
{
    fields.ZeroOutputs();
}

} // namespace 股票计算
