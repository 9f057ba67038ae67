#include "entry/NumericFields.h"

#include "entry/Voice.h"

#include <QRegularExpressionValidator>

namespace {

constexpr int kBackspace = 8;
constexpr int kPoint = 46;
constexpr int kDeleteKey = 46;
// What typing through the key filter can make: digits with at most one point.
// Text pasted, dropped or middle-clicked into a filtered field must keep the
// field so, or it is refused whole and the field stays as it was.
constexpr char kTypedNumber[] = "[0-9]*\\.?[0-9]*";

bool isDigit(int code)
{
    return code >= '0' && code <= '9';
}

// Selects the whole text, so the next typed character replaces it.
void SelectAllText(QLineEdit *field)
{
    field->setSelection(0, field->text().length());
}

} // namespace

QList<int> indexRange(int first, int last)
{
    QList<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes << i;
    return indexes;
}

FieldArray::FieldArray(FieldRules rules, Voice &voice) : rules_(std::move(rules)), voice_(voice) {}

void FieldArray::add(int index, forms::TextField *field)
{
    fields_.insert(index, field);
}

QString FieldArray::text(int index) const
{
    return fields_.value(index)->text();
}

void FieldArray::setText(int index, const QString &text)
{
    fields_.value(index)->setText(text);
}

void FieldArray::FilterNumericKey(int index, int &keyAscii)
{
    if (!rules_.keyFilter.contains(index))
        return;
    // The whole text counts, even when a selection would replace its point.
    const bool accepted = keyAscii == kBackspace || isDigit(keyAscii)
                          || (keyAscii == kPoint && !text(index).contains(QLatin1Char('.')));
    if (!accepted) {
        keyAscii = 0;
        return;
    }
    PlayKeySound(voice_, keyAscii);
}

void FieldArray::DeleteKeySound(int index, int keyCode, Qt::KeyboardModifiers)
{
    if (keyCode == kDeleteKey && rules_.deleteSound.contains(index))
        PlayActionSound(voice_, QStringLiteral("清除"));
}

void FieldArray::ZeroOutputs()
{
    // The map runs in increasing index order.
    for (auto [index, field] : fields_.asKeyValueRange())
        if (rules_.zero.contains(index))
            field->setText(QStringLiteral("0"));
    PlayActionSound(voice_, QStringLiteral("归零"));
}

void FieldArray::ResetInputs()
{
    for (const auto &[index, text] : rules_.reset)
        setText(index, text);
}

void bindFieldArray(FieldArray &array)
{
    const auto selectAll = array.rules().selectAll;
    const QRegularExpression typedNumber(QString::fromLatin1(kTypedNumber));
    for (int index : array.indexes()) {
        forms::TextField *field = array.field(index);
        if (array.rules().keyFilter.contains(index))
            field->setValidator(new QRegularExpressionValidator(typedNumber, field));
        field->onKeyPress = [&array, index](int &keyAscii) { array.FilterNumericKey(index, keyAscii); };
        field->onKeyDown = [&array, index](int keyCode, Qt::KeyboardModifiers shift) {
            array.DeleteKeySound(index, keyCode, shift);
        };
        const auto select = [field] { SelectAllText(field); };
        if (selectAll == FieldRules::SelectAll::OnFocus)
            field->onGotFocus = select;
        if (selectAll == FieldRules::SelectAll::OnClick)
            field->onClick = select;
    }
}
