/*
 * Binds each of the kit's eight control types to its class name in the given application domain,
 * in a single pass.
 */
#include "ui/KitClasses.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/DialogBox.h"
#include "ui/HSlider.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/RadioButton.h"
#include "ui/Symbol.h"

namespace ui {

// Movies place controls by these strings, so renaming a C++ class must leave them alone; a new
// control needs a line here.
void KitClasses::registerAll(platform::ApplicationDomain& domain) {
  CustomComponent::registerClass<Label>(domain, "Label");
  CustomComponent::registerClass<Button>(domain, "Button");
  CustomComponent::registerClass<Symbol>(domain, "Symbol");
  CustomComponent::registerClass<DialogBox>(domain, "DialogBox");
  CustomComponent::registerClass<CheckBox>(domain, "CheckBox");
  CustomComponent::registerClass<HSlider>(domain, "HSlider");
  CustomComponent::registerClass<RadioButton>(domain, "RadioButton");
  CustomComponent::registerClass<ProgressBar>(domain, "ProgressBar");
}

}  // namespace ui
