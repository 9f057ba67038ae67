#pragma once
// Layout is given in twips (1/1440 inch); 15 twips make one pixel at 96 dpi.
// Qt scales pixels on high-dpi screens itself.
#include <QColor>
#include <QRect>

class QWidget;

namespace forms {

constexpr int kTwipsPerPixel = 15;

// Nearest pixel.
constexpr int px(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

struct TwipsRect {
    int left, top, width, height;
};

QRect toPixels(TwipsRect r);
void place(QWidget *w, TwipsRect r);

// Colours are written as &H00BBGGRR& values (blue in the high byte).
QColor bgr(unsigned value);

} // namespace forms
