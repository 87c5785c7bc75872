#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "launcher/declarations.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "town/map/MeditationScene.h"

namespace character {
class PlayerController;
struct PlayerInfo;
}  // namespace character
namespace core {
struct ActionRecord;
}
namespace launcher {
class File;
}
namespace scene {
class MapSprite;
}

namespace town {

class MapController;
class Meditation;

// The base of every scene view (town, mission, world boss, family war): the town-entry exchange
// with the server, the own walk relayed one Move_To per path segment, the other players kept in
// step from the scene player store, forwarding of effects to the scene while the view is on
// screen, the remembered yes/no question and leaving the scene. A scene view is placed by the
// scene host under the HUD, never opened as a window. Meditation runs in whichever scene view
// is current.
class MapViewBase : public core::SubView, public MeditationScene {
 public:
  // Scene kinds, as mapSwitched reports them.
  static constexpr int TOWN = 0;
  static constexpr int MISSION = 1;
  static constexpr int WORLD_BOSS = 2;
  static constexpr int FACTION_WAR = 3;
  // An entry whose reply, own attributes or scene never come ends with a message and a retry.
  static constexpr std::int64_t ENTRY_TIMEOUT_MS = 30000;
  static constexpr std::size_t LOAD_TIP_COUNT = 10;

  MapViewBase();
  ~MapViewBase() override;

  // The kind of the scene now shown; the scene switch writes it.
  static int& state();
  // The loading tip for that clock time (ms): tip number time modulo 10.
  static const std::string& loadTip(std::int64_t clockMs);
  // The full-screen hint was given in this run.
  static bool& tipFullScreen();

  // Takes the view's scene object from the scene factory; the scene host calls it once.
  virtual void init() = 0;

  const platform::SpritePtr& content() const { return _content; }
  // The content is on the display.
  bool inStage() const override;
  std::shared_ptr<character::PlayerController> ctrlPlayer() const;
  std::shared_ptr<MapController> ctrlMap() const;
  const std::shared_ptr<scene::MapSprite>& map() const { return _map; }
  // Whether the scene stands and takes arrivals directly.
  bool inMap() const { return _inMap; }
  int id() const { return _id; }

  // --- Forwarding to the scene, only while on screen unless said otherwise
  void stopPlayerRun();
  // Forwarded whether or not the view is on screen.
  virtual void showTextEffect(const std::string& text, std::uint32_t colour);
  virtual void showLevelUp();
  void showQuestOk();
  void showQuestAdd();
  void showFollow(const std::string& guid, int roleId);
  void reposition();
  // --- Meditation (Meditation.h); the HUD's meditation action and idle meditation call
  // initPractice, then startPractice
  virtual void initPractice();
  virtual void startPractice();
  // Stands the player up and tells the server; other activities call it before they start.
  void stopPractice();
  // The listener of the meditation update while a scene stands.
  const core::DataListener& getPracticeDataCallback();
  // What meditation asks of the scene view.
  bool playerWalking() const override;
  void updatePracticePanel() override;
  void removeSpeedTip() override;
  // --- Scene notices and hooks (MapViewBaseHooks.cpp)
  // Whether item-gain notices play now; windows that cover the scene turn it off while they
  // are open. Turning it on plays what waited, and the HUD's waiting gain texts.
  bool showItemTip() const { return _showItemTip; }
  void showItemTip(bool value);
  // The item-gain chain is idle.
  bool itemTipFree() const { return _free; }

  // Listener of the entry reply; each scene view answers it.
  virtual void prepareEnterTownCallback() {}

  void show() override {}
  void close() override {}
  // Leaves the scene: windows close, the store empties, music stops, the scene clears and the
  // content leaves its parent.
  void clear() override;

