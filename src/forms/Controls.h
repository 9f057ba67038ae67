#pragma once
// The simple controls of the window: labels, command buttons and lines, each
// named after its design name so tests and tools can find it.
#include "forms/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace forms {

// "Text_Stock_Value(0)": the name of element index of a control array.
QString arrayName(const QString &array, int index);

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString &name, const QString &text, QWidget *parent);

    std::function<void(Qt::MouseButton)> onMouseDown;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// A transparent label at r with the given &H00BBGGRR& text colour.
Label *makeLabel(QWidget *parent, const QString &name, const QString &text, TwipsRect r,
                 unsigned color, Qt::Alignment align = Qt::AlignLeft);

// The colour, as &H00BBGGRR&, of the text a field holds.
void setTextColor(QWidget *field, unsigned color);

// A bold heading in the "宋体" family (a CJK font stands in where it is missing).
void setHeadingFont(QWidget *w, bool underline = false, int points = 9);

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QString &toolTip, TwipsRect r);

enum class LineStyle { Solid, Dotted };

// A horizontal line from x1 to x2 at y (twips) in the given colour.
QWidget *makeLine(QWidget *parent, const QString &name, int x1, int x2, int y, unsigned color,
                  LineStyle style = LineStyle::Solid);

} // namespace forms
