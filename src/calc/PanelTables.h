#pragma once
// The panel kit. A calculator panel is given as constant tables laid out like
// its design: fields with their captions and units, labels, lists, buttons,
// options, lines, the money panels' button trio and result views. The kit
// builds the widgets inside the panel, names each by its design name
// (objectName) and for assistive technology, hands back the widget built from
// each row, binds the trio and applies a calculation's Outcome to the fields.
#include "calc/Calculation.h"
#include "entry/NumericFields.h"
#include "forms/Controls.h"
#include "forms/DropDownList.h"
#include "forms/Twips.h"

#include <QHash>
#include <QMap>
#include <QRadioButton>
#include <QStringView>
#include <functional>
#include <span>

class QPlainTextEdit;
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

// The trio of the money panels; the body panel's 计算 too.
constexpr ButtonText kWorkOut{u"计算", u"确认无误后点击进行计算"};
constexpr ButtonText kReset{u"重置↑", u"重置所有用户输入数据"};
constexpr ButtonText kZero{u"归零↓", u"归零所有计算输出结果"};

struct ButtonRow {
    QStringView name;
    ButtonText text;
    forms::TwipsRect place;
};

// A money panel's 计算, 重置↑ and 归零↓: three buttons of one size in a row.
struct TrioRow {
    struct Button {
        QStringView name;
        int left;
    };
    Button workOut, reset, zero;
    int top;
};

constexpr int kTrioWidth = 1200, kTrioHeight = 375;

struct OptionRow {
    QStringView name;
    QStringView caption;
    QStringView toolTip;
    forms::TwipsRect place;
    bool checked = false;
};

constexpr int kNoField = -1;

// A read-only result of several lines. Its text can be walked and selected
// with the keyboard, so a screen reader can read it.
struct ResultRow {
    int index;              // what an Outcome writes to this index lands here; kNoField: nothing
    QStringView name;       // empty: element index of the panel's field array
    QStringView accessibleName;
    forms::TwipsRect place;
    Font font = Font::Plain; // Plain: the panel's font at 9 points
};

struct LineRow {
    QStringView name; // of the line array; the element's index follows
    int index;
    int x1, x2, y;
    unsigned color;
    forms::LineStyle style;
};

// Everything a panel gives the kit. Lists, buttons, options and result views
// are tables of named rows, so that the panel can ask for the widget built
// from each.
struct Tables {
    FieldStyle style;
    FieldRules rules;
    std::span<const FieldRow> fields;
    std::span<const LabelRow> labels = {};
    std::span<const ListRow *const> lists = {};
    std::span<const ButtonRow *const> buttons = {};
    std::span<const OptionRow *const> options = {};
    std::span<const LineRow> lines = {};
    const TrioRow *trio = nullptr;
    std::span<const ResultRow *const> results = {};
};

// The trio's buttons; none on a panel without a trio.
struct Trio {
    QPushButton *workOut = nullptr, *reset = nullptr, *zero = nullptr;
};

// The widgets the kit built from a panel's tables, and the glue between them
// and the panel's logic.
class Panel {
public:
    Panel(QWidget *surface, const Tables &tables, Voice &voice);

    QWidget *surface() const { return surface_; }
    FieldArray fields;

    forms::Label *label(int index) const { return labels_.value(index); }
    // The widget built from a row of the tables.
    forms::DropDownList *built(const ListRow &row) const;
    QPushButton *built(const ButtonRow &row) const;
    QRadioButton *built(const OptionRow &row) const;
    QPlainTextEdit *built(const ResultRow &row) const;
    const Trio &trio() const { return trio_; }

    // 计算 runs workOut; 重置↑ runs reset, or the field array's ResetInputs
    // where the panel has no reset of its own; 归零↓ runs the field array's
    // ZeroOutputs.
    void bindTrio(std::function<void()> workOut, std::function<void()> reset = {});

    // The field texts, for the logic.
    calc::Texts texts() const;
    // Writes the texts in order (to a field, or to the result view of that
    // index), then shows the message, if any.
    void show(const calc::Outcome &outcome);

private:
    forms::Label *addLabel(int index, QStringView text, forms::TwipsRect place, unsigned color,
                           Qt::Alignment align, Font font = Font::Plain, QStringView array = {});
    void addField(const FieldRow &row);
    void addList(const ListRow &row);
    void addOption(const OptionRow &row);
    void addButton(const ButtonRow &row);
    void addTrio(const TrioRow &row);
    void addResult(const ResultRow &row);
    QWidget *builtFrom(const void *row) const;

    QWidget *surface_;
    FieldStyle style_;
    QMap<int, forms::Label *> labels_;
    QHash<const void *, QWidget *> built_; // by the address of its row
    QMap<int, QPlainTextEdit *> results_;  // by the index written to them
    Trio trio_;
};

} // namespace panel
