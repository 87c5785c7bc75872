#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleOwner.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "launcher/declarations.h"
#include "platform/display/declarations.h"
#include "platform/system/Clipboard.h"

namespace battle {

class IWar;
class War;
class WarData;

// The launcher of mission battles and the base of every battle launcher: it obtains the
// report (a mission battle asks the server for it), loads what the report needs, creates the
// battle window, fills it, shows it and, when the window reports that the player leaves,
// takes everything down again and tells its caller the outcome. One instance per class lives
// for the run and is reused for every battle of its kind.
class WarView : public core::SubView {
 public:
  using SpriteTable = IBattleOwner::RoleBitmapDatas;
  using Outcome = std::function<void(bool win)>;
  // Signs and addresses in parallel.
  struct ResourceList {
    std::vector<std::string> signs;
    std::vector<std::string> urls;
  };

  // Asked when the report has not come within this many ticks of the one-second timer.
  static constexpr int TIME_OUT_TICKS = 30;
  static constexpr const char* WAR_RESOURCES = "WarResources";
  static constexpr const char* WAR_ICON = "WarIcon";
  static constexpr const char* BACKGROUND = "Background";
  // The class a backdrop movie exports its picture as.
  static constexpr const char* BACKGROUND_CLASS = "Bmd";
  // The clip class of an effect movie.
  static constexpr const char* ROLE_MC = "RoleMC";

  WarView();
  ~WarView() override;

  // --- IView
  void show() override;
  void close() override {}
  // Closes and forgets the window; for every kind but "War" also destroyAll; disposes the
  // background.
  void clear() override;
  // The window's content is on the display list.
  bool inStage() const override;

  // --- Preload at scene entry
  // The own formation's sheets (and for kind "War" the mission's monster sheets), the
  // library when not loaded and the icon; the signs stay in the launcher in the same order.
  std::vector<std::string> getResourcesUrl();
  // The loaded files of getResourcesUrl's list, in its order.
  void resourcesLoaded(const std::vector<launcher::FilePtr>& files);
  // The role signs of the own formation, twice.
  std::pair<std::vector<std::string>, std::vector<std::string>> getPlayerSigns() const;
  // Keeps what one loaded file provides under its sign.
  void getExportObject(const std::string& sign, const launcher::FilePtr& file);

  // --- Close steps
  void destroyAll();
  // Stops the watchdog and closes the message box.
  void removeTimeOut();
  virtual void closeWar();
  // Between the fights of a sequence: removes the view and the mask and forgets the window
  // without closing it.
  void closeTempWar();
  void clearRoles();

  // all: lays the whole screen out again; else places the window within the stage bounds.
  void reposition(bool all = true);
  // True while the window is on stage, else the flag last written.
  bool opened() const;
  void opened(bool value) { m_opened = value; }
  void formatReportUrl(const std::vector<std::string>&) {}
  // Saves the report and gives the (empty) report argument list.
  const std::vector<std::string>& reportArgs();

  // --- Fields the caller sets
  platform::BitmapDataPtr background;  // owned from the moment it is set
  int missionId = 0;
  std::string monsterTeamId;  // decimal
  bool isBoss = false;
  bool isLastMonster = false;
  std::string mainRoleSuffix;
  Outcome onClose;
  std::function<void()> onAfterAdded;
  // Posts the parts of a battle-report message to the world chat, which joins them with "_".
  std::function<void(const std::vector<std::string>& parts)> showMsg;

  // --- What the launcher holds
  const std::string& warType() const { return _warType; }
  const std::shared_ptr<IWar>& target() const { return _target; }
  const std::shared_ptr<WarData>& report() const { return _warData; }
  const std::shared_ptr<SpriteTable>& roleBitmapDatas() const { return _roleBitmapDatas; }
  const platform::BitmapPtr& warIcon() const { return _warIcon; }
  const std::vector<std::string>& loadedSigns() const { return _loadedSigns; }
  const std::vector<std::string>& loadedUrls() const { return _loadedUrls; }
  const std::vector<launcher::FilePtr>& loadedFiles() const { return _files; }

  // --- Steps of a battle, in the order it runs through them
  // Sends the fight request and starts the watchdog.
  void loadData();
  // A report of the fight asked for that comes from now on opens nothing.
  void cancelFight();
  void addTimeOut();
  // Stops the watchdog, takes the mission data's report, then loadRoleResource.
  virtual void loadResources();
  // The same with the given report, or else the mission data's.
  void loadResources1(std::shared_ptr<WarData> report = nullptr);
  // Loads the own main role's sheet alone, then calls handler (also when it cannot load).
  void loadMainRoleResource(std::function<void()> handler);
  // The mask, the battle list, its loading, then render.
  virtual void loadRoleResource();
  // The loading text while the battle list loads.
  virtual std::string loadInfo() const;
  // The battle list: unit sheets, skill effects, then (every kind but "War") the library
  // and the icon.
  ResourceList extractRoleData();
  // Appends each sign, except "-1" and "", to the loaded lists with its unit-sheet address.
  void getRoleResources(const std::vector<std::string>& signs);
  // The mission's monster sheets, for the preload of kind "War".
  std::vector<std::string> getMonsterResources() const;
  // The library when it is not loaded.
  virtual void addonRole(ResourceList& list);
  // The battle's icon (mission battles: the mission's).
  virtual void addonWarIcon(ResourceList& list);
  virtual void showEffect() {}
  virtual void removeEffect() {}
  // Creates, fills, shows and starts the window.
  void render();
  // Creates the window (mission battles: with the report's offset and the music).
  virtual void createTarget();
  void onSendChatHandler(const std::string& label, const std::string& data);
  void onCopyHandler();
  virtual void onCloseHandler(bool win);

 protected:
  explicit WarView(std::string warType);

  // A new battle window on the run's loop and clipboard, kept as the launcher's target.
  std::shared_ptr<War> newWar();

  std::string _warType;
  std::shared_ptr<IWar> _target;
  std::shared_ptr<WarData> _warData;  // the producer's; the launcher writes its offset
  std::shared_ptr<SpriteTable> _roleBitmapDatas;
  platform::BitmapPtr _warIcon;
  std::vector<std::string> _loadedSigns;
  std::vector<std::string> _loadedUrls;
  std::vector<launcher::FilePtr> _files;
  std::vector<std::string> _reportArgs;

  // Ends a battle that cannot go on: the message, then the close path with the outcome false.
  void fail(const std::string& message);
  void hideLoadingPanel();
  // The current map's item prompts wait (false) or show (true).
  void showItemTip(bool value);

 private:
  void onFightMonster();
  void timeOutTick();
  // Leaves through the watchdog's box: a lost fight, and a later report opens nothing.
  void leaverWar();
  // Drops the loads of a battle not yet shown: what they would deliver later opens nothing.
  void stopLoading();
  void sendSaveReport();
  platform::Clipboard& clipboard();

  bool m_opened = false;
  int m_timeOutCount = 0;
  int m_listId = 0;                  // of the battle list loading, 0 when none
  launcher::FilePtr m_mainRoleFile;  // the own figure's sheet while it loads
  core::DataListener m_fightListener;
  // The mission data's report when the request went out; a reply that leaves it was refused.
  std::shared_ptr<WarData> m_awaitedAfter;
  platform::Clipboard m_ownClipboard;  // when the run has no desktop clipboard
};

}  // namespace battle
