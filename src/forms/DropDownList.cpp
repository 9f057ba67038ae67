#include "forms/DropDownList.h"

namespace forms {

DropDownList::DropDownList(const QStringList &items, QWidget *parent) : QComboBox(parent)
{
    refill(items);
    connect(this, &QComboBox::activated, this, [this] {
        if (onClick)
            onClick();
    });
}

void DropDownList::setListIndex(int index)
{
    setCurrentIndex(index);
    if (onClick)
        onClick();
}

void DropDownList::refill(const QStringList &items)
{
    clear();
    addItems(items);
    // Items added to an empty list select the first one.
    setCurrentIndex(-1);
}

} // namespace forms
