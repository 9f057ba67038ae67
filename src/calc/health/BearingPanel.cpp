#include "calc/health/BearingPanel.h"

#include "calc/health/BearingCalc.h"

namespace 人品计算 {

namespace {

using namespace panel;
using forms::LineStyle;

// The name field takes any typing, silently, up to four UTF-16 units.
constexpr FieldRow kFields[] = {
    // index, caption (label, text, left, width), unit, tool tip, design text, kind, colour, place
    {Name, {1, u"你的名字：", 315, 1500}, {}, u"", u"", Entry::Input, kBlack, 1815, 1020},
};

// Label_Bearing_Tips(4) belongs to this array but stands on the life panel.
constexpr LabelRow kLabels[] = {
    {0, u"计算公式 - 人品计算", {180, 120, 0, 0}, Font::Heading},
    {2, u"计算结果：", {150, 2280, 975, 0}, Font::Heading},
    {3, u"说明：此页应用仅供娱乐", {6045, 4740, 1980, 0}, Font::Plain, kGrey},
};

constexpr ButtonRow kWorkOutButton{u"Command_Bearing_WorkOut", {u"计算", u""}, {4290, 960, 1725, 375}};
constexpr const ButtonRow *kButtons[] = {&kWorkOutButton};

// Line_Bank_Split2(0) belongs to the bank panel's line array but stands here.
constexpr LineRow kLines[] = {
    {u"Line_Bearing_Split1", 0, 0, 8760, 390, kBlack, LineStyle::Dotted},
    {u"Line_Bank_Split2", 0, 0, 8580, 2100, kLineColor, LineStyle::Solid},
};

// Text_Bearing_Value(1): locked, in the headings' bold font.
constexpr ResultRow kResult{Result, {}, u"计算结果", {300, 2670, 7725, 1695}, Font::Heading};
constexpr const ResultRow *kResults[] = {&kResult};

Tables bearingTables()
{
    return {
        .style = {.array = u"Text_Bearing_Value", .labels = u"Label_Bearing_Tips", .align = Qt::AlignLeft,
                  .labelDrop = 30, .maxLength = 4},
        .rules = {.keyFilter = {}, .deleteSound = {}, .selectAll = FieldRules::SelectAll::Never, .zero = {}, .reset = {}},
        .fields = kFields,
        .labels = kLabels,
        .buttons = kButtons,
        .lines = kLines,
        .results = kResults,
    };
}

} // namespace

BearingPanel::BearingPanel(const PanelContext &context)
    : controls(context.surface, bearingTables(), context.voice), name(controls.fields.field(Name)),
      result(controls.built(kResult)), workOut(controls.built(kWorkOutButton))
{
}

// Only the button has a handler.
void BearingPanel::bind()
{
    QObject::connect(workOut, &QPushButton::clicked, [this] { WorkOutBearing(); });
}

void BearingPanel::WorkOutBearing()
{
    controls.show(人品计算::WorkOutBearing(name->text()));
}

} // namespace 人品计算
