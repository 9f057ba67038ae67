#pragma once
// What the window knows of a calculator panel: how to make it inside its
// panel widget, its event table and its load step.
#include <memory>

class QWidget;
class Voice;

// What a panel is made with.
struct PanelContext {
    QWidget *surface; // the panel widget the window placed (Picture_Stock, ...)
    Voice &voice;
};

class CalculatorPanel {
public:
    virtual ~CalculatorPanel() = default;

    // Connects the panel's controls to its procedures. The window calls it
    // once; a panel's widget test calls it too, so both run one wiring.
    virtual void bind() = 0;
    // The window's load step (InitStockPanel, ...); most panels have one.
    virtual void load() {}
};

template <typename P>
std::unique_ptr<CalculatorPanel> makePanel(const PanelContext &context)
{
    return std::make_unique<P>(context);
}
