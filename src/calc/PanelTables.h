#pragma once
// The panel kit. A calculator panel is given as constant tables laid out like
// its design: fields with their captions and units, labels, lists, buttons,
// options and lines. The kit builds the widgets inside the panel, names each
// by its design name (objectName) and for assistive technology, and applies a
// calculation's Outcome to the fields.
#include "calc/Calculation.h"
#include "entry/NumericFields.h"
#include "forms/Controls.h"
#include "forms/DropDownList.h"
#include "forms/Twips.h"

#include <QMap>
#include <QRadioButton>
#include <QStringView>
#include <span>

class Voice;

namespace panel {

// Colours, as &H00BBGGRR& values.
constexpr unsigned kBlack = 0x00000000;
constexpr unsigned kGrey = 0x00808080;
constexpr unsigned kRed = 0x000000FF;          // captions and units of required inputs
constexpr unsigned kLabelColor = 0x00D26C06;   // every other label
constexpr unsigned kLineColor = 0x00E3B849;    // the solid line above the results

constexpr int kNoLabel = -1;
constexpr int kBesideField = -1;

// A label beside a field or list: its index in the panel's label array, its
// text and where it stands. A caption ending in "：" names its control for
// assistive technology.
struct Caption {
    int index = kNoLabel;
    QStringView text;
    int left = 0;           // for a unit, 0: just right of its field
    int width = 0;          // 0: as wide as its text (a unit), or the panel's caption width
    int top = kBesideField; // kBesideField: level with its field
};

enum class Entry { Input, Locked };

// One element of the panel's field array.
struct FieldRow {
    int index;
    Caption caption;
    Caption unit;
    QStringView toolTip;
    QStringView designText;
    Entry entry;
    unsigned textColor;
    int left, top;
    int width = 0;         // 0: the panel's field width
    bool required = false; // its caption and unit in red
};

// How a panel draws its fields and the labels beside them.
struct FieldStyle {
    QStringView array;       // "Text_Stock_Value"
    QStringView labels;      // the label array, "Label_Stock_Tips"
    int width = 1905, height = 270;
    Qt::Alignment align = Qt::AlignRight;
    int labelDrop = 45;      // a caption's or unit's top below its field's top
    int labelHeight = 180;
    int captionWidth = 1500; // when a caption gives none
    int unitWidth = 0;       // 0: as wide as its text
    int maxLength = 0;       // characters a field takes; 0: any number
};

enum class Font { Plain, Heading, Large }; // 宋体 9 point; 9 point bold; 12 point bold

// A label of the panel's label array that stands on its own: a heading, a note.
struct LabelRow {
    int index;
    QStringView text;
    forms::TwipsRect place; // width 0: as wide as its text; height 0: the style's label height
    Font font = Font::Plain;
    unsigned color = kLabelColor;
    Qt::Alignment align = Qt::AlignLeft;
    // An element of another panel's label array that stands on this one
    // ("Label_Stock_Tips"); label(index) does not find it. Empty: the panel's own.
    QStringView array = {};
};

struct ListRow {
    QStringView name;
    Caption caption;              // its top is given: lists are taller than labels
    QStringView toolTip;
    std::span<const QStringView> items;
    forms::TwipsRect place;
    // Its name when it has no caption of its own; an unseen label linked to
    // it carries the name to screen readers.
    QStringView accessibleName = {};
};

// A button's caption and tool tip.
struct ButtonText {
    QStringView caption;
    QStringView toolTip;
};

// The trio of the money panels, and the body panel's two.
constexpr ButtonText kWorkOut{u"计算", u"确认无误后点击进行计算"};
constexpr ButtonText kReset{u"重置↑", u"重置所有用户输入数据"};
constexpr ButtonText kZero{u"归零↓", u"归零所有计算输出结果"};

struct ButtonRow {
    QStringView name;
    ButtonText text;
    forms::TwipsRect place;
};

struct OptionRow {
    QStringView name;
    QStringView caption;
    QStringView toolTip;
    forms::TwipsRect place;
    bool checked = false;
};

struct LineRow {
    QStringView name; // of the line array; the element's index follows
    int index;
    int x1, x2, y;
    unsigned color;
    forms::LineStyle style;
};

// Everything a panel gives the kit.
struct Tables {
    FieldStyle style;
    FieldRules rules;
    std::span<const FieldRow> fields;
    std::span<const LabelRow> labels = {};
    std::span<const ListRow> lists = {};
    std::span<const ButtonRow> buttons = {};
    std::span<const OptionRow> options = {};
    std::span<const LineRow> lines = {};
};

// The widgets the kit built from a panel's tables, found by design name or
// index, and the glue between them and the panel's logic.
class Panel {
public:
    Panel(QWidget *surface, const Tables &tables, Voice &voice);

    QWidget *surface() const { return surface_; }
    FieldArray fields;

    forms::Label *label(int index) const { return labels_.value(index); }
    forms::DropDownList *list(QStringView name) const;
    QPushButton *button(QStringView name) const;
    QRadioButton *option(QStringView name) const;

    // The field texts, for the logic.
    calc::Texts texts() const;
    // Writes the texts in order, then shows the message, if any.
    void show(const calc::Outcome &outcome);

private:
    forms::Label *addLabel(int index, QStringView text, forms::TwipsRect place, unsigned color,
                           Qt::Alignment align, Font font = Font::Plain, QStringView array = {});
    void addField(const FieldRow &row);
    void addList(const ListRow &row);
    void addOption(const OptionRow &row);

    QWidget *surface_;
    FieldStyle style_;
    QMap<int, forms::Label *> labels_;
    QMap<QString, QWidget *> named_;
};

} // namespace panel
