#include "calc/health/BodyPanel.h"

#include "forms/MessageBox.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

namespace 身体质量指数计算 {

namespace {

using namespace panel;
using forms::LineStyle;

// Text_Body_Value: single-line, right-aligned, empty at start.
constexpr FieldRow kFields[] = {
    // index, caption (label, text, left, width), unit (label, text, left, width, top), tool tip, design text, kind, colour, place
    {Age,    {2, u"年龄：", 4530, 1230}, {3, u"岁", 0, 0, 630},      u"年龄有效范围在18岁至65岁之间",      u"", Entry::Input, kBlack, 5745, 570},
    {Height, {4, u"身高：", 405},        {5, u"公分", 3810, 0, 1050}, u"身高有效范围在100公分至250公分之间", u"", Entry::Input, kBlack, 1890, 990},
    {Weight, {6, u"体重：", 4260},       {7, u"公斤", 7665, 0, 1050}, u"",                                 u"", Entry::Input, kBlack, 5745, 990},
};

constexpr LabelRow kLabels[] = {
    {0, u"计算公式 - 身体质量指数计算", {180, 120, 0, 0}, Font::Heading},
    {1, u"性别：", {405, 615, 1500, 0}, Font::Plain, kLabelColor, Qt::AlignRight},
    {8, u"计算结果", {180, 2190, 0, 0}, Font::Heading},
    {9, u"说明：此页应用仅供参考", {5835, 6870, 0, 0}, Font::Plain, kGrey},
};

// The sex is shown and reset but takes no part in the computation.
constexpr OptionRow kMale{u"Option_Body_性别(0)", u"男", u"请选择您的性别", {1920, 600, 975, 255}, true};
constexpr OptionRow kFemale{u"Option_Body_性别(1)", u"女", u"", {2910, 600, 915, 255}};
constexpr const OptionRow *kOptions[] = {&kMale, &kFemale};

constexpr ButtonText kStartAgain{u"重新计算", u"重置所有用户输入数据"};

constexpr ButtonRow kWorkOutButton{u"Command_Body_WorkOut", kWorkOut, {5130, 1470, 1200, 375}};
constexpr ButtonRow kResetButton{u"Command_Body_Reset", kStartAgain, {6435, 1470, 1200, 375}};
constexpr const ButtonRow *kButtons[] = {&kWorkOutButton, &kResetButton};

// Line_Car_Split2(1) belongs to the car panel's line array but stands here.
constexpr LineRow kLines[] = {
    {u"Line_Body_Split1", 0, 0, 8310, 390, kBlack, LineStyle::Dotted},
    {u"Line_Car_Split2", 1, 30, 8730, 2025, kLineColor, LineStyle::Solid},
};

constexpr ResultRow kReport{kNoField, u"RichTextBox_Body_计算结果", u"计算结果", {480, 2640, 7335, 4035}};
constexpr const ResultRow *kResults[] = {&kReport};

Tables bodyTables()
{
    return {
        .style = {.array = u"Text_Body_Value", .labels = u"Label_Body_Tips"},
        .rules = bodyFieldRules(),
        .fields = kFields,
        .labels = kLabels,
        .buttons = kButtons,
        .options = kOptions,
        .lines = kLines,
        .results = kResults,
    };
}

// The report counts a line break (CR LF) as two characters, the view as one.
int viewPosition(const QString &report, qsizetype position)
{
    return int(position - report.left(position).count(u"\r\n"));
}

// Emphasis on or off from start to end of the view. A line break inside gets
// it through its line's own character format: that is the format Qt gives
// assistive technology for the break at the end of a line (Qt then fails to
// lay the first line out again unless told).
void setBold(QPlainTextEdit *view, int start, int end, bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QTextCursor cursor(view->document());
    for (QTextBlock line = view->document()->findBlock(start); line.isValid() && line.position() < end;
         line = line.next()) {
        const int lineBreak = line.position() + line.length() - 1;
        cursor.setPosition(std::max(start, line.position()));
        cursor.setPosition(std::min(end, lineBreak), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
        if (lineBreak < end) {
            cursor.mergeBlockCharFormat(format);
            view->document()->markContentsDirty(line.position(), line.length());
        }
    }
}

} // namespace

FieldRules bodyFieldRules()
{
    return {
        .keyFilter = {},
        .deleteSound = {},
        .selectAll = FieldRules::SelectAll::Never,
        .zero = {},
        .reset = {{Age, QString()}, {Height, QString()}, {Weight, QString()}},
    };
}

BodyPanel::BodyPanel(const PanelContext &context)
    : controls(context.surface, bodyTables(), context.voice), male(controls.built(kMale)),
      female(controls.built(kFemale)), report(controls.built(kReport)), workOut(controls.built(kWorkOutButton)),
      reset(controls.built(kResetButton))
{
}

// Only the two buttons have handlers: the fields take any typing silently.
void BodyPanel::bind()
{
    QObject::connect(workOut, &QPushButton::clicked, [this] { WorkOutBody(); });
    QObject::connect(reset, &QPushButton::clicked, [this] { ResetInputs(); });
}

void BodyPanel::WorkOutBody()
{
    const BodyOutcome outcome = 身体质量指数计算::WorkOutBody(controls.texts());
    if (const auto *message = std::get_if<QString>(&outcome))
        return forms::MsgBox(controls.surface(), *message);
    showReport(std::get<Report>(outcome));
}

// The whole report plain, then its two passages bold, then the caret at the
// start with nothing selected.
void BodyPanel::showReport(const Report &shown)
{
    report->setPlainText(shown.text);
    setBold(report, 0, int(report->toPlainText().size()), false);
    for (const Span &span : shown.bold)
        setBold(report, viewPosition(shown.text, span.start), viewPosition(shown.text, span.start + span.length),
                true);
    report->moveCursor(QTextCursor::Start);
}

void BodyPanel::ResetInputs()
{
    male->setChecked(true);
    fields.ResetInputs();
    report->clear();
}

} // namespace 身体质量指数计算
