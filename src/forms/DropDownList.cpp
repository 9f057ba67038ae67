#include "forms/DropDownList.h"

namespace forms {

DropDownList::DropDownList(const QStringList &items, QWidget *parent) : QComboBox(parent)
{
    addItems(items);
    setCurrentIndex(-1);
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

} // namespace forms
