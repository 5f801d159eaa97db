#pragma once
// The bindings of each control kind (one file per family of kinds), and what they share.
#include <QPalette>
#include <memory>

#include "gui/bindings.h"

namespace q::gui {

// Sets a palette role to the control's colour, or back to the style's own when it has none.
void setRoleColour(QWidget& widget, QPalette::ColorRole role, ui::Colour colour);

// bindings_panels.cpp: the form and what is laid on a screen.
std::unique_ptr<Binding> makeFormBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makePanelBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makeLabelBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makePictureBinding(WindowView& view, ui::Window& window, const ui::Control& control);

// bindings_buttons.cpp: bar buttons and choices.
std::unique_ptr<Binding> makeBarButtonBinding(WindowView& view, ui::Window& window,
                                              const ui::Control& control);
std::unique_ptr<Binding> makeCheckBoxBinding(WindowView& view, ui::Window& window,
                                             const ui::Control& control);
std::unique_ptr<Binding> makeRadioButtonBinding(WindowView& view, ui::Window& window,
                                                const ui::Control& control);
std::unique_ptr<Binding> makeSpinBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makeTabBinding(WindowView& view, ui::Window& window, const ui::Control& control);

// bindings_lists.cpp: list views and trees.
std::unique_ptr<Binding> makeListViewBinding(WindowView& view, ui::Window& window,
                                             const ui::Control& control);
std::unique_ptr<Binding> makeTreeBinding(WindowView& view, ui::Window& window, const ui::Control& control);

// bindings_text.cpp: edits, combo boxes, memos and the message pane.
std::unique_ptr<Binding> makeEditBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makeComboBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makeMemoBinding(WindowView& view, ui::Window& window, const ui::Control& control);
std::unique_ptr<Binding> makeMessagePaneBinding(WindowView& view, ui::Window& window,
                                                const ui::Control& control);

// bindings_chart.cpp
std::unique_ptr<Binding> makeChartBinding(WindowView& view, ui::Window& window, const ui::Control& control);

// bindings_timer.cpp
std::unique_ptr<Binding> makeTimerBinding(WindowView& view, ui::Window& window, const ui::Control& control);

}  // namespace q::gui
