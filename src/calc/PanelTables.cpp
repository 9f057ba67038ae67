/*
 * Builds a calculator panel's widgets from its constant tables and keeps the links back to them.
 * The constructor walks the tables once. Fields go into the FieldArray, labels of the panel's own
 * array into labels_, and result views with an index into results_. Every list, option, button and
 * result view goes into built_ under its row's address, which is how built() finds it later.
 * texts() gathers the field texts for calc's Run, and show() writes its Outcome back.
 */
#include "calc/PanelTables.h"

#include "forms/MessageBox.h"
#include "forms/TextField.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPlainTextEdit>

namespace panel {

namespace {

constexpr int kUnitGap = 30; // a unit starts this far right of its field

// "股票买入价格：" names its control "股票买入价格".
QString accessibleNameOf(QStringView caption)
{
    return caption.endsWith(u'：') ? caption.chopped(1).toString() : caption.toString();
}

// Twips as wide as the text in the widget's font, so a label sized to its
// text shows all of it.
int textWidth(const QWidget *w, QStringView text)
{
    // Two pixels of slack are added before converting to twips, so a 100-pixel advance counts as
    // 102 pixels.
    return (QFontMetrics(w->font()).horizontalAdvance(text.toString()) + 2) * forms::kTwipsPerPixel;
}

// Plain leaves the widget's font as it is. Heading and Large both go through setHeadingFont, with
// Large passing false and 12.
void setFont(QWidget *w, Font font)
{
    if (font == Font::Heading)
        forms::setHeadingFont(w);
    if (font == Font::Large)
        forms::setHeadingFont(w, false, 12);
}

// Qt 6.4 on Linux gives assistive technology a list's current item as its
// name, and screen readers name the list by the label linked to it. A list
// without a caption of its own gets an unseen label that carries its name;
// assistive technology sees that as no label of the panel (no label's role).
class ListName : public QLabel {
public:
    ListName(QWidget *list, const QString &name) : QLabel(list->parentWidget())
    {
        QAccessible::installFactory(interfaceOf); // once: a second install is ignored
        setAccessibleName(name);
        setBuddy(list);
        hide();
    }

private:
    // Every object asked about passes here, also the web engine's, which is
    // built without type information: only a QLabel may be cast.
    static QAccessibleInterface *interfaceOf(const QString &className, QObject *object)
    {
        if (className != QLatin1String("QLabel"))
            return nullptr;
        auto *name = dynamic_cast<ListName *>(object);
        // Any other QLabel gets nullptr, so Qt's own label interface still serves it. Only a
        // ListName gets a plain widget interface, which has no label's role.
        return name ? new QAccessibleWidget(name) : nullptr;
    }
};

} // namespace

Panel::Panel(QWidget *surface, const Tables &tables, Voice &voice)
    : fields(tables.rules, voice), surface_(surface), style_(tables.style)
{
    // Creation order is also Qt's default stacking and focus order among siblings: later widgets
    // sit on top and come later in the tab chain.
    for (const LineRow &row : tables.lines)
        forms::makeLine(surface_, forms::arrayName(row.name.toString(), row.index), row.x1, row.x2, row.y,
                        row.color, row.style);
    for (const LabelRow &row : tables.labels)
        addLabel(row.index, row.text, row.place, row.color, row.align, row.font, row.array);
    for (const ListRow *row : tables.lists)
        addList(*row);
    for (const FieldRow &row : tables.fields)
        addField(row);
    for (const OptionRow *row : tables.options)
        addOption(*row);
    for (const ButtonRow *row : tables.buttons)
        addButton(*row);
    if (tables.trio)
        addTrio(*tables.trio);
    for (const ResultRow *row : tables.results)
        addResult(*row);
}

// Every row a panel asks about is in its own tables: a row left out of them
// is a mistake in the panel's code, found the first time it is built.
QWidget *Panel::builtFrom(const void *row) const
{
    // Lookup is by address, so the row passed in must be the very object in the tables, not a
    // copy. A copy is not found and ends the program.
    QWidget *w = built_.value(row);
    if (!w)
        qFatal("A panel asked for a control that is not in its tables");
    return w;
}

forms::DropDownList *Panel::built(const ListRow &row) const
{
    return static_cast<forms::DropDownList *>(builtFrom(&row));
}

QPushButton *Panel::built(const ButtonRow &row) const
{
    return static_cast<QPushButton *>(builtFrom(&row));
}

QRadioButton *Panel::built(const OptionRow &row) const
{
    return static_cast<QRadioButton *>(builtFrom(&row));
}

QPlainTextEdit *Panel::built(const ResultRow &row) const
{
    return static_cast<QPlainTextEdit *>(builtFrom(&row));
}

void Panel::bindTrio(std::function<void()> workOut, std::function<void()> reset)
{
    // Expects tables with a trio, since it connects trio_'s buttons. The handlers capture this, so
    // the Panel must outlive those buttons.
    if (!reset)
        reset = [this] { fields.ResetInputs(); };
    QObject::connect(trio_.workOut, &QPushButton::clicked, std::move(workOut));
    QObject::connect(trio_.reset, &QPushButton::clicked, std::move(reset));
    QObject::connect(trio_.zero, &QPushButton::clicked, [this] { fields.ZeroOutputs(); });
}

calc::Texts Panel::texts() const
{
    calc::Texts texts;
    // Only the field array's texts are gathered; result views are written by show() but never read
    // back.
    for (int index : fields.indexes())
        texts.insert(index, fields.text(index));
    return texts;
}

void Panel::show(const calc::Outcome &outcome)
{
    for (const auto &[index, text] : outcome.writes) {
        // An index that has a result view goes to that view, even if a field shares the index. Any
        // other index goes to the field array.
        if (QPlainTextEdit *result = results_.value(index))
            result->setPlainText(text);
        else
            fields.setText(index, text);
    }
    // The message comes after every write, so the fields already show the results when it appears.
    if (!outcome.message.isEmpty())
        forms::MsgBox(surface_, outcome.message);
}

forms::Label *Panel::addLabel(int index, QStringView text, forms::TwipsRect place, unsigned color,
                              Qt::Alignment align, Font font, QStringView array)
{
    const bool own = array.isEmpty();
    auto *label = forms::makeLabel(surface_, forms::arrayName((own ? style_.labels : array).toString(), index),
                                   text.toString(), place, color, align);
    // The font is set before textWidth measures the text, so a heading is as wide as its bold
    // text.
    setFont(label, font);
    if (place.height == 0)
        place.height = style_.labelHeight;
    if (place.width == 0)
        place.width = textWidth(label, text);
    forms::place(label, place);
    if (own)
        labels_.insert(index, label);
    return label;
}

void Panel::addField(const FieldRow &row)
{
    const int width = row.width ? row.width : style_.width;
    auto *field = new forms::TextField(surface_);
    field->setObjectName(forms::arrayName(style_.array.toString(), row.index));
    forms::place(field, {row.left, row.top, width, style_.height});
    field->setAlignment(style_.align);
    forms::setTextColor(field, row.textColor);
    field->setToolTip(row.toolTip.toString());
    field->setText(row.designText.toString());
    field->setLocked(row.entry == Entry::Locked);
    if (style_.maxLength > 0)
        field->setMaxLength(style_.maxLength);
    // The accessible name comes from the caption when there is one, else from the tool tip; either
    // loses a trailing "：".
    field->setAccessibleName(accessibleNameOf(row.caption.index != kNoLabel ? row.caption.text : row.toolTip));
    fields.add(row.index, field);

    const unsigned color = row.required ? kRed : kLabelColor;
    // Captions and units level with the field stand labelDrop lower: a field at top 1200 with the
    // default 45 puts them at 1245.
    const int labelTop = row.top + style_.labelDrop;
    if (row.caption.index != kNoLabel) {
        const Caption &c = row.caption;
        addLabel(c.index, c.text,
                 {c.left, c.top == kBesideField ? labelTop : c.top, c.width ? c.width : style_.captionWidth,
                  style_.labelHeight},
                 color, Qt::AlignRight);
    }
    if (row.unit.index != kNoLabel) {
        const Caption &u = row.unit;
        // With no left given, a unit starts kUnitGap right of the field's end: left 2000 and the
        // default width 1905 give 3935.
        addLabel(u.index, u.text,
                 {u.left ? u.left : row.left + width + kUnitGap, u.top == kBesideField ? labelTop : u.top,
                  u.width ? u.width : style_.unitWidth, style_.labelHeight},
                 color, Qt::AlignLeft);
    }
}

void Panel::addList(const ListRow &row)
{
    QStringList items;
    for (QStringView item : row.items)
        items << item.toString();
    auto *list = new forms::DropDownList(items, surface_);
    list->setObjectName(row.name.toString());
    list->setToolTip(row.toolTip.toString());
    list->setAccessibleName(row.accessibleName.isEmpty() ? accessibleNameOf(row.caption.text)
                                                         : row.accessibleName.toString());
    forms::place(list, row.place);
    built_.insert(&row, list);
    // Without a caption, an unseen ListName is made only when the row gives an accessible name.
    if (row.caption.index == kNoLabel) {
        if (!row.accessibleName.isEmpty())
            new ListName(list, row.accessibleName.toString());
        return;
    }
    const Caption &c = row.caption;
    // The caption label becomes the list's buddy, so screen readers name the list by it.
    addLabel(c.index, c.text,
             {c.left, c.top, c.width ? c.width : style_.captionWidth, style_.labelHeight}, kLabelColor,
             Qt::AlignRight)
        ->setBuddy(list);
}

void Panel::addOption(const OptionRow &row)
{
    auto *option = new QRadioButton(row.caption.toString(), surface_);
    option->setObjectName(row.name.toString());
    option->setToolTip(row.toolTip.toString());
    option->setChecked(row.checked);
    forms::place(option, row.place);
    built_.insert(&row, option);
}

void Panel::addButton(const ButtonRow &row)
{
    built_.insert(&row, forms::makeButton(surface_, row.name.toString(), row.text.caption.toString(),
                                          row.text.toolTip.toString(), row.place));
}

void Panel::addTrio(const TrioRow &row)
{
    const auto add = [this, &row](const TrioRow::Button &button, const ButtonText &text) {
        return forms::makeButton(surface_, button.name.toString(), text.caption.toString(), text.toolTip.toString(),
                                 {button.left, row.top, kTrioWidth, kTrioHeight});
    };
    trio_ = {add(row.workOut, kWorkOut), add(row.reset, kReset), add(row.zero, kZero)};
}

void Panel::addResult(const ResultRow &row)
{
    auto *view = new QPlainTextEdit(surface_);
    // With no name of its own, a result view is named as the element of the field array at its
    // index.
    view->setObjectName(row.name.isEmpty() ? forms::arrayName(style_.array.toString(), row.index)
                                           : row.name.toString());
    view->setAccessibleName(row.accessibleName.toString());
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A Plain view gets 9 points set explicitly instead of keeping its inherited font, unlike a
    // Plain label.
    if (row.font == Font::Plain) {
        // In points, as its text's attributes are told to assistive technology.
        QFont font = view->font();
        font.setPointSize(9);
        view->setFont(font);
    } else {
        setFont(view, row.font);
    }
    forms::place(view, row.place);
    built_.insert(&row, view);
    // A view with kNoField is never in results_, so show() never writes to it.
    if (row.index != kNoField)
        results_.insert(row.index, view);
}

} // namespace panel
