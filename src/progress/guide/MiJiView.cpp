/*
 * Opens the daily guide window, fills it from the guide model and carries out the go action of an
 * entry. show() sends two requests and starts loading, build() creates the layout and wires its
 * callbacks, and redraw() fills the page the layout is on. Replies, category choices and mode
 * changes all lead back to redraw(), which reads the model and the layout's current choice afresh.
 * Closing drops the layout.
 */
#include "progress/guide/MiJiView.h"

#include <string>
#include <vector>

#include "character/PlayerData.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "family/FamilySignSelectView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "progress/Mod_MiJi.h"
#include "progress/guide/MiJi.h"
#include "progress/guide/MiJiController.h"
#include "progress/guide/MiJiData.h"
#include "progress/guide/MiJiLang.h"

namespace progress {

namespace {

// The entries of the chosen category, of category 0 before the first choice.
std::vector<MiJiInfo*> chosenList(MiJiData& model, const IMiJi& layout) {
  const core::CustomObject::Record* type = layout.selectType();
  const int id = type != nullptr ? core::NumberText::readInt(core::CustomObject::field(*type, "id"))
                                 : 0;
  return model.getMiJiListByType(id);
}

}  // namespace

MiJiView::MiJiView() = default;
MiJiView::~MiJiView() = default;

void MiJiView::show() {
  if (inStage()) return;
  // One listener serves both requests and is kept across openings. It goes through whileAlive, so
  // a reply arriving after the view is gone does not reach redraw().
  if (!m_onReply) {
    m_onReply =
        core::DataListener(platform::whileAlive(this, [](MiJiView& self) { self.redraw(); }));
  }
  family::Family::Detail(_data->player()->roleInfo.familyid, m_onReply);
  requestCounts();
  loadAssets(
      MiJi::ASSET, [this] { build(); }, MiJiLang::LoadAssets());
}

void MiJiView::requestCounts() { _data->call(Mod_MiJi::REQUEST_DATA, m_onReply); }

void MiJiView::build() {
  // Tested again here because show() may be called twice before loading ends; the second build
  // then finds the window in place and stops.
  if (inStage()) return;
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MiJi>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnSelectType([this](const core::CustomObject::Record&) { redraw(); });
    m_layout->setOnSetMode([this] { redraw(); });
    m_layout->setOnGoTo([this](MiJiInfo& entry) { onGoTo(entry); });
    m_layout->setOnGoToExplain([this](MiJiInfo& entry) { onGoToExplain(entry); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  _popupLayer->addView(self(), m_layout->content());
  redraw();
}

void MiJiView::redraw() {
  const auto model = _ctrl->miJiCtrl()->ownData;
  // A reply can arrive before build() has made the layout. Nothing is drawn then, and build() ends
  // with its own redraw.
  if (!m_layout || !model) return;
  const std::vector<MiJiInfo*> list = chosenList(*model, *m_layout);
  if (m_layout->mode() == IMiJi::MODE_MAIN) {
    m_layout->showMain(list);
  } else {
    m_layout->showExplain(list);
  }
  m_layout->selectDefault();
}

void MiJiView::onGoToExplain(MiJiInfo& entry) {
  const auto model = _ctrl->miJiCtrl()->ownData;
  if (!m_layout || !model) return;
  m_layout->showExplain(chosenList(*model, *m_layout));
  // The default selection comes first so that the entry asked for is the last one applied.
  m_layout->selectDefault();
  m_layout->explainSelectInfo(entry);
}

// Target "0" opens practice and "1" buys power, both leaving this window open; other targets are
// handed to the toolbar as a window name, and the guide closes.
void MiJiView::onGoTo(MiJiInfo& entry) {
  const auto toolbar = _view->toolbar();
  if (entry.targetUi == ACTION_PRACTICE) {
    toolbar->onPractice();
    return;
  }
  if (entry.targetUi == ACTION_BUY_ACTION) {
    toolbar->buyPower();
    // Asks for the counts again after the purchase call; the reply redraws the open page.
    requestCounts();
    return;
  }
  // A copy: closing releases the entry's row.
  const std::string target = entry.targetUi;
  toolbar->ShowQueueTargetUI(target);
  close();
}

void MiJiView::close() {
  leaveWindowLayer();
  clear();
  _view->familysign()->close();
}

void MiJiView::clear() { dropLayout(m_layout); }

}  // namespace progress

namespace core {

std::shared_ptr<progress::MiJiView> View::miji() { return createObject<progress::MiJiView>(); }

}  // namespace core
