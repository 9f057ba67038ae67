#include "DisplayLine.h"

#include <QFontMetrics>
#include <algorithm>

namespace panekit {

namespace {

// What a line edit keeps free on either side of its text.
constexpr int kSideRoom = 8;

} // namespace

DisplayLine::DisplayLine(const QString &name, const QString &accessibleName, int largestPixels,
                         int smallestPixels, QWidget *parent)
    : QLineEdit(parent), largest_(largestPixels), smallest_(smallestPixels)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setReadOnly(true);
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::ClickFocus);
    QFont f = font();
    f.setPixelSize(largest_);
    setFont(f);
}

void DisplayLine::showText(const QString &text)
{
    if (text == this->text())
        return;
    setText(text);
    fit();
}

void DisplayLine::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    fit();
}

// The largest size at which the text fits: the width at the largest size
// scales down about in proportion, then a step or two finds the size. Past
// the smallest the field scrolls to the text's end.
void DisplayLine::fit()
{
    const int room = contentsRect().width() - kSideRoom;
    QFont f = font();
    f.setPixelSize(largest_);
    const int width = QFontMetrics(f).horizontalAdvance(text());
    int pixels = width <= room ? largest_ : std::max(smallest_, largest_ * room / std::max(width, 1));
    for (; pixels > smallest_; --pixels) {
        f.setPixelSize(pixels);
        if (QFontMetrics(f).horizontalAdvance(text()) <= room)
            break;
    }
    f.setPixelSize(pixels);
    if (f != font())
        setFont(f);
    setCursorPosition(int(text().size()));
}

} // namespace panekit
