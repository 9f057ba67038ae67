/*
 * Keeps a QListWidget as a log capped at a number of lines. add() puts each line at the top or the
 * bottom, following the order, and drops the item at the far end once the count passes the
 * capacity. allText() reads the lines back oldest first. A click, or Return, Enter or Space on the
 * current row, emits picked with that row.
 */
#include "Tape.h"

#include <QKeyEvent>
#include <algorithm>

namespace panekit {

Tape::Tape(const QString &name, const QString &accessibleName, int capacity, Order order, QWidget *parent)
    : QListWidget(parent), capacity_(capacity), order_(order)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit picked(row(item)); });
}

void Tape::keyPressEvent(QKeyEvent *e)
{
    // These keys pick only when a row is current; otherwise QListWidget gets the key for its usual
    // navigation.
    const bool picks = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (picks && currentRow() >= 0)
        emit picked(currentRow());
    else
        QListWidget::keyPressEvent(e);
}

void Tape::add(const QString &line)
{
    add(QStringList{line});
}

void Tape::add(const QStringList &lines)
{
    for (const QString &line : lines)
        insert(line);
    if (order_ == Order::NewestLast && !lines.isEmpty())
        scrollToBottom();
}

void Tape::insert(const QString &line)
{
    const bool newestFirst = order_ == Order::NewestFirst;
    auto *item = new QListWidgetItem(line);
    item->setToolTip(line); // a long result is cut short in the list
    insertItem(newestFirst ? 0 : count(), item);
    // With capacity 3 and NewestFirst, a fourth line goes in at row 0, and the item then at row 3,
    // the oldest, is deleted.
    if (count() > capacity_)
        delete takeItem(newestFirst ? count() - 1 : 0);
}

QString Tape::allText() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << item(i)->text();
    if (order_ == Order::NewestFirst)
        std::reverse(lines.begin(), lines.end());
    return lines.join(u'\n');
}

} // namespace panekit
