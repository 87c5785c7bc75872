#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"

namespace activity {

// The activity strip on the toolbar: one button per opened strip key, made from the symbol of
// that name in the "Activities" movie; a tap runs the key's action. Keys opened while the
// strip is not shown are remembered and get their buttons at the next showing; highlights are
// only remembered.
class ActivitiesView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Activities";
  // The keys drawn on the strip itself; other keys get no button.
  static constexpr std::array<const char*, 14> SHOW_LIST{
      "FindBack",   "VipGift",     "LoginGift",   "BossWar",   "MengYan",   "DanTiao",
      "DragonKing", "NewHandGift", "DailySalary", "RankingGift", "ChessGift", "Calendar",
      "Tower",      "PK"};
  // The strip's offset on the toolbar and the step between its buttons (leftwards, then rows
  // downwards).
  static constexpr double STRIP_Y = -14;
  static constexpr double SLOT_WIDTH = -67;
  static constexpr double SLOT_HEIGHT = 82;

  ActivitiesView();
  ~ActivitiesView() override;

  // Builds the strip once its movie is loaded and hangs it on the toolbar.
  void show() override;
  // Takes the strip off the toolbar; its buttons and the opened keys stay.
  void close() override;
  void clear() override {}
  bool inStage() const override;

  void openActivity(const std::string& type, bool update = true);
  // Also puts out the button's highlight.
  void removeActivity(const std::string& type);
  void visibleBtnEffect(const std::string& type, const std::string& sign, bool on);
  // A tap on the activity's button: puts its highlight out and opens or closes its window.
  void onStartActivity(const std::string& type);
  // Rebuilds the buttons that the feature switches decide; none of them is built yet.
  void update() {}
  // Anchors the strip to the stage's right part and places the buttons again.
  void reposition();

  bool hasActivity(const std::string& type) const {
    return std::find(m_opened.begin(), m_opened.end(), type) != m_opened.end();
  }
  bool highlighted(const std::string& type) const { return m_lit.count(type) != 0; }
  // The strip's button of that key, or null while it has none.
  platform::DisplayObjectPtr button(const std::string& type) const;

 private:
  void build();
  void addButton(const std::string& type);
  void placeButtons();

  // The opened keys in opening order: the strip builds their buttons in that order.
  std::vector<std::string> m_opened;
  std::set<std::string, std::less<>> m_lit;
  platform::SpritePtr m_strip;
  // The strip's buttons in opening order.
  std::vector<std::pair<std::string, platform::MovieClipPtr>> m_clips;
  std::map<std::string, std::vector<platform::ListenerId>, std::less<>> m_clipListeners;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
