#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/system/declarations.h"

namespace items {
class ItemBase;
class ItemInfo;
}  // namespace items

namespace ui {
class Menu;
}

namespace hud {

class FunctionBar;
class IToolbar;

// The HUD over every scene: it feeds the layout with the player's data, shows the gain
// notices, starts meditation after a long idle time, lays the screen out again and handles
// the HUD's buttons and the text links of chat and reports.
class ToolbarView : public core::SubView {
 public:
  // Gain notices held back while the scene hides them.
  static constexpr std::size_t GAIN_CACHE_SIZE = 10;
  // Idle meditation: checked every IDLE_CHECK_MS, due IDLE_MS after the pointer last moved.
  static constexpr int IDLE_CHECK_MS = 6000;
  static constexpr int IDLE_MS = 3 * 60000;
  // A tapped player, item or pet link acts this much later.
  static constexpr int LINK_DELAY_MS = 50;

  struct GainNotice {
    std::string text;
    std::uint32_t colour;
  };

  ~ToolbarView() override;

  void show() override;
  void close() override;
  void clear() override;

  // Builds the layout over the loaded "ToolBar" movie and wires it; once.
  void init();
  // The HUD's display container: the layout once init ran.
  platform::DisplayObjectContainerPtr content();
  const std::shared_ptr<IToolbar>& layout() const { return m_layout; }
  // The layer of the queue link labels: the layout's queue row once init ran.
  const platform::SpritePtr& functionLinkLayer();

  // The refresh after every player detail.
  void updatePlayerData();
  // Shows the cached gain notices, in order.
  void playNextRoleAttrTip();
  // --- Item gains (ToolbarViewItemGain.cpp)
  // The gain text over the middle of the stage on the tip layer: in, a pause, out.
  void playItemTip(const std::string& html);
  // Runs doNext once the gained item's icon has reached the bag button.
  void playItemGetEffect(const std::string& icon, std::function<void()> doNext);
  const std::vector<GainNotice>& gainCache() const { return m_gainCache; }

  // Asks the server to mute (true) or unmute the player's sound; the local sound follows the
  // server's echo, not this call.
  void soundMute(bool mute);
  // Lays out the screen-wide views again for the current stage size.
  void reposition();
  // The activity strip's services: the quest trace button back to the front, and the glow of
  // the activities button while a window key of the strip glows.
  void updateDepthQuestTraceBtn();
  void showActivitiesBtnEff(bool on);
  bool activitiesBtnEff() const { return m_activitiesBtnEff; }
  // The first time the town is on the stage: relayout and fold the function bar.
  void repositionInTown();
  // The scene switch's settings of the HUD before and after the town's delayed actions.
  void sceneEntering(int type);
  void sceneEntered(int type);
  // The meditation action: the current scene view's meditation start, which stands a seated
  // player up; then the level-ten story panel, without a finish action.
  void onPractice();
  // The world button: stands a seated player up, then opens or closes the world map.
  void onWorldBtn();
  // The farm button: closes the farm window when it is shown, else enters the own farm.
  void onFarm();
  // Opens the fate-card hand window.
  void onVodai();
  // The shortcuts that toggle their window: character, bag, forge, research, formation and
  // spirit stones.
  void onBody();
  void onPack();
  void onStrengthen();
  void onQiShu();
  void onDeploy();
  void onLingShi();
  // The bag-full and crop-ripe marks of the HUD.
  void packageFull(bool value) { m_packageFull = value; }
  bool packageFull() const { return m_packageFull; }
  // Shows or hides the ripe-crop badge beside the function bar's farm button.
  void cropMature(bool value);
  bool cropMature() const { return m_cropMature; }

  // --- Buttons and queues
  // Buys action points, or past the day's VIP limit offers the VIP window.
  void buyPower();
  // Speeds a busy queue up: the ingots it costs by its milliseconds left, asked first.
  void speedUpQueue(int queueId, std::int64_t lifeTimeMs);
  // A whole minute for every started minute left.
  static std::int64_t speedUpCost(std::int64_t lifeTimeMs);
  // Rebuilds the queue row from the queues the player may see now.
  void QueueUpdateCallBack();
  // A busy queue's speed-up by its record; nothing for a queue without one.
  void onQueueBtnClick(int queueId);
  // Opens an unopened queue, asking first when it has an open condition.
  void onQueueOpenClick(int queueId);
  // Toggles the window of that getter name; the quiz only while today's answers are left.
  void ShowQueueTargetUI(const std::string& name);
  // Follows the quest to follow next; without one, or while it needs a higher level, a tip.
  void onQuestTraceBtn();
  // After every quest message and give-up: while the town is shown, its NPCs take their
  // quest marks; the quest trace button shows the quest to follow.
  void updateQuestCallBack();
  // At a town entry: the whole quest refresh the first time, the NPC quest marks later.
  void loadQuestTraceInTown();
  // --- Goal chain
  // From the chain's opening level the panel shows the current goal; then its visibility.
  void updateHeLuo();
  // Hidden once the chain is claimed or below its opening level; on the detail that brings
  // that level, shown as the NPC dialog allowed; otherwise shown while the town is shown.
  void checkHeLuoVisible();

