#pragma once
// A list of a pane's past calculations (a history, a tape), kept to a number
// of lines. A click on a line, or Enter or Space on the current one, reports
// its row.
#include <QListWidget>

namespace panekit {

class Tape : public QListWidget {
    Q_OBJECT
public:
    enum class Order { NewestFirst, NewestLast };

    Tape(const QString &name, const QString &accessibleName, int capacity, Order order, QWidget *parent);

    // Adds a line; past the capacity the oldest goes.
    void add(const QString &line);
    // Adds the lines in their order, as many add() would but scrolling once
    // (a long tape is shown at once).
    void add(const QStringList &lines);
    // Every line, oldest first, one per line of text.
    QString allText() const;

signals:
    void picked(int row);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void insert(const QString &line);

    int capacity_;
    Order order_;
};

} // namespace panekit
