/*
 * Converts twips rectangles to pixels, rounding each value separately, and BGR colour values to
 * QColor.
 */
#include "forms/Twips.h"

#include <QWidget>

namespace forms {

QRect toPixels(TwipsRect r)
{
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

void place(QWidget *w, TwipsRect r)
{
    w->setGeometry(toPixels(r));
}

QColor bgr(unsigned value)
{
    // 0x0000FF gives pure red.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace forms
