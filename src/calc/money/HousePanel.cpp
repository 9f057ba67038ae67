#include "calc/money/HousePanel.h"

#include "calc/money/HouseCalc.h"

namespace 购房能力评估计算 {

namespace {

using namespace panel;
using forms::LineStyle;

// Text_House_Value; none is locked, so the results can be typed over too.
// Captions end at their fields' left edge; field 3's is wider.
constexpr FieldRow kFields[] = {
    // index, caption (label, text, left, width), unit (label, text, left), tool tip, design text, kind, colour, place
    {Cash,            {1, u"可用购房资金：", 405},       {7, u"万元"},       u"现可用于购房的资金", u"0", Entry::Input, kBlack, 1905, 570, 0, true},
    {Monthly,         {2, u"预计购房支出：", 4260},      {8, u"元/月"},      u"预计家庭每月可用于购房支出", u"0", Entry::Input, kBlack, 5745, 570, 0, true},
    {Area,            {4, u"预计房屋面积：", 4260},      {9, u"平方米"},     u"您计划购买房屋的面积", u"0", Entry::Input, kBlack, 5745, 1020},
    {FundRatio,       {5, u"公共维修基金比例：", 225, 1680}, {10, u"%"},     u"房屋公共维修基金收取比例", u"2", Entry::Input, kBlack, 1905, 1455},
    {DeedTaxRate,     {6, u"契税税率：", 4260},          {11, u"%", 7710},   u"契税税率",     u"1", Entry::Input, kBlack, 5745, 1455},
    {TotalPrice,      {12, u"房屋总价：", 405},          {17, u"元"},        u"房屋总价",     u"0", Entry::Input, kBlack, 1905, 2910},
    {UnitPrice,       {13, u"房屋单价：", 4260},         {18, u"元/平米"},   u"房屋单价",     u"0", Entry::Input, kBlack, 5745, 2910},
    {DeedTax,         {14, u"契税：", 405},              {16, u"元"},        u"契税",         u"0", Entry::Input, kBlack, 1905, 3660},
    {MaintenanceFund, {15, u"公共维修基金：", 4260},     {19, u"元"},        u"公共维修基金", u"0", Entry::Input, kBlack, 5745, 3660},
    {DownPayment,     {20, u"首付款：", 405},            {24, u"元"},        u"首付款",       u"0", Entry::Input, kBlack, 1905, 4440},
    {Insurance,       {21, u"保险费：", 4260},           {25, u"元"},        u"保险费",       u"0", Entry::Input, kBlack, 5745, 4440},
    {LawyerFee,       {22, u"律师费：", 405},            {26, u"元"},        u"律师费",       u"0", Entry::Input, kBlack, 1905, 4860},
    {RegistrationFee, {23, u"抵押登记费：", 4260},       {27, u"元"},        u"抵押登记费",   u"0", Entry::Input, kBlack, 5745, 4860},
};

// Each item names its monthly periods in brackets; only they are read.
constexpr QStringView kTerms[] = {u"2年(24期)",  u"3年(36期)",   u"4年(48期)",   u"5年(60期)",   u"6年(72期)",
                                  u"7年(84期)",  u"8年(96期)",   u"9年(108期)",  u"10年(120期)", u"15年(180期)",
                                  u"20年(240期)", u"25年(300期)", u"30年(360期)"};

// name, caption (label, text, left, width, top), tool tip, items, place and size
constexpr ListRow kTermList{u"Combo_您期望偿还贷款的年限", {3, u"期望还款年限：", 405, 0, 1050}, u"您期望偿还贷款的年限",
                            kTerms, {1905, 1020, 1905, 300}};
constexpr const ListRow *kLists[] = {&kTermList};

// Three headings of the results belong to the stock panel's label array.
constexpr LabelRow kHeadings[] = {
    {0, u"计算公式 - 购房能力评估计算", {180, 120, 0, 0}, Font::Heading},
    {6, u"计算结果", {180, 2610, 0, 0}, Font::Heading, kLabelColor, Qt::AlignLeft, u"Label_Stock_Tips"},
    {7, u"购房相关税费", {585, 3330, 0, 0}, Font::Heading, kLabelColor, Qt::AlignLeft, u"Label_Stock_Tips"},
    {12, u"银行贷款需支付的费用", {585, 4080, 0, 0}, Font::Heading, kLabelColor, Qt::AlignLeft, u"Label_Stock_Tips"},
};

// 计算, 重置↑ and 归零↓ (name, left), and their top.
constexpr TrioRow kTrio{{u"Command_House_WorkOut", 3840}, {u"Command_House_Reset", 5152},
                        {u"Command_House_Zero", 6450}, 1920};

// The dotted line has no colour of its own: window text black.
constexpr LineRow kLines[] = {
    {u"Line_House_Split1", 0, 0, 8760, 390, kBlack, LineStyle::Dotted},
    {u"Line_House_Split2", 0, 0, 8580, 2475, kLineColor, LineStyle::Solid},
};

Tables houseTables()
{
    return {
        .style = {.array = u"Text_House_Value", .labels = u"Label_House_Tips"},
        .rules = houseFieldRules(),
        .fields = kFields,
        .labels = kHeadings,
        .lists = kLists,
        .lines = kLines,
        .trio = &kTrio,
    };
}

} // namespace

FieldRules houseFieldRules()
{
    return {
        .keyFilter = indexRange(Cash, DeedTaxRate),
        .deleteSound = indexRange(Cash, DeedTaxRate),
        .selectAll = FieldRules::SelectAll::OnClick,
        .zero = indexRange(TotalPrice, RegistrationFee),
        .reset = {{Cash, QStringLiteral("0")}, {Monthly, QStringLiteral("0")}, {Area, QStringLiteral("0")},
                  {FundRatio, QStringLiteral("2")}, {DeedTaxRate, QStringLiteral("1")}},
    };
}

HousePanel::HousePanel(const PanelContext &context)
    : controls(context.surface, houseTables(), context.voice), termList(controls.built(kTermList))
{
}

void HousePanel::bind()
{
    bindFieldArray(fields);
    controls.bindTrio([this] { WorkOutHouse(); });
}

void HousePanel::InitHousePanel()
{
    termList->setListIndex(0);
}

void HousePanel::WorkOutHouse()
{
    controls.show(购房能力评估计算::WorkOutHouse(controls.texts(), termList->currentText()));
}

} // namespace 购房能力评估计算
