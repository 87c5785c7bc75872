/*
 * Takes one battle from request to teardown. loadData sends the fight request and starts a
 * watchdog; the reply goes through onFightMonster, loadResources1 and loadRoleResource to render,
 * which creates the window, fills it and calls init. The window's close callback, the watchdog's
 * box and fail all end in onCloseHandler, which takes the window down and then reports the
 * outcome. Report, window and sprite table are members shared by these steps, and _loadedSigns and
 * _loadedUrls must stay parallel because files are matched to signs by index. Deferred callbacks
 * are wrapped in whileAlive, as they may come after the launcher is gone.
 */
#include "battle/view/WarView.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <utility>

#include "battle/IWar.h"
#include "battle/MonsterType.h"
#include "battle/War.h"
#include "battle/WarData.h"
#include "battle/WarResources.h"
#include "battle/WarShare.h"
#include "battle/WarType.h"
#include "battle/WarViewLang.h"
#include "battle/display/FrameListFormat.h"
#include "battle/display/RoleBmd.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "formation/DeployController.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/CliendAnd.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/SoundManager.h"
#include "launcher/URI.h"
#include "mission/MissionData.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/Movie.h"
#include "platform/system/Application.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace battle {

namespace {

using launcher::URI;
using mission::Mod_Mission;

constexpr const char* kRequesting = "正在请求数据";
constexpr std::size_t kReportLabelSize = 128;
constexpr std::size_t kReportDataSize = 260;

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::string unitSheetUrl(const std::string& sign) {
  return URI::warRolesUrl() + sign + URI::MOVIE_SUFFIX;
}

// The decimal id as lower-case hexadecimal digits without leading zeros; "0" for a text
// that is no decimal number.
std::string hexOf(const std::string& decimal) {
  std::uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(decimal.data(), decimal.data() + decimal.size(), value, 10);
  // from_chars accepts a numeric prefix without an error, so the end is checked too: "12a" stops
  // at the "a" and becomes 0. Empty text and a number beyond 64 bits set the error instead. A
  // whole number such as "255" passes and is written as "ff".
  if (error != std::errc() || end != decimal.data() + decimal.size()) value = 0;
  // Sixteen hexadecimal digits hold the largest 64-bit value, so to_chars cannot run out of room.
  char digits[17] = {};
  const auto written = std::to_chars(digits, digits + 16, value, 16);
  return std::string(digits, written.ptr);
}

// What follows the address's last "/".
std::string fileName(const std::string& url) {
  // "a/b/c.x" gives "c.x", a text without a slash is returned whole, and one that ends in a slash
  // gives an empty name.
  const std::size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

WarView::WarView() : WarView(WarType::War) {}

WarView::WarView(std::string warType)
    : _warType(std::move(warType)), _roleBitmapDatas(std::make_shared<SpriteTable>()) {}

WarView::~WarView() {
  if (m_listId != 0) launcher::File::stopLoadList(m_listId);
}

// --- IView

void WarView::show() {
  shell::Tip::getInstance().hide();
  showItemTip(false);
  loadData();
}

void WarView::clear() {
  // A battle still on its way is dropped with the window: nothing it awaits opens it later.
  stopLoading();
  // Must come along with stopLoading: one drops the files on their way, the other the reply that
  // would start loading them.
  cancelFight();
  if (_view != nullptr) _view->removeFromTimerProcessList(sign());
  _requested = false;
  m_opened = false;
  // The member is emptied before the window is closed, so code that runs during close already sees
  // a launcher without a window.
  if (const auto target = std::exchange(_target, nullptr)) {
    if (_popupLayer != nullptr) _popupLayer->closeView(*this);
    target->close();
  }
  // Kind "War" keeps its sheets, library and icon, which were preloaded at scene entry and serve
  // the next battle as well.
  if (_warType != WarType::War) destroyAll();
  if (background) background->dispose();
  background = nullptr;
}

bool WarView::inStage() const {
  if (!_target) return false;
  const auto content = _target->content();
  return content && content->stage() != nullptr;
}

// --- Preload at scene entry

std::vector<std::string> WarView::getResourcesUrl() {
  // Both lists start empty so that index i names the same resource in each: own roles first, then
  // monsters, then library and icon. resourcesLoaded relies on this order. Repeated role signs are
  // not filtered out here.
  _loadedSigns.clear();
  _loadedUrls.clear();
  getRoleResources(getPlayerSigns().first);
  if (_warType == WarType::War) getRoleResources(getMonsterResources());
  // The two addon methods fill a ResourceList rather than the members, because extractRoleData
  // uses them for its own list too; the result is appended afterwards.
  ResourceList extra;
  addonRole(extra);
  addonWarIcon(extra);
  _loadedSigns.insert(_loadedSigns.end(), extra.signs.begin(), extra.signs.end());
  _loadedUrls.insert(_loadedUrls.end(), extra.urls.begin(), extra.urls.end());
  return _loadedUrls;
}

void WarView::resourcesLoaded(const std::vector<launcher::FilePtr>& files) {
  _files.clear();
  // The shorter of the two lists sets the limit, so the index is valid in both.
  const std::size_t count = std::min(files.size(), _loadedSigns.size());
  for (std::size_t i = 0; i < count; ++i) getExportObject(_loadedSigns[i], files[i]);
}

std::pair<std::vector<std::string>, std::vector<std::string>> WarView::getPlayerSigns() const {
  std::vector<int> models;
  // Without a controller there are no models, and the signs are looked up for an empty list.
  if (_ctrl != nullptr) {
    for (const std::int64_t model : _ctrl->deployCtrl()->getRoleModelList()) {
      models.push_back(static_cast<int>(model));
    }
  }
  std::vector<std::string> signs = character::RoleType::getRoleSigns(models);
  return {signs, signs};
}

// The three fixed signs are matched by name; any other sign is sorted by what its file contains,
// tried in order: role sheet, boss actions, effect clip class, plain frame list. The first match
// decides, even when loading it then yields nothing.
void WarView::getExportObject(const std::string& sign, const launcher::FilePtr& file) {
  if (sign.empty() || !file) return;
  // Kept before its kind is known, so destroyAll also releases a file that provided nothing
  // usable.
  _files.push_back(file);
  if (sign == WAR_RESOURCES) {
    WarResources::Lib() = file;
  } else if (sign == WAR_ICON) {
    _warIcon = file->bitmap() ? std::make_shared<platform::Bitmap>(file->bitmap()) : nullptr;
  } else if (sign == BACKGROUND) {
    // A file without the backdrop class leaves the present background as it is.
    if (!file->hasDefinition(BACKGROUND_CLASS)) return;
    if (background) background->dispose();
    const auto picture = WarResources::bitmapData(file->getClassByName(BACKGROUND_CLASS));
    // The launcher disposes its background when a battle closes, so it holds a clone and not the
    // picture it got from the class.
    background = picture ? picture->clone() : nullptr;
  } else if (file->hasDefinition(RoleBmd::CLASS_NAME)) {
    const auto movie = file->movie();
    const RoleBmdPtr sheet = movie ? RoleBmd::load(*movie) : nullptr;
    if (sheet) {
      (*_roleBitmapDatas)[sign] = sheet;
    } else {
      // An entry left from an earlier load of the same sign is removed, so the table does not
      // offer an outdated sheet for a file that could not be read.
      _roleBitmapDatas->erase(sign);
    }
  } else if (file->hasDefinition(BossActionsFormat::CLASS_NAME)) {
    const auto movie = file->movie();
    if (BossFramesPtr frames = movie ? BossActionsFormat::load(*movie) : nullptr) {
      (*_roleBitmapDatas)[sign] = std::move(frames);
    } else {
      _roleBitmapDatas->erase(sign);
    }
  } else if (file->hasDefinition(ROLE_MC)) {
    (*_roleBitmapDatas)[sign] = file->getClassByName(ROLE_MC);
  } else if (auto frames = file->movie() ? FrameListFormat::load(*file->movie()) : std::nullopt) {
    (*_roleBitmapDatas)[sign] = std::move(*frames);
  } else {
    _roleBitmapDatas->erase(sign);
  }
}

// --- Close steps

void WarView::destroyAll() {
  if (_warIcon) {
    if (const auto picture = _warIcon->bitmapData()) picture->dispose();
    _warIcon = nullptr;
  }
  // Lib() is shared beyond this object. Once it is null, addonRole puts the library on the next
  // list again.
  WarResources::Lib() = nullptr;
  for (auto& [sign, data] : *_roleBitmapDatas) {
    // Plain frame lists have their pictures disposed one by one; get_if gives null for the other
    // kinds of entry, which just go with the clear below.
    if (const auto* frames = std::get_if<BitmapFrameClip::Frames>(&data)) {
      for (const auto& picture : frames->frames) {
        if (picture) picture->dispose();
      }
    }
  }
  // Emptied in place, so whoever shares this table sees it empty as well. clearRoles puts a new
  // table in its place instead.
  _roleBitmapDatas->clear();
  for (const auto& file : _files) file->release();
  _files.clear();
  _loadedSigns.clear();
  _loadedUrls.clear();
}

void WarView::removeTimeOut() {
  if (_view == nullptr) return;
  _view->removeFromTimerProcessList(sign());
  // This closes whatever the message box shows, so a caller with its own message must call
  // removeTimeOut first, as fail does.
  _view->alert()->close();
}

// Undoes what loading and render set up: the mask from loadRoleResource, the view, the background
// and the window. The report stays in _warData.
void WarView::closeWar() {
  stopLoading();
  hideLoadingPanel();
  if (_popupLayer != nullptr) {
    _popupLayer->closeView(*this);
    _popupLayer->removeMask();
  }
  _requested = false;
  if (background) background->dispose();
  background = nullptr;
  if (const auto target = std::exchange(_target, nullptr)) target->close();
  // Counterpart of the closeEvent call at the start of render.
  if (_view != nullptr) _view->openEvent();
}

void WarView::closeTempWar() {
  if (_popupLayer != nullptr) {
    _popupLayer->closeView(*this);
    _popupLayer->removeMask();
  }
  _requested = false;
  // The window is let go without close(), and the background stays for the next fight of the
  // sequence.
  _target = nullptr;
}

void WarView::clearRoles() {
  _target = nullptr;
  if (_warIcon) {
    if (const auto picture = _warIcon->bitmapData()) picture->dispose();
    _warIcon = nullptr;
  }
  _loadedSigns.clear();
  _loadedUrls.clear();
  // A fresh table rather than a clear: a window that still shares the old one keeps its sprites
  // until it lets go of them.
  _roleBitmapDatas = std::make_shared<SpriteTable>();
  _files.clear();
}

void WarView::reposition(bool all) {
  if (all) {
    if (_view != nullptr) _view->toolbar()->reposition();
    // The full layout does the toolbar first and then takes the window-only path below, which does
    // nothing while the window is off stage.
    reposition(false);
    return;
  }
  if (!inStage()) return;
  _target->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                      core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                      core::Structure::stageClip());
}

bool WarView::opened() const { return inStage() || m_opened; }

const std::vector<std::string>& WarView::reportArgs() {
  sendSaveReport();
  return _reportArgs;
}

// --- Steps of a battle

void WarView::loadData() {
  _requested = true;
  // The fight actions share reply 401; the other features' listeners look after themselves.
  cancelFight();
  // Must be noted before the request goes out: onFightMonster compares pointers, and a report that
  // is still this same object means the reply brought no new one.
  m_awaitedAfter = _data->mission()->warData();
  m_fightListener =
      core::DataListener(platform::whileAlive(this, [](WarView& self) { self.onFightMonster(); }));
  // The team id travels as hexadecimal text: a monsterTeamId of "26" is sent as "1a".
  _data->call(Mod_Mission::Fight_Monster, m_fightListener,
              {core::Value(0), core::Value(hexOf(monsterTeamId))});
  addTimeOut();
  _view->showLoading(kRequesting, 0);
}

void WarView::stopLoading() {
  // The id is set to 0 before the stop call runs, so a second stopLoading finds nothing left to
  // stop.
  if (m_listId != 0) launcher::File::stopLoadList(std::exchange(m_listId, 0));
  if (const auto file = std::exchange(m_mainRoleFile, nullptr)) file->release();
}

void WarView::cancelFight() {
  // An empty listener would cancel every listener of the record.
  if (m_fightListener) _data->cancelPatch(Mod_Mission::Fight_Monster, m_fightListener);
}

void WarView::onFightMonster() {
  hideLoadingPanel();
  const auto report = _data->mission()->warData();
  // No report, or the one already there before the request, ends the battle with a message instead
  // of replaying an old fight.
  if (!report || report == m_awaitedAfter) {
    fail(WarViewLang::BadReport());
    return;
  }
  loadResources1();
}

void WarView::addTimeOut() {
  // Each wait counts from zero. The timer is registered under sign(), the key with which
  // removeTimeOut and timeOutTick take it off again.
  m_timeOutCount = 0;
  _view->addToTimerProcessList(
      sign(), platform::whileAlive(this, [](WarView& self) { self.timeOutTick(); }));
}

void WarView::timeOutTick() {
  // With the window on stage there is nothing left to wait for, and the timer removes itself.
  if (inStage()) {
    _view->removeFromTimerProcessList(sign());
    return;
  }
  // The test comes before the increment: ticks 1 to 30 bring the count to 30 and tick 31 shows the
  // box. The reset followed by the increment leaves 1, so if the wait goes on the box returns 30
  // ticks later, at tick 61.
  if (m_timeOutCount == TIME_OUT_TICKS) {
    _view->alert()->confirm(
        WarViewLang::NetStatus(),
        platform::whileAlive(this, [](WarView& self, unsigned) { self.leaverWar(); }));
    m_timeOutCount = 0;
  }
  ++m_timeOutCount;
}

void WarView::leaverWar() {
  removeTimeOut();
  removeEffect();
  // A report that comes after the player has left opens nothing.
  cancelFight();
  onCloseHandler(false);
}

void WarView::loadResources() {
  removeTimeOut();
  _warData = _data->mission()->warData();
  loadRoleResource();
}

void WarView::loadResources1(std::shared_ptr<WarData> report) {
  // The watchdog covers the wait for the report. From here on a failed download is announced by
  // the error callback of the battle list.
  removeTimeOut();
  _warData = report ? std::move(report) : _data->mission()->warData();
  loadRoleResource();
}

void WarView::loadMainRoleResource(std::function<void()> handler) {
  const auto info = _ctrl->playerCtrl()->playerInfo();
  // Without player info the suffix keeps the value it had.
  if (info) mainRoleSuffix = info->signSuffix;
  const std::string sign = info ? character::RoleType::getRoleSign(info->roleId) : std::string();
  if (sign.empty()) {
    handler();
    return;
  }
  // The suffix is part of the key, so the same role with another suffix counts as a different
  // sheet and is loaded anew.
  const std::string key = sign + mainRoleSuffix;
  if (_roleBitmapDatas->count(key) != 0) {
    handler();
    return;
  }
  auto file = launcher::File::create();
  // Held as a member so that stopLoading can release the file while it is still loading.
  m_mainRoleFile = file;
  // Completion and error share one handler. Whichever comes first takes it out with exchange, so
  // it runs at most once.
  auto done = std::make_shared<std::function<void()>>(std::move(handler));
  file->onProgress =
      platform::whileAlive(this, [](WarView& self, std::uint64_t total, std::uint64_t loaded) {
        self._view->showLoading(WarViewLang::MainRole(),
                                total == 0 ? 0 : static_cast<int>(loaded * 100 / total));
      });
  file->onComplete =
      platform::whileAlive(this, [key, done, loaded = std::weak_ptr(file)](WarView& self) {
        self.m_mainRoleFile = nullptr;
        if (const auto file = loaded.lock()) {
          self._files.push_back(file);
          const auto movie = file->movie();
          if (const RoleBmdPtr sheet = movie ? RoleBmd::load(*movie) : nullptr) {
            (*self._roleBitmapDatas)[key] = sheet;
          }
        }
        self.hideLoadingPanel();
        if (const auto run = std::exchange(*done, nullptr)) run();
      });
  // A failed load counts as finished: the handler runs and the battle goes on without this sheet
  // in the table.
  file->onError = platform::whileAlive(this, [done](WarView& self) {
    self.m_mainRoleFile = nullptr;
    if (const auto run = std::exchange(*done, nullptr)) run();
  });
  file->load(unitSheetUrl(key));
}

void WarView::loadRoleResource() {
  // The mask stays up through loading and the fight; closeWar or closeTempWar removes it, and a
  // failure gets there through fail.
  if (_popupLayer != nullptr) _popupLayer->addMask(true);
  if (!_warData) {
    fail(WarViewLang::BadReport());
    return;
  }
  ResourceList list = extractRoleData();
  // With everything at hand there is nothing to wait for, and the window opens at once.
  if (list.signs.empty()) {
    render();
    return;
  }
  // Recording the signs lets a later battle of kind "War" skip these unit sheets in
  // extractRoleData.
  _loadedSigns.insert(_loadedSigns.end(), list.signs.begin(), list.signs.end());
  _loadedUrls.insert(_loadedUrls.end(), list.urls.begin(), list.urls.end());
  // The callbacks run after this method has returned, so they share copies of the lists instead of
  // referring to the local one.
  const auto signs = std::make_shared<std::vector<std::string>>(list.signs);
  const auto urls = std::make_shared<std::vector<std::string>>(list.urls);
  m_listId = launcher::File::loadList(
      list.urls,
      platform::whileAlive(this,
                           [signs](WarView& self, const std::vector<launcher::FilePtr>& files) {
                             // The list is finished, so its id is dropped before render; a later
                             // stopLoading must not act on it.
                             self.m_listId = 0;
                             for (std::size_t i = 0; i < files.size() && i < signs->size(); ++i) {
                               self.getExportObject((*signs)[i], files[i]);
                             }
                             self.render();
                           }),
      launcher::ListProgress(platform::whileAlive(
          this,
          [](WarView& self, int count, int index, int percent, const std::string&) {
            self._view->showLoading(self.loadInfo(), percent, index + 1, count);
          })),
      {}, platform::whileAlive(this, [urls](WarView& self, int index) {
        // Cleared before fail, whose close path calls stopLoading.
        self.m_listId = 0;
        const auto at = static_cast<std::size_t>(index);
        // An index outside the list, including a negative one that turns huge in the cast, leaves
        // the file name empty.
        self.fail(WarViewLang::NotFindFile() + fileName(at < urls->size() ? (*urls)[at] : ""));
      }));
}

std::string WarView::loadInfo() const { return WarViewLang::LOAD_ASSET(); }

WarView::ResourceList WarView::extractRoleData() {
  ResourceList list;
  const bool mission = _warType == WarType::War;
  for (const auto* side : {&_warData->attackerSoldiers, &_warData->defenderSoldiers}) {
    for (const auto& [guid, fighter] : *side) {
      const std::string& sign = fighter.sign;
      if (sign.empty() || contains(list.signs, sign)) continue;
      // For kind "War" the preloaded sheets are skipped. Other kinds list every fighter's sheet
      // again, once per sign: fighters "A", "B" and "A" give two entries.
      if (mission && contains(_loadedSigns, sign)) continue;
      list.signs.push_back(sign);
      list.urls.push_back(unitSheetUrl(sign));
    }
  }
  const auto addEffect = [&list](const std::string& sign) {
    // Effects are compared with this list and not with the loaded signs, so they are requested for
    // each battle. "-1" and an empty sign add nothing.
    if (sign.empty() || sign == "-1" || contains(list.signs, sign)) return;
    list.signs.push_back(sign);
    list.urls.push_back(URI::stuntsUrl() + sign + URI::MOVIE_SUFFIX);
  };
  for (const std::string& sign : _warData->skillIdSignList) {
    addEffect(sign);
    // The skill's before effect plays at the actor too; unloaded it would stop the battle on
    // its missing-resource message.
    if (const auto before = character::RoleStunt::getSkillBeforeBySign(sign)) addEffect(*before);
  }
  // Kind "War" gets the library and the icon through getResourcesUrl at scene entry.
  if (!mission) {
    addonRole(list);
    addonWarIcon(list);
  }
  return list;
}

void WarView::getRoleResources(const std::vector<std::string>& signs) {
  for (const std::string& sign : signs) {
    if (sign.empty() || sign == "-1") continue;
    _loadedSigns.push_back(sign);
    _loadedUrls.push_back(unitSheetUrl(sign));
  }
}

std::vector<std::string> WarView::getMonsterResources() const {
  return mission::MissionType::getMissionMonsterList(missionId);
}

void WarView::addonRole(ResourceList& list) {
  if (WarResources::Lib()) return;
  list.signs.push_back(WAR_RESOURCES);
  list.urls.push_back(_view->getAssetsUrl(WAR_RESOURCES));
}

void WarView::addonWarIcon(ResourceList& list) {
  list.signs.push_back(WAR_ICON);
  list.urls.push_back(URI::missionUrl() + mission::MissionType::getMissionSign(missionId, true));
}

void WarView::render() {
  _view->closeEvent();
  removeEffect();
  removeTimeOut();
  createTarget();
  // createTarget can be overridden, and an override may leave the launcher without a window.
  if (!_target) return;
  _popupLayer->addView(self(), _target->content());
  const auto player = _ctrl->playerCtrl();
  const auto info = player->playerInfo();
  _target->setWarType(_warType);
  _target->setPlayerId(player->playerId());
  _target->setNickName(player->name());
  _target->setRoleId(info ? info->roleId : 0);
  _target->setPlayerRoleId(static_cast<int>(player->mainRoleId()));
  _target->setAssetsUrl(URI::assetsUrl());
  _target->setIconsUrl(URI::iconsUrl());
  _target->setGoodsIconUrl(URI::goodsIconUrl());
  _target->setReportUrl(WarShare::reportUrl(_warType, _warData->reportData, missionId));
  _target->setCopyReportEnabled(launcher::Config::EnableWarIgnoreButton);
  _target->setIsStrategy(launcher::Config::EnableWarIgnoreButton);
  _target->setIsAdvancedTester(WarType::canReploy(_warType));
  _target->setSportReportUrl(URI::assetsUrl() + "war_sport_report" + URI::MOVIE_SUFFIX);
  _target->setWarIcon(_warIcon);
  _target->setBackground(background);
  _target->setWarResources(WarResources::Lib());
  // The window gets the launcher's own table, not a copy, so later changes to its entries show
  // there too.
  _target->setRoleBitmapDatas(_roleBitmapDatas);
  _target->setTip(&shell::Tip::getInstance());
  _target->setAlert(_view->alert()->alert().get());
  _target->setOnSendChat(platform::whileAlive(
      this, [](WarView& self, const std::string& label, const std::string& data) {
        self.onSendChatHandler(label, data);
      }));
  _target->setOnCopy(platform::whileAlive(this, [](WarView& self) { self.onCopyHandler(); }));
  _target->setOnClose(
      platform::whileAlive(this, [](WarView& self, bool win) { self.onCloseHandler(win); }));
  // Runs after all the setters, so the window starts with its data, resources and callbacks in
  // place.
  _target->init();
  reposition();
  if (onAfterAdded) onAfterAdded();
}

void WarView::createTarget() {
  hideLoadingPanel();
  const auto war = newWar();
  war->setOnWin([] { launcher::SoundManager::playBgSound(""); });
  // Written into the shared report and before setWarData, so the window gets the final offset. A
  // monster height of 100 gives 150.
  _warData->offset[1] = MonsterType::getMonsterY(monsterTeamId) + 50;
  war->setWarData(_warData);
  launcher::SoundManager::playBgSound(
      URI::soundUrl() +
      (isBoss ? std::string("BossWar.mp3") : MonsterType::getMonsterSound(monsterTeamId)));
}

void WarView::onSendChatHandler(const std::string&, const std::string&) {
  // The report is saved before it is announced. The window's own label and data are ignored; the
  // message is built from _warData, and without showMsg the save is all that happens.
  sendSaveReport();
  if (!_warData || !showMsg) return;
  showMsg(WarShare::chatParts(_warData->reportLabel, _warData->reportData, _warType));
}

void WarView::onCopyHandler() { sendSaveReport(); }

void WarView::onCloseHandler(bool win) {
  m_opened = false;
  // The window is gone before onClose runs, so the caller can react to the outcome without finding
  // the old one still open.
  closeWar();
  if (onClose) onClose(win);
  if (!isLastMonster)
    _view->triggerDelayed({core::DelayType::LevelUp, core::DelayType::Experience});
  // Comes after onClose, so the sprites are still there while the caller handles the outcome.
  if (_warType != WarType::War) clearRoles();
  showItemTip(true);
}

// --- Helpers

std::shared_ptr<War> WarView::newWar() {
  auto war = std::make_shared<War>(_data->loop(), clipboard());
  _target = war;
  return war;
}

void WarView::fail(const std::string& message) {
  // Must precede the message, because removeTimeOut closes the message box.
  removeTimeOut();
  _view->alert()->confirm(message);
  onCloseHandler(false);
}

void WarView::sendSaveReport() {
  // Fights of this kind are not saved, and without a report there is nothing to send.
  if (_warType == WarType::SuperSportWar || !_warData) return;
  _data->call(
      Mod_Mission::SaveReport, {},
      {core::Value(core::DataUtils::transStrToByteArray(_warData->reportLabel, kReportLabelSize)),
       core::Value(core::DataUtils::transStrToByteArray(_warData->reportData, kReportDataSize))});
}

void WarView::hideLoadingPanel() {
  if (_view != nullptr) _view->hideLoading();
}

void WarView::showItemTip(bool value) {
  if (_view == nullptr) return;
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(value);
}

platform::Clipboard& WarView::clipboard() {
  if (auto* document = launcher::CliendAnd::instance()) return document->application().clipboard();
  return m_ownClipboard;
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::WarView> View::war() { return createObject<battle::WarView>(); }

}  // namespace core
