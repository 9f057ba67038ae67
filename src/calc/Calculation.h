#pragma once
// What one press of a panel's compute button does: the field texts it writes,
// in order, and at most one message. A panel's logic is a plain function from
// its field texts (and list indexes, or a given time) to an Outcome; the panel
// kit applies that to the widgets.
#include "calc/CheckedMath.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

namespace calc {

using checked::Num;

// A panel's field texts by index.
using Texts = QMap<int, QString>;

struct Outcome {
    QList<std::pair<int, QString>> writes; // in the order written
    QString message;                       // empty, or shown after the writes
};

// Shown when a result leaves the double range.
QString tooLargeMessage();

// One press: the texts as its steps leave them, so a later step reads back
// what an earlier one wrote.
class Run {
public:
    explicit Run(Texts texts) : texts_(std::move(texts)) {}

    QString text(int field) const { return texts_.value(field); }
    // The leading number of the text ("12.5元" reads 12.5, "" reads 0); one
    // beyond the double range throws Overflow.
    Num read(int field) const;
    // The whole text as one number; a text that fails the numeric test reads
    // as its leading number.
    Num number(int field) const;
    // Every field's text passes the numeric test, checked in the order given;
    // a number beyond the double range throws Overflow, as reading one does.
    bool numeric(std::initializer_list<int> fields) const;
    // This press has written every one of the fields.
    bool wrote(std::initializer_list<int> fields) const;

    void write(int field, Num value); // as number text
    void writeText(int field, const QString &text);
    // Ends the press with a message; what was written stays.
    void say(const QString &message) { outcome_.message = message; }
    // Ends the press with a message and takes back what it wrote.
    void refuse(const QString &message) { outcome_ = {{}, message}; }

    const Outcome &outcome() const { return outcome_; }

private:
    Texts texts_;
    Outcome outcome_;
};

// The error trap around a press's steps.
struct Trap {
    QString divisionByZero;  // the message for a division by zero; empty: none
    bool keepWrites = true;  // texts written before an error stay
};

// One press over the texts: runs steps; an arithmetic error ends them: an
// overflow with tooLargeMessage(), a division by zero with the trap's own
// message.
Outcome trapped(const Texts &texts, const std::function<void(Run &)> &steps, const Trap &trap);

} // namespace calc
