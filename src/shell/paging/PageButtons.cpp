/*
 * Makes numbered page buttons whose text is their only record of the page. label writes the
 * 1-based number into the button, and the click listener from make reads it back through pageOf,
 * so a button can be relabelled without a new listener. A button without a `_PageText` field gets
 * no number and its clicks do nothing.
 */
#include "shell/paging/PageButtons.h"

#include <charconv>
#include <string>

#include "core/mvc/window/View.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace shell {

namespace {

platform::TextField* pageText(const platform::DisplayObject& button) {
  const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&button);
  if (container == nullptr) return nullptr;
  return dynamic_cast<platform::TextField*>(container->getChildByName("_PageText").get());
}

}  // namespace

PageButtons::Class PageButtons::defaultClass() {
  return [] { return core::View::getInstance().getAssetsObject("ToolBar", "BtnPage"); };
}

platform::DisplayObjectPtr PageButtons::make(const Class& buttonClass,
                                             std::function<void(int page)> onClick) {
  // buttonClass must hold a function: calling an empty std::function throws.
  auto button = buttonClass();
  if (!button) return nullptr;
  if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(button)) clip->gotoAndStop(1);
  if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(button)) {
    sprite->setMouseChildren(false);
    sprite->setButtonMode(true);
    sprite->setUseHandCursor(true);
  }
  // A shared pointer captured here would make the button own itself through its listener and never
  // be freed.
  platform::DisplayObject* self = button.get();  // the listener lives on the button itself
  button->addEventListener(platform::MouseEvent::CLICK,
                           [self, onClick = std::move(onClick)](platform::Event&) {
                             const int page = pageOf(*self);
                             if (page >= 0) onClick(page);
                           });
  return button;
}

void PageButtons::label(platform::DisplayObject& button, int page, bool current) {
  if (auto* clip = dynamic_cast<platform::MovieClip*>(&button)) clip->gotoAndStop(current ? 2 : 1);
  if (auto* text = pageText(button)) text->setText(std::to_string(page + 1));
}

int PageButtons::pageOf(const platform::DisplayObject& button) {
  const auto* text = pageText(button);
  if (text == nullptr) return -1;
  // from_chars works on pointers into this string, so it is kept in a local.
  const std::string shown = text->text();
  int number = 0;
  const auto read = std::from_chars(shown.data(), shown.data() + shown.size(), number);
  // "3" gives page 2. Empty text, a leading space or letter, a number too big for int and anything
  // below 1 give -1; characters after the digits are ignored, so "12/30" gives 11.
  if (read.ec != std::errc() || number < 1) return -1;
  return number - 1;
}

}  // namespace shell