  // --- Function unlocks (ToolbarViewFunctionOpen.cpp)
  // The first unlock pass, once per run at the first level that is not 0: the bar buttons of
  // the unlocks reached open without animation (Deploy when the next formation list finds a
  // formation), the other unlocks are switched on, and the bar is drawn.
  void updateFunctionOpen(int level);
  // Plays the next queued bar unlock; the bar's end of animation plays the one after.
  void triggerOpenFunction();
  // Lays out the shown names on the function bar and animates the added one in.
  void newFunctionBar(const std::vector<std::string>& shown, const std::vector<std::string>& added);
  // The function bar in the HUD, made once the toolbar movie is loaded; null before.
  const std::shared_ptr<FunctionBar>& functionBar();
  // Unfolds or folds the function bar; the layout's state once init ran.
  void functionBarVisible(bool visible);
  bool functionBarVisible() const;
  void powerVisible(bool visible) { m_powerVisible = visible; }
  bool powerVisible() const { return m_powerVisible; }
  void lifePoolVisible(bool visible) { m_lifePoolVisible = visible; }

  // --- Chat
  // The one-line chat: the last two lines of the chat panel's current tab; none keeps them.
  void renderChannelChatMsg(const std::optional<std::vector<std::optional<std::string>>>& lines);
  // The notice banner shows the HTML text for its default time.
  void sendGlobalShow(const std::string& html);

  // --- Friend button
  // Keeps the count of senders with unread private lines; above 0 and while the friend
  // function is open the bubble shows over the friend button. Applied again at every relayout.
  void switchBubble(int count);
  int bubbleCount() const { return m_bubbleCount; }
  // The unread-message notice while there are unread lines, else the friend window.
  void onFriend();

  // --- Family button
  // Shows or hides the applicant bubble over the family button and passes the flag to the own
  // family window's applicants glow. Applied again at every relayout.
  void switchFactionBubble(bool on);
  bool factionBubble() const { return m_factionBubbleOn; }
  // The family list window while the player has no family, else the own family window.
  void onFaction();

  // --- Text links
  // The link text of a chat, report or menu link: a kind and fields joined by "_".
  void onTextLink(const std::string& link);
  // Pins the item's tooltip with the click hint of that grid type (none for -1) and one
  // option button per label.
  void clickToShowItem(const std::shared_ptr<items::ItemBase>& item, int gridType = -1,
                       const std::optional<std::vector<std::string>>& options = std::nullopt,
                       std::function<void(const std::string&)> handler = {});
  // Where links copy to and open in; the launcher's application when none is set.
  void setApplication(platform::Application* application) { m_application = application; }
  // The last player menu opened.
  const std::shared_ptr<ui::Menu>& playerMenu() const { return m_playerMenu; }

 private:
  // The quest marks of the NPCs of the shown town.
  void updateNpcMarks();
  void wireLayout();
  // A rise of the increment shows its text with the amount; the increment is then cleared.
  void gainNotice(std::int64_t& added, const std::string& text, std::uint32_t colour);
  void showGain(const GainNotice& notice);
  void levelUp();
  // The icon's flight from the "ItemEffect" movie into the bag button, doNext once it has left
  // the stage; false when it cannot fly.
  bool flyIcon(const platform::BitmapDataPtr& icon, const std::function<void()>& doNext);
  void applySound(bool mute);
  void autoPractice();
  void showPlayerMenu(const std::string& guid, const std::string& name, int purpose);
  // The mute question for the player; Yes mutes him for the run.
  void askShield(const std::string& guid, const std::string& name);
  void showItemInfo(const std::string& guid, const std::string& owner, int flag);
  void getLinkItemCallback();
  void copyName(const std::string& name);
  platform::Application* application() const;
  platform::Loop& loop() const;

  struct ItemTip;

  std::shared_ptr<IToolbar> m_layout;
  platform::SpritePtr m_holder;  // the container before init
  bool m_packageFull = false;
  bool m_cropMature = false;
  bool m_firstTown = true;
  bool m_firstTrace = true;
  std::vector<GainNotice> m_gainCache;
  platform::Point m_lastPointer{-1, -1};
  std::int64_t m_practiceDue = 0;
  platform::ListenerScope m_idleTimer;
  platform::ListenerScope m_menuTimers;  // the pending player menus
  platform::ListenerScope m_itemTimers;  // the pending item and pet tips
  // The gain texts in motion, and the icon flights waiting to leave the stage.
  std::vector<std::shared_ptr<ItemTip>> m_itemTips;
  platform::ListenerScope m_itemEffects;
  std::shared_ptr<ui::Menu> m_playerMenu;
  core::DataListener m_detailListener;
  core::DataListener m_linkListener;
  core::DataListener m_queueListener;
  core::DataListener m_questListener;
  core::DataListener m_heLuoListener;
  core::DataListener m_newMailListener;
  platform::Application* m_application = nullptr;
  std::shared_ptr<items::ItemInfo> m_itemTipInfo;  // the pinned tip's builder
  platform::SpritePtr m_functionLinkLayer;
  std::shared_ptr<FunctionBar> m_functionBar;
  bool m_functionOpenSwept = false;
  // The formation skill list is still to be asked for once the role's model is known.
  bool m_firstSkillList = true;
  core::DataListener m_deployListWaiter;  // the unlock pass's one wait for the formation list
  bool m_functionBarVisible = true;
  bool m_powerVisible = false;
  bool m_lifePoolVisible = false;
  int m_bubbleCount = 0;
  bool m_factionBubbleOn = false;
  bool m_activitiesBtnEff = false;
};

}  // namespace hud