 protected:
  // Sends the entry request for the town with the own position in scene pixels, after the
  // listeners of the previous scene's traffic are replaced by this view's. With fromWar
  // nothing is sent: the scene is built from what the client knows.
  virtual void prepareEnterTown(int townId, bool fromWar);
  // The common answer to the entry reply: state 0 asks for the own attributes, 1 and 2 show
  // their message (the scene's own texts where given) and end the entry; confirming the
  // message runs onRefused.
  void answerEnterState(std::function<void()> onRefused = {}, const std::string& refusedText = {},
                        const std::string& fullText = {});
  // Asks for the own base attributes and, at the run's first entry, the full player detail.
  virtual void enterTown();
  // Listener of reply 104; each scene view hands arrivals to its scene.
  virtual void RequestBaseAttrCallback(bool) {}
  // The scene is built: the entry time-out ends, the meditation panel's callbacks are set and
  // the scene's notices and hooks are set up.
  virtual void enterMapComplete();
  // Keeps the scene object and has it report each walk leg to moveTo; init calls it.
  void setMap(std::shared_ptr<scene::MapSprite> map);
  // The entry again after a time-out.
  virtual void retryEnter() { prepareEnterTown(_id, false); }
  // Loads the scene's background movie; it becomes the scene's background when it arrives
  // while the view is on the stage and the visit that asked for it is still the current one.
  void loadBackground(const std::string& url);
  // Loads the scene's files one after another under the entry's loading bar with `text`:
  // `loaded` gets them all, `failed` the index of the first that failed, each only while the
  // visit that asked is the current one. The clear stops a loading under way.
  void loadSceneFiles(const std::vector<std::string>& urls, const std::string& text,
                      std::function<void(std::vector<launcher::FilePtr>)> loaded,
                      std::function<void(int index)> failed);
  bool loadingSceneFiles() const { return m_listId != 0; }

  // The scene's report of a walk leg (scene pixels); one Move_To (design units) per leg.
  void moveTo(int fromX, int fromY, double toX, double toY, bool stop = false);
  // Listener of push 122: walks the admitted players of the move list.
  void moveToBack();
  // Listener of push 117: removes the figures of the remove list.
  void removePlayer();
  // Hands the waiting arrivals to the scene; the scene stands from here.
  void getPlayers();
  // A tap on another player (record) or on the ground (none): the head card takes it.
  void onMapClick(const std::shared_ptr<character::PlayerInfo>& record, double stageX,
                  double stageY);
  // Ends meditation on the client and, with send, tells the server.
  void closePractice(bool send);
  // The meditation panel's close and finish-now buttons.
  void onCancelPractice();
  void onSpeedPractice(int flag, int units);
  // Runs the callback at once when the key remembers a Yes; otherwise asks with a
  // do-not-ask-again tick, which a Yes writes under the key.
  void checkBoxSelect(const std::string& key, const std::string& message,
                      std::function<void()> callback);

  int _id = 1;
  platform::SpritePtr _content;
  std::shared_ptr<scene::MapSprite> _map;
  std::shared_ptr<character::PlayerInfo> _playerInfo;
  bool _inMap = false;
  bool _showItemTip = true;
  bool _free = true;
  // Counts the entries, so that an answer arriving late knows whether its visit is over.
  std::int64_t _visit = 0;

 private:
  void startEntryTimeout();
  void onEntryTimeout();
  Meditation& meditation();
  // The hooks of the scene build, and the removal of their listeners.
  void setUpSceneHooks();
  void removeSceneListeners();
  void wakeItemTip();
  void nextItemTip();
  void playQueueEffects();
  void lightActivity();
  void showItemGetPanel();

  int m_listId = 0;  // of the scene files' loading, 0 when none
  core::DataListener m_enterListener;
  core::DataListener m_baseAttrListener;
  core::DataListener m_moveListener;
  core::DataListener m_removeListener;
  core::DataListener m_guideListener;
  platform::ListenerScope m_entryTimeout;
  std::shared_ptr<launcher::File> m_background;
  std::unique_ptr<Meditation> m_meditation;  // made at its first use, over the roots
  // The listeners of the scene build, each with its record, until clear.
  std::vector<std::pair<const core::ActionRecord*, core::DataListener>> m_sceneListeners;
};

}  // namespace town
