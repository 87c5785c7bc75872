#pragma once

#include <array>
#include <random>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/tween/Tween.h"
#include "timedevent/MengYanController.h"

namespace scene {
class IFrameSprite;
class PaoPao;
}  // namespace scene

namespace timedevent {

// The nightmare tower's full-screen window (symbol "Win" of "MengYan", scaled to the screen):
// five monster slots with figures, name plates and one shared speech bubble, the layer number,
// what the layer pays, the own rank, the time left, the passed mark, the ranking, help, chat
// and close buttons and the six function buttons behind their toggle. A layer change slides a
// picture of the background and the monsters, made once, up or down.
class MengYan : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "MengYan";
  static constexpr int sayDelay = 300;
  static constexpr const char* RU_YAN_NAME = "魔如烟";
  static constexpr double SCROLL_MS = 1000;
  static constexpr double BAR_MS = 500;
  static constexpr double BUBBLE_X = 48;
  // The function buttons, each wired to its callback, in the order they stand on their bar.
  static constexpr std::array<const char*, 6> FUNCTIONS{"Character", "Pack",     "Upgrade",
                                                        "Deploy",    "Research", "Vodai"};

  using Callback = std::function<void()>;
  using MonsterClick = std::function<void(int pos, int id)>;

  MengYan();
  ~MengYan() override;

  platform::SpritePtr content() const { return Instance(); }

  void setOnClose(Callback fn) { m_onClose = std::move(fn); }
  void setOnRanking(Callback fn) { m_onRanking = std::move(fn); }
  void setOnHelp(Callback fn) { m_onHelp = std::move(fn); }
  void setOnShowChat(Callback fn) { m_onShowChat = std::move(fn); }
  void setOnMoveLayerCom(Callback fn) { m_onMoveLayerCom = std::move(fn); }
  void setOnMonsterClick(MonsterClick fn) { m_onMonsterClick = std::move(fn); }
  // The callback of a function button by its name in FUNCTIONS.
  void setOnFunction(const std::string& name, Callback fn);

  // The award boxes are not shown.
  void updataAwardList(const std::vector<MengYanController::Award>&) {}
  // Nothing while the true monster is shown.
  void updateMonsterList(const std::vector<MengYanController::Monster>& list);
  void updateCurrInfo(const MengYanController::Infos& info);
  // Only the picked slot stays, as the true monster.
  void showTrueModel(int pos);
  // Slides to the next layer (down: a higher one), then calls the scroll's callback.
  void moveLayer(bool down);
  void showPassed();
  void endTimeSec(std::int64_t seconds) { m_endTimeSec = seconds; }
  void bShowingRuYan(bool on) { m_showingRuYan = on; }
  bool bShowingRuYan() const { return m_showingRuYan; }
  // Each frame: the time left, the figures' animation by the frame time, now and then a bubble.
  void tick(int frameMs);
  void clear();

  // --- What the window shows, for its view and tests
  int layerShown() const { return m_layer; }
  // The positions of the slots shown, in the order shown.
  std::vector<int> shownSlots() const;
  const platform::SpritePtr& monsterLayer() const { return m_monsterLayer; }
  const platform::MovieClipPtr& slotClip(int pos) const { return m_slots.at(pos).clip; }
  const platform::SpritePtr& functionLayer() const { return m_functionLayer; }
  const platform::BitmapPtr& scrollPicture() const { return m_scroll; }
  bool scrolling() const { return m_scrollTween && m_scrollTween->isPlaying(); }
  const std::shared_ptr<scene::PaoPao>& bubble() const { return m_bubble; }
  // The slot that said the last bubble; -1 before any.
  int lastSpeaker() const { return m_lastSpeaker; }

 protected:
  void configBaseUI() override;

 private:
  struct Slot {
    platform::MovieClipPtr clip;
    int pos = 0;
    int id = 0;
    std::shared_ptr<scene::IFrameSprite> figure;
    std::vector<std::string> words;
    bool isTrue = false;
  };

  void clearShownSlots();
  void showFigure(Slot& slot, const std::string& model, const std::string& name);
  void setLayer(int layer);
  void setText(const char* child, const std::string& text) const;
  void toggleFunctionBar();
  void say();
  void onScrollEnd();

  std::array<Slot, MengYanData::MAX_MONSTER_COUNT> m_slots;
  std::vector<Slot*> m_shown;
  bool m_everShown = false;
  int m_layer = -1;
  std::int64_t m_endTimeSec = 0;
  bool m_showingRuYan = false;
  int m_sayCount = 0;
  int m_lastSpeaker = -1;
  std::shared_ptr<scene::PaoPao> m_bubble;
  platform::BitmapPtr m_scroll;
  platform::TweenPtr m_scrollTween;
  platform::TweenPtr m_barTween;
  platform::TweenPtr m_barTurn;
  platform::SpritePtr m_monsterLayer;
  platform::SpritePtr m_functionLayer;
  platform::SpritePtr m_awardLayer;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_barWait;
  std::mt19937 m_random{std::random_device{}()};
  Callback m_onClose;
  Callback m_onRanking;
  Callback m_onHelp;
  Callback m_onShowChat;
  Callback m_onMoveLayerCom;
  MonsterClick m_onMonsterClick;
  std::array<Callback, FUNCTIONS.size()> m_onFunctions;
};

}  // namespace timedevent
