/*
 * Draws the guardian at a given level beside the guardian one level up and reports clicks on the
 * level-up and close buttons through two callbacks. configBaseUI() finds the parts and has to run
 * before setCurrentLevel(), which looks up both records and passes each to drawPanel(). The window
 * decides nothing about levelling: its owner sets the callbacks, and clear() drops them together
 * with the listeners.
 */
#include "familywar/FamilyGuard.h"

#include <limits>
#include <string>

#include "core/utils/HtmlText.h"
#include "familywar/FamilyGuardType.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

// A panel's value fields by name, with the record's value each shows.
constexpr struct {
  // The name is both looked up in configBaseUI() and written in drawPanel(), so a new row here
  // needs a text field of that name in both panels of the symbol.
  const char* field;
  std::string FamilyGuardInfo::*value;
} kValues[] = {{"_level", &FamilyGuardInfo::level},
               {"_hp", &FamilyGuardInfo::hp},
               {"_attack", &FamilyGuardInfo::attack},
               {"_defense", &FamilyGuardInfo::defense}};

// Runs a copy: the callback may release this layout.
void run(const std::function<void()>& callback) {
  // The copy keeps the function object alive while it runs, even if clear() sets the member to
  // null meanwhile; an unset callback is skipped.
  if (const auto copy = callback) copy();
}

}  // namespace

FamilyGuard::FamilyGuard() { setSpriteInstance("FamilyGuard", ASSET); }

// m_listeners is declared before the callbacks and would be destroyed after them, so the click
// listener, which uses m_onLevelUp, is removed first.
FamilyGuard::~FamilyGuard() { m_listeners.clear(); }

void FamilyGuard::configBaseUI() {
  TitleWindow::configBaseUI();
  m_current = ui::requirePart<platform::DisplayObjectContainer>(*this, "_current");
  m_next = ui::requirePart<platform::DisplayObjectContainer>(*this, "_next");
  // Asks for every part once at creation, so a symbol lacking one shows up here and not at the
  // first drawing.
  for (const auto& panel : {m_current, m_next}) {
    ui::requirePart<platform::TextField>(*panel, "_name");
    for (const auto& value : kValues) ui::requirePart<platform::TextField>(*panel, value.field);
    ui::requirePart<platform::DisplayObjectContainer>(*panel, "_mc");
  }
  ui::requirePart<platform::TextField>(*this, "_expNeed");
  ui::requirePart<platform::TextField>(*this, "_levelNeed");
  m_listeners.listen(*ui::requirePart(*this, "_levelUp"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { run(m_onLevelUp); });
}

void FamilyGuard::onCloseHandler(platform::Event& event) {
  // The base class handles the event first, because the callback may drop this layout and no
  // member may be used after it.
  TitleWindow::onCloseHandler(event);
  run(m_onClose);
}

void FamilyGuard::setCurrentLevel(int level) {
  m_level = level;
  const FamilyGuardInfo* current = FamilyGuardType::getFamilyGuardByLevel(level);
  // The largest int has no level after it; adding 1 would overflow, so it counts as having no next
  // guardian. At level 4 the panels show the rows of levels 4 and 5.
  const FamilyGuardInfo* next = level < std::numeric_limits<int>::max()
                                    ? FamilyGuardType::getFamilyGuardByLevel(level + 1)
                                    : nullptr;
  // At the last configured level the next panel is hidden and not drawn, so it keeps its earlier
  // texts unseen.
  m_next->setVisible(next != nullptr);
  drawPanel(*m_current, current, false);
  if (next) drawPanel(*m_next, next, true);
  // The needs come from the current level's row, not the next one's: raising a level 4 guardian
  // takes the values in row 4. Without a current row both texts are emptied.
  ui::requirePart<platform::TextField>(*this, "_expNeed")->setText(current ? current->expNeed : "");
  ui::requirePart<platform::TextField>(*this, "_levelNeed")
      ->setText(current ? current->familyLevelNeed : "");
}

void FamilyGuard::drawPanel(platform::DisplayObjectContainer& panel, const FamilyGuardInfo* guard,
                            bool green) {
  // An empty record stands in for a missing one, so the same path blanks the values and, through
  // its empty sign, removes the picture.
  const FamilyGuardInfo empty;
  const FamilyGuardInfo& shown = guard ? *guard : empty;
  ui::requirePart<platform::TextField>(panel, "_name")->setText("");
  for (const auto& value : kValues) {
    const auto field = ui::requirePart<platform::TextField>(panel, value.field);
    const std::string& text = shown.*value.value;
    if (green) {
      // HTML text is parsed as markup, so the value is escaped first; a "<" in the configuration
      // would otherwise start a tag. The plain branch needs no escaping.
      field->setHtmlText(core::HtmlText::green(platform::escapeHtml(text)));
    } else {
      field->setText(text);
    }
  }
  const std::string url = shown.pictureUrl();
  ui::holdPicture(*ui::requirePart<platform::DisplayObjectContainer>(panel, "_mc"),
                  url.empty() ? nullptr : ui::Image::create(url));
}

void FamilyGuard::clear() {
  m_listeners.clear();
  m_onLevelUp = nullptr;
  m_onClose = nullptr;
  baseClear();
}

}  // namespace familywar
