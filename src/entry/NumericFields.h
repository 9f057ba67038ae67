#pragma once
// The rules shared by the money panels' numeric field arrays: the key filter
// and key sounds, the Delete sound, select-all, Zero and Reset. Each panel
// describes its array with index sets; the rules go by index alone.
#include "forms/TextField.h"

#include <QList>
#include <QMap>
#include <QString>
#include <utility>

class Voice;

// Every index from first to last.
QList<int> indexRange(int first, int last);

struct FieldRules {
    enum class SelectAll { OnFocus, OnClick, Never };

    QList<int> keyFilter;   // typed keys filtered and spoken
    QList<int> deleteSound; // the Delete key says "清除"
    SelectAll selectAll = SelectAll::OnFocus;
    QList<int> zero;        // "归零↓" sets these to "0"
    QList<std::pair<int, QString>> reset; // "重置↑" restores these texts, in this order
};

class FieldArray {
public:
    FieldArray(FieldRules rules, Voice &voice);

    void add(int index, forms::TextField *field);
    forms::TextField *field(int index) const { return fields_.value(index); }
    QList<int> indexes() const { return fields_.keys(); }
    const FieldRules &rules() const { return rules_; }

    QString text(int index) const;
    void setText(int index, const QString &text);

    // KeyPress: refuses (sets keyAscii to 0) all but backspace, digits and a
    // first "."; speaks what it accepts.
    void FilterNumericKey(int index, int &keyAscii);
    // KeyDown: the Delete key (46) says "清除"; the key still deletes.
    void DeleteKeySound(int index, int keyCode, Qt::KeyboardModifiers shift);
    void ZeroOutputs();
    void ResetInputs();

private:
    FieldRules rules_;
    Voice &voice_;
    QMap<int, forms::TextField *> fields_;
};

// Binds every field's KeyPress and KeyDown to the array's rules, and
// SelectAllText to GotFocus or Click as the rules say. A field of the key
// filter set takes other text (pasted, dropped, middle-clicked) only when the
// result is digits with at most one point; text set by a procedure is not
// looked at.
void bindFieldArray(FieldArray &array);
