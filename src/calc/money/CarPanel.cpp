#include "calc/money/CarPanel.h"

#include "calc/NumberText.h"

#include <cstddef>

namespace 购车计算 {

namespace {

using namespace panel;
using forms::LineStyle;

// Text_Car_Value. Captions end at their fields: the left column's from x 405,
// the right column's from x 4515. The three narrow premium fields have their
// limit lists just right of them.
constexpr FieldRow kFields[] = {
    // index, caption (label, text, left, width), unit, tool tip, design text, kind, colour, left, top, width, required
    {Total,               {42, u"购车费用合计：", 405, 1500},   {}, u"购车费用合计", u"0", Entry::Locked, kBlack, 1905, 5790},
    {Price,               {1, u"车辆购置价格：", 405, 1500},    {}, u"车辆购置价格：车辆价格，必须输入", u"100000", Entry::Input, kBlack, 1905, 570, 0, true},
    {Surcharge,           {2, u"车辆购置附加费：", 405, 1500},  {}, u"车辆购置附加费：(车价÷11.7)", u"8547", Entry::Locked, kGrey, 1905, 990},
    {Liability,           {3, u"第三者责任险：", 405, 1485},    {}, u"第三者责任险：按赔偿限额固定比例", u"1430", Entry::Locked, kGrey, 1890, 1380, 600},
    {VehicleDamage,       {4, u"车辆损失险：", 405, 1500},      {}, u"车辆损失险：(车价×0.9%+175)", u"1075", Entry::Locked, kGrey, 1905, 1830},
    {NonDeductible,       {5, u"不计责任免赔险：", 405, 1500},  {}, u"不计责任免赔险：(第三责任险+车辆损失险)×20%", u"501", Entry::Locked, kGrey, 1905, 2250},
    {Theft,               {6, u"全车盗抢险：", 405, 1485},      {}, u"全车盗抢险：(赔偿限额×0.65%)", u"650", Entry::Locked, kGrey, 1890, 2640, 600},
    {GlassBreakage,       {7, u"玻璃单独破碎险：", 405, 1485},  {}, u"玻璃单独破碎险：(赔偿限额×0.12%)", u"120", Entry::Locked, kGrey, 1890, 3060, 600},
    {OtherInsurance,      {8, u"其它保险费用：", 405, 1500},    {}, u"其它保险费用：如还有其它保险费用，客户自行填写。", u"0", Entry::Input, kBlack, 1905, 3510},
    {RoadToll,            {9, u"养路费：", 4515, 1215},         {}, u"养路费：轿车120/月；面包车等140/月", u"120", Entry::Input, kBlack, 5730, 570},
    {VesselUse,           {10, u"车船使用费：", 405, 1500},     {}, u"车船使用费", u"100", Entry::Input, kBlack, 1905, 3900},
    {RoadGuard,           {11, u"无人道路看护费：", 405, 1500}, {}, u"无人道路看护费：此值一般固定", u"30", Entry::Input, kBlack, 1905, 4290},
    {Photo,               {12, u"照相费：", 4515, 1215},        {}, u"照相费：此值一般固定", u"30", Entry::Input, kBlack, 5730, 990},
    {WarningTriangle,     {13, u"三角牌：", 4515, 1215},        {}, u"三角牌", u"90", Entry::Input, kBlack, 5730, 1410},
    {Extinguisher,        {14, u"灭火器：", 4515, 1215},        {}, u"灭火器", u"130", Entry::Input, kBlack, 5730, 1830},
    {PlateFee,            {15, u"牌照费用：", 4515, 1215},      {}, u"牌照费用", u"250", Entry::Input, kBlack, 5730, 2250},
    {Registration,        {16, u"上牌费用：", 4515, 1215},      {}, u"上牌费用：此值一般固定", u"300", Entry::Input, kBlack, 5730, 2670},
    {VesselTax,           {17, u"车船使用税：", 4515, 1215},    {}, u"车船使用税", u"100", Entry::Input, kBlack, 5730, 3090},
    {Tray,                {18, u"托盘费：", 4515, 1215},        {}, u"托盘费：此值一般固定", u"120", Entry::Input, kBlack, 5730, 3510},
    {CompulsoryInsurance, {19, u"交强险：", 4515, 1215},        {}, u"交强险：此值一般固定", u"1050", Entry::Input, kBlack, 5730, 3930},
    {OtherFees,           {20, u"其它费用：", 4515, 1215},      {}, u"其它费用：如有其它费用，客户自行填写。", u"0", Entry::Input, kBlack, 5730, 4350},
};

// The five limits of the premium table, the same in each list.
constexpr auto kLimits = [] {
    std::array<QStringView, std::size(kPremiums)> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = kPremiums[i].limit;
    return items;
}();

constexpr QStringView kLimitToolTip = u"赔偿限额";

// The lists have no captions of their own: each is named after its insurance.
// name, caption, tool tip, items, place and size, accessible name
constexpr ListRow kLiabilityList{u"Combo_Car_第三者责任险", {}, kLimitToolTip, kLimits, {2565, 1410, 1300, 300},
                                 u"第三者责任险赔偿限额"};
constexpr ListRow kTheftList{u"Combo_Car_全车盗抢险", {}, kLimitToolTip, kLimits, {2565, 2670, 1300, 300},
                             u"全车盗抢险赔偿限额"};
constexpr ListRow kGlassList{u"Combo_Car_玻璃单独破碎险", {}, kLimitToolTip, kLimits, {2565, 3090, 1300, 300},
                             u"玻璃单独破碎险赔偿限额"};
constexpr const ListRow *kLists[] = {&kLiabilityList, &kTheftList, &kGlassList};

constexpr LabelRow kHeadings[] = {
    {0, u"计算公式 - 购车计算", {180, 120, 0, 255}, Font::Heading},
    {41, u"计算结果", {180, 5490, 0, 255}, Font::Heading},
};

// 计算, 重置↑ and 归零↓ (name, left), and their top.
constexpr TrioRow kTrio{{u"Command_Car_WorkOut", 3870}, {u"Command_Car_Reset", 5175}, {u"Command_Car_Zero", 6480},
                        4785};

// The dotted line has no colour of its own: window text black.
constexpr LineRow kLines[] = {
    {u"Line_Car_Split1", 0, 0, 8310, 390, kBlack, LineStyle::Dotted},
    {u"Line_Car_Split2", 0, 0, 8700, 5325, kLineColor, LineStyle::Solid},
};

Tables carTables()
{
    return {
        .style = {.array = u"Text_Car_Value", .labels = u"Label_Car_Tips", .width = 1950,
                  .align = Qt::AlignLeft},
        .rules = carFieldRules(),
        .fields = kFields,
        .labels = kHeadings,
        .lists = kLists,
        .lines = kLines,
        .trio = &kTrio,
    };
}

// Every cost item back to its default, as number text ("100000", "8547", …).
QList<std::pair<int, QString>> defaultTexts()
{
    QList<std::pair<int, QString>> texts;
    for (int field = kFirstItem; field <= kLastItem; ++field)
        texts.append({field, numtext::toText(CarDefaults[field])});
    return texts;
}

} // namespace

FieldRules carFieldRules()
{
    return {
        .keyFilter = indexRange(kFirstItem, kLastItem),
        .deleteSound = indexRange(kFirstItem, kLastItem),
        .selectAll = FieldRules::SelectAll::OnFocus,
        .zero = {Total},
        .reset = defaultTexts(),
    };
}

CarPanel::CarPanel(const PanelContext &context)
    : controls(context.surface, carTables(), context.voice), liabilityList(controls.built(kLiabilityList)),
      theftList(controls.built(kTheftList)), glassList(controls.built(kGlassList))
{
}

void CarPanel::bind()
{
    bindFieldArray(fields);
    controls.bindTrio([this] { WorkOutCar(); });
    liabilityList->onClick = [this] { SetLiabilityPremium(); };
    theftList->onClick = [this] { SetTheftPremium(); };
    glassList->onClick = [this] { SetGlassPremium(); };
}

// Each selection runs its list's procedure, which writes the design premiums.
void CarPanel::InitCarPanel()
{
    liabilityList->setListIndex(kDefaultLimit);
    theftList->setListIndex(kDefaultLimit);
    glassList->setListIndex(kDefaultLimit);
}

void CarPanel::setPremium(Cover cover, const forms::DropDownList *list, int field)
{
    const QString premium = PremiumText(cover, list->listIndex());
    if (!premium.isEmpty())
        fields.setText(field, premium);
}

void CarPanel::SetLiabilityPremium()
{
    setPremium(Cover::Liability, liabilityList, Liability);
}

void CarPanel::SetTheftPremium()
{
    setPremium(Cover::Theft, theftList, Theft);
}

void CarPanel::SetGlassPremium()
{
    setPremium(Cover::GlassBreakage, glassList, GlassBreakage);
}

void CarPanel::WorkOutCar()
{
    controls.show(购车计算::WorkOutCar(controls.texts()));
}

} // namespace 购车计算
