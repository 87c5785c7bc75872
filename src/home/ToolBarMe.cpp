/*
 * Builds a farm tool bar from a table that pairs a child's name with a tip function. Both bars
 * share configBaseUI, which wires each clip's frames, hover tip and click; ToolBarFriend only
 * passes another symbol and table. A click travels from the clip's listener to the single
 * callback, with the button's name.
 */
#include "home/ToolBarMe.h"

#include "home/Farm.h"
#include "home/ToolBar1Lang.h"
#include "home/ToolBar2Lang.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "shell/tip/ITip.h"

namespace home {

namespace {

constexpr const char* kHidden = "touqu_btn";

}  // namespace

ToolBarMe::ToolBarMe(Pressed pressed, shell::ITip* tip)
    : ToolBarMe("ToolBar",
                {{"quanzheng_btn", &ToolBar1Lang::QuanZheng}, {"_Message", &ToolBar1Lang::Msg}},
                std::move(pressed), tip) {}

// The members are filled before the symbol is attached, because configBaseUI reads the table, the
// callback and the tip.
ToolBarMe::ToolBarMe(const char* symbol, std::vector<Button> buttons, Pressed pressed,
                     shell::ITip* tip)
    : m_buttons(std::move(buttons)), m_pressed(std::move(pressed)), m_tip(tip) {
  setSpriteInstance(symbol, Farm::ASSET);
}

// The listeners go first since they hold this bare pointer. The tip object is not owned and must
// outlive the bar, as it is called here.
ToolBarMe::~ToolBarMe() {
  m_listeners.clear();
  if (m_tip == nullptr) return;
  for (const auto& clip : m_tipped) m_tip->removeTarget(clip);
}

void ToolBarMe::configBaseUI() {
  if (const auto hidden = getChild(kHidden)) hidden->setVisible(false);
  for (const Button& button : m_buttons) {
    // A name without a movie clip behind it is skipped and gets neither tip nor listeners.
    const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(getChild(button.name));
    if (!clip) continue;
    clip->gotoAndStop(1);
    clip->setButtonMode(true);
    if (m_tip != nullptr) {
      m_tip->addTarget(clip, button.tip());
      m_tipped.push_back(clip);
    }
    const std::string name = button.name;
    const std::pair<const char*, int> looks[] = {{platform::MouseEvent::ROLL_OVER, 2},
                                                 {platform::MouseEvent::ROLL_OUT, 1}};
    for (const auto& [type, frame] : looks) {
      m_listeners.listen(*clip, type,
                         [clip, frame = frame](platform::Event&) { clip->gotoAndStop(frame); });
    }
    m_listeners.listen(*clip, platform::MouseEvent::CLICK, [this, clip, name](platform::Event&) {
      clip->gotoAndStop(2);
      // The local copy keeps the callable alive during the call; an empty one is skipped.
      if (const Pressed pressed = m_pressed) pressed(name);
    });
  }
}

ToolBarFriend::ToolBarFriend(Pressed pressed, shell::ITip* tip)
    : ToolBarMe("ToolBarOther",
                {{"quantou_btn", &ToolBar2Lang::QuanTou}, {"qingchu_btn", &ToolBar2Lang::Clear}},
                std::move(pressed), tip) {}

}  // namespace home
