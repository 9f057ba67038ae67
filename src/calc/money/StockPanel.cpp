#include "calc/money/StockPanel.h"

#include "calc/money/StockCalc.h"

namespace 股票计算 {

namespace {

using namespace panel;
using forms::LineStyle;

// Text_Stock_Value; there are no fields 3 and 4. A caption ends 45 twips
// left of its field.
constexpr FieldRow kFields[] = {
    // index, caption (label, text, left, width), unit (label, text), tool tip, design text, kind, colour, place
    {BuyPrice,       {3, u"股票买入价格：", 405, 1455},  {9, u"元"},  u"股票买入价格", u"0",   Entry::Input,  kBlack, 1905, 1020, 0, true},
    {Quantity,       {4, u"股票买入数量：", 4410, 1290}, {10, u"股"}, u"股票买入数量", u"0",   Entry::Input,  kBlack, 5745, 1020, 0, true},
    {CommissionRate, {5, u"佣金比率：", 405, 1455},      {11, u"%"},  u"佣金比率",     u"0.3", Entry::Input,  kBlack, 1905, 1455},
    {SellPrice,      {8, u"股票卖出价格：", 4260, 1440}, {14, u"元"}, u"股票卖出价格", u"0",   Entry::Input,  kBlack, 5745, 1455},
    {BuyCost,        {16, u"买入成本：", 405, 1455},     {21, u"元"}, u"买入成本",     u"0",   Entry::Locked, kBlack, 1905, 2910},
    {SellCost,       {17, u"卖出成本：", 4260, 1440},    {20, u"元"}, u"卖出成本",     u"0",   Entry::Locked, kBlack, 5745, 2910},
    {TotalFees,      {18, u"交易税费合计：", 405, 1455}, {23, u"元"}, u"交易税费合计", u"0",   Entry::Locked, kBlack, 1905, 3330},
    {ProfitLoss,     {19, u"股票投资损益：", 4260, 1440}, {22, u"元"}, u"投资该只股票的损益", u"0", Entry::Locked, kBlack, 5745, 3330},
};

constexpr QStringView kItems[] = {u"计算股票投资损益", u"计算保本卖出价格"};
constexpr QStringView kMarkets[] = {u"上海A股", u"上海B股", u"深圳A股", u"深圳B股"};

// name, caption (label, text, left, width, top), tool tip, items, place and size
constexpr ListRow kItemList{u"Combo_计算项目", {1, u"计算项目：", 405, 1455, 615}, u"计算项目", kItems,
                            {1905, 570, 1935, 300}};
constexpr ListRow kMarketList{u"Combo_交易对象", {2, u"交易对象：", 4260, 1440, 615}, u"交易对象", kMarkets,
                              {5745, 570, 1935, 300}};
constexpr const ListRow *kLists[] = {&kItemList, &kMarketList};

constexpr LabelRow kHeadings[] = {
    {0, u"计算公式 - 股票计算", {180, 120, 2400, 255}, Font::Heading},
    {15, u"计算结果", {180, 2610, 2400, 255}, Font::Heading},
};

// 计算, 重置↑ and 归零↓ (name, left), and their top.
constexpr TrioRow kTrio{{u"Command_Stock_WorkOut", 3840}, {u"Command_Stock_Reset", 5152},
                        {u"Command_Stock_Zero", 6450}, 1920};

// The dotted line has no colour of its own: window text black.
constexpr LineRow kLines[] = {
    {u"Line_Stock_Split1", 0, 0, 8760, 390, kBlack, LineStyle::Dotted},
    {u"Line_Stock_Split2", 0, -60, 8520, 2475, kLineColor, LineStyle::Solid},
};

// The unit labels that show the market's currency, in the order they are set.
constexpr int kCurrencyLabels[] = {9, 14, 20, 21, 22, 23};

Tables stockTables()
{
    return {
        .style = {.array = u"Text_Stock_Value", .labels = u"Label_Stock_Tips", .labelDrop = 0, .labelHeight = 270,
                  .unitWidth = 405},
        .rules = stockFieldRules(),
        .fields = kFields,
        .labels = kHeadings,
        .lists = kLists,
        .lines = kLines,
        .trio = &kTrio,
    };
}

} // namespace

FieldRules stockFieldRules()
{
    return {
        .keyFilter = indexRange(BuyPrice, SellPrice),
        .deleteSound = {BuyPrice, Quantity, SellPrice}, // not the commission rate
        .selectAll = FieldRules::SelectAll::OnFocus,
        .zero = indexRange(BuyCost, ProfitLoss),
        .reset = {{BuyPrice, QStringLiteral("0")}, {Quantity, QStringLiteral("0")},
                  {CommissionRate, QStringLiteral("0.3")}, {SellPrice, QStringLiteral("0")}},
    };
}

StockPanel::StockPanel(const PanelContext &context)
    : controls(context.surface, stockTables(), context.voice), itemList(controls.built(kItemList)),
      marketList(controls.built(kMarketList))
{
}

void StockPanel::bind()
{
    bindFieldArray(fields);
    controls.bindTrio([this] { WorkOutStock(); });
    itemList->onClick = [this] { ApplyStockItem(); };
    marketList->onClick = [this] { ApplyStockCurrency(); };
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
        controls.label(label)->setText(currency);
}

void StockPanel::WorkOutStock()
{
    controls.show(股票计算::WorkOutStock(controls.texts(), itemList->listIndex(), marketList->listIndex()));
}

} // namespace 股票计算
