#pragma once
// A drop-down list (no typing) whose click runs both when the user picks an
// item, even the one already shown, and when code selects an item.
#include <QComboBox>
#include <functional>

namespace forms {

class DropDownList : public QComboBox {
    Q_OBJECT
public:
    // Starts with no item selected, as a freshly designed list does.
    DropDownList(const QStringList &items, QWidget *parent = nullptr);

    int listIndex() const { return currentIndex(); }
    // Selects an item from code and runs onClick, as the user's choice would.
    void setListIndex(int index);
    // Empties the list and adds items; none is selected, as after clearing a
    // list and adding its items one by one.
    void refill(const QStringList &items);

    std::function<void()> onClick;
};

} // namespace forms
