/*
 * Opens the gift-code popup, sends the typed code and reacts to the result. show registers for
 * answers and loads the asset when needed, open builds the layout, and accept sends the code. The
 * answer comes back through HandleKeyBack, which reads it from the NPC model.
 */
#include "town/npc/KeysView.h"

#include <map>

#include "character/PlayerController.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"
#include "town/npc/Keys.h"
#include "town/npc/KeysViewLang.h"

namespace town {

KeysView::KeysView() = default;
KeysView::~KeysView() = default;

void KeysView::show() {
  if (inStage()) return;
  // Registered once and kept across closings; registering on each opening would handle one answer
  // several times.
  if (!m_keyBack) {
    m_keyBack = core::DataListener(
        platform::whileAlive(this, [](KeysView& self) { self.HandleKeyBack(); }));
    _data->patch(Mod_Npc::Keys, m_keyBack);
  }
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, KeysViewLang::LoadAssets());
  }
}

// Two show calls during one load can both end here, so the layout and the stage are each tested
// before anything is made or added.
void KeysView::open() {
  if (!m_keys) {
    m_keys = core::Layout::getInstance().createLayoutObject<Keys>();
    m_keys->setOnClose([this] { close(); });
    m_keys->setOnAccept([this] { accept(); });
  }
  if (!inStage()) _popupLayer->addView(self(), m_keys->content());
}

void KeysView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void KeysView::clear() {
  // Dropped from the registry too, so the next open does not get the old layout back; m_keys still
  // holds it for the cleanup below.
  core::Layout::getInstance().delLayoutObject<Keys>();
  if (m_keys) {
    m_keys->clear();
    m_keys.reset();
  }
}

void KeysView::accept() {
  const std::string code = m_keys ? m_keys->code() : std::string();
  if (code.empty()) {
    _view->showTip(KeysViewLang::KeyTip());
    return;
  }
  _data->call(Mod_Npc::Keys, {},
              {_ctrl->playerCtrl()->playerId(),
               core::DataUtils::transStrToByteArray(code, core::DataUtils::SIZE32)});
}

void KeysView::HandleKeyBack() {
  using Text = std::string (*)();
  static const std::map<int, Text> kTips{
      {NpcData::EM_CARD_EXCHANGE_SUCCESS, &KeysViewLang::EXCHANGE_SUCCESS},
      {NpcData::EM_CARD_HASEXCHANGED, &KeysViewLang::HASEXCHANGED},
      {NpcData::EM_CARD_NOTEXIST, &KeysViewLang::NOTEXIST},
      {NpcData::EM_CARD_EXCHANGE_BAGFULL, &KeysViewLang::EXCHANGE_BAGFULL},
  };
  const int result = _data->npc()->keyCodeResult;
  const auto tip = kTips.find(result);
  // A result outside the table gives no tip and leaves the window open.
  if (tip == kTips.end()) return;
  _view->showTip(tip->second());
  // The other listed results keep the window and the typed code, so the player can correct it.
  if (result == NpcData::EM_CARD_EXCHANGE_SUCCESS) close();
}

}  // namespace town

namespace core {

std::shared_ptr<town::KeysView> View::keys() { return createObject<town::KeysView>(); }

}  // namespace core
