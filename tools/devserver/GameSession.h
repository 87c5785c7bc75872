#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "character/PlayerDetailDelta.h"
#include "core/protocols/ActionRecord.h"
#include "core/protocols/FrameHeader.h"
#include "core/protocols/Value.h"
#include "devserver/DailyCountStore.h"
#include "devserver/DuelStore.h"
#include "devserver/EscortStore.h"
#include "devserver/FamilyStore.h"
#include "devserver/FamilyWarStore.h"
#include "devserver/FateCardStore.h"
#include "devserver/GuideScript.h"
#include "devserver/HomeStore.h"
#include "devserver/LootStore.h"
#include "devserver/MissionStore.h"
#include "devserver/NightmareStore.h"
#include "devserver/PetStoneStore.h"
#include "devserver/QueueBoard.h"
#include "devserver/SweepUpdateWriter.h"
#include "platform/core/ByteArray.h"
#include "platform/core/WallClock.h"

namespace activity {
class FindBackItemInfo;
}  // namespace activity

namespace devserver {

class Accounts;
class OnlinePlayers;
class RequestLog;
class Towns;
struct PetRow;
struct Role;
struct StoredFormation;
struct StoredQuest;
struct StoredItem;

// An item record as the item messages carry it after the table id.
void writeItemRecord(platform::ByteArray& body, const StoredItem& item);
// One whole pet record: the stored values, the experience towards the next level and the rest
// of a new pet's; the holes open at the pet's level with their stones.
void writePet(platform::ByteArray& body, const PetRow& pet, int grow,
              const std::array<int, PetStoneStore::HOLES>& stones, std::int64_t exp);

// One game connection: the gateway header, then request frames, each answered from the
// accounts or logged as not answered yet.
class GameSession : public std::enable_shared_from_this<GameSession> {
 public:
  static constexpr std::size_t GATEWAY_HEADER_SIZE = 128;
  // The seeded second player whose detail, equipment and pets any session may ask for.
  static constexpr std::string_view SEEDED_GUID = "00000000000000b2";
  static constexpr std::string_view SEEDED_NAME = "李四";
  static constexpr std::string_view SEEDED_PET_GUID = "00000000000000c1";
  // Larger request bodies end the connection; no request of the game comes near it.
  static constexpr std::int32_t MAX_BODY = 64 * 1024;
  static constexpr std::string_view GATEWAY_PREFIX = "kvg_l7_forward\r\n";

  // `loginKey` checks the signature of Connect; empty, every login is refused. `clock` is the
  // server's clock, read once for each request, timer and control the session answers.
  GameSession(asio::ip::tcp::socket socket, Accounts& accounts, Towns& towns, OnlinePlayers& online,
              RequestLog& log, std::string loginKey, const platform::WallClock& clock);

  void start();
  // Ends the connection, as a control of its own (the server's stop) or within an answer.
  void close();
  // The name of the role that entered the scene on this connection; empty before.
  std::string roleName();
  // Sets the family war's phase and tells every online player the activity state (158).
  // `now` is the server time of the control, read once (serverSeconds).
  static void setFamilyWarPhase(Accounts& accounts, OnlinePlayers& online, std::int64_t now,
                                int phase);
  // Sets the family war's phase as though it was set a preparation ago, for a server that
  // starts in it (no one is online yet).
  static void startFamilyWarPhase(Accounts& accounts, std::int64_t now, int phase);
  // Makes the ranked roles 1 to count ("名士01" ...) that are missing, from level 61 up, each
  // level and silver above the one before (GameSessionRank.cpp).
  static void seedRankedRoles(Accounts& accounts, int count);
  // Opens the world-boss event in its town, the boss starting after `startIn` seconds and the
  // event ending `lasting` seconds later, and tells every online player (925). The event starts,
  // and is told, at the one instant `now`.
  static void openWorldBoss(Accounts& accounts, OnlinePlayers& online, std::int64_t now,
                            int startIn, int lasting);
  // Tells every online player whether the world-boss event is open at `now`: its switch (925)
  // and its timed activity (930).
  static void announceWorldBoss(Accounts& accounts, const OnlinePlayers& online, std::int64_t now);
  // The server's own chat line of a channel (4 notice, 5 post, 8 corner message, 9 notify) to
  // every online player, without a sender (GameSessionChat.cpp). False, sending nothing, for
  // another channel or a text over the line's 128 bytes.
  static bool announce(OnlinePlayers& online, int channel, const std::string& text);
  static bool announcedChannel(int channel);
  // The server's day was turned (/control/newday): the role hears every daily list the turn
  // starts again, the market's count (616), the login gift's day (182), today's event counts
  // (303), the incense counters of a member (522) and the day's money draws (105).
  void dayTurned();
  // Tells every online player the state of the timed activities firstId to lastId (930), as
  // the server's state has them at `now`.
  static void pushTimedActivities(Accounts& accounts, const OnlinePlayers& online, std::int64_t now,
                                  int firstId, int lastId);
  // Raises the role's level: stores it, pushes the level delta (105) and one unlock push (1000)
  // for every unlock whose level lies above the old level and at most the new one.
  void raiseLevel(int level);
  // The server time the client is sent, and every timer of the server: the clock's whole
  // seconds since the epoch.
  static std::int64_t serverSeconds(const platform::WallClock& clock);
  // The server time of the request, timer or control this session answers now: the clock is
  // read once as it reaches the session, so every body and push of one answer tells one
  // instant.
  std::int64_t serverSeconds() const { return m_now; }

 private:
  using Answer = void (GameSession::*)(const core::ValueList&);
  struct Handler {
    const core::ActionRecord* record;
    // Widths of the record's fixed-width text blocks, in field order.
    std::vector<std::size_t> blockWidths;
    Answer answer;
  };
  // Request number → how it is read and answered.
  static const std::map<int, Handler>& handlers();
  // The formation requests' entries of the handler table.
  static std::map<int, Handler> formationHandlers();
  // The mission fight's and the saved report's entries (GameSessionFight.cpp).
  static std::map<int, Handler> fightHandlers();
  // The missions' entries (GameSessionMission.cpp).
  static std::map<int, Handler> missionHandlers();
  // The arena's entries (GameSessionArena.cpp).
  static std::map<int, Handler> arenaHandlers();
  // The pet duel's entry (GameSessionDuel.cpp).
  static std::map<int, Handler> duelHandlers();
  // The character panel's pet requests (GameSessionRole.cpp).
  static std::map<int, Handler> roleHandlers();
  // Spirit stones and luck stones (GameSessionStones.cpp).
  static std::map<int, Handler> stoneHandlers();
  // The zoo's entry (GameSessionRecruit.cpp).
  static std::map<int, Handler> recruitHandlers();
  // The sweep's request (GameSessionSweep.cpp).
  static std::map<int, Handler> sweepHandlers();
  // The forge's request (GameSessionForge.cpp).
  static std::map<int, Handler> forgeHandlers();
  // The tower's request and its ranking (GameSessionTower.cpp).
  static std::map<int, Handler> towerHandlers();
  // The nightmare tower's requests (GameSessionNightmare.cpp).
  static std::map<int, Handler> nightmareHandlers();
  // Chat lines and the look-up behind their links (GameSessionChat.cpp).
  static std::map<int, Handler> chatHandlers();
  // The mail box's requests (GameSessionMail.cpp).
  static std::map<int, Handler> mailHandlers();
  // The relations of module 12 (GameSessionFriend.cpp).
  static std::map<int, Handler> friendHandlers();
  // The families of module 19 and the one shop request by id (GameSessionFamily.cpp).
  static std::map<int, Handler> familyHandlers();
  // The family purse's donation and prayer (GameSessionFamilyDonate.cpp).
  static std::map<int, Handler> familyDonateHandlers();
  // The family war's requests (GameSessionFamilyWar.cpp).
  static std::map<int, Handler> familyWarHandlers();
  // The active value, its chests, the timed activities (GameSessionActivity.cpp).
  static std::map<int, Handler> activityHandlers();
  // The login gift (GameSessionActivity.cpp).
  static std::map<int, Handler> rewardShopHandlers();
  // The NPC shop's buying, selling and buying back (GameSessionCommerce.cpp).
  static std::map<int, Handler> commerceHandlers();
  // The family shop's research (GameSessionFamilyShop.cpp).
  static std::map<int, Handler> familyShopHandlers();
  // The rankings (GameSessionRank.cpp).
  static std::map<int, Handler> rankHandlers();
  // The home market's trades (GameSessionMarket.cpp).
  static std::map<int, Handler> marketHandlers();
  // The farm's requests (GameSessionHome.cpp).
  static std::map<int, Handler> homeHandlers();
  // The fate-card hand's card change (GameSessionFateCard.cpp).
  static std::map<int, Handler> fateCardHandlers();
  // The dragon caves' request and the dice board's (GameSessionLoot.cpp).
  static std::map<int, Handler> lootHandlers();
  // Research (GameSessionProgress.cpp) and money drawing (GameSessionZhaoCai.cpp).
  static std::map<int, Handler> progressHandlers();
  // Draws silver for ingots (139) within the day's draws of the VIP level: result 469 with the
  // silver and the detail (ingots, silver, draws of the day), or -1006 past the draws and -1007
  // short of ingots.
  void onZhaoCai(const core::ValueList& values);
  // The goal chain (GameSessionGoal.cpp): the current goal in result 751 -1048 (count 2, goal,
  // 1 when the role's level reaches it), -1 once every goal is claimed. A claim (927) of the
  // current goal when reached moves the chain on and pushes the next.
  void sendGoal();
  void onGetAward(const core::ValueList& values);
  // The daily guide's counts (1003 → 1006): the action points bought today of the VIP row's
  // purchases; the pool's refreshes, the tower's fights, the escorts and the arena's challenges
  // done today of their stand-in allowances; no dice-board purchase.
  void onGuideCounts(const core::ValueList& values);
  // One more time today of a counted activity, done by the connection's role.
  void countToday(DailyCountStore::Kind kind);
  void enterScienceMuseum();
  // Technology upgrades (608). The research results, of technologies and formations, come as
  // operation results (130), whose tips the player sees.
  void onTechnologyAction(const core::ValueList& values);
  // Push 611 of every technology, or of one, with the seconds left at `at`: one request tells
  // one instant.
  void sendTechnologies(std::int64_t at);
  void sendTechnology(int id, std::int64_t at);
  // Formation upgrades (606): 0 starts one from the role's beads on the research queue, 1
  // buys its end for ingots; every change pushes 613 of the formation and the formation list.
  void onDeployAction(const core::ValueList& values);
  // Push 613 of every formation (id -1), or of one, with the seconds left at `at`.
  void sendFormationUpdate(int id, std::int64_t at);
  // Ends the role's running upgrades whose time is over and waits for the next.
  void finishResearch();
  // Ends every running upgrade now: the research queue was sped up.
  void endResearchNow();
  // The escort run (GameSessionEscort.cpp).
  static std::map<int, Handler> escortHandlers();
  // Request number → "Mod_X(module:M), Name(action:A)" of the first listed record sending it.
  static const std::map<int, std::string>& requestNames();
  // "Mod_X(module:M), Name(action:A)" of a record, for the log.
  static std::string describe(const core::ActionRecord& record);

  // --- Reading
  void readGatewayHeader();
  void readFrameHeader();
  void readBody(int request, std::size_t length);
  void route(int request, platform::ByteArray& body);
  // Reads the clock for the request, timer or control about to be answered.
  void readClock();
  static core::ValueList decode(const Handler& handler, platform::ByteArray& body);

  // --- Answers
  void onConnect(const core::ValueList& values);
  void onRegister(const core::ValueList& values);
  void onSceneInfo(const core::ValueList& values);
  void onServerTick(const core::ValueList& values);
  void onNewItem(const core::ValueList& values);
  void onUseItem(const core::ValueList& values);
  void onMoveItem(const core::ValueList& values);
  void onDiscardItem(const core::ValueList& values);
  void onSortItem(const core::ValueList& values);
  void onOpenBox(const core::ValueList& values);
  // The character panel (GameSessionRole.cpp). Taking off moves the worn item to the first free
  // bag slot, answered by its move (208) and its update (200).
  void takeOff(int slot, const std::string& guid);
  // Opens carried-pet slots up to the index for their ingots, answered by the ingots delta and
  // the carried list at its new size (210).
  void openPetSlots(int lastIndex);
  // Recruits (operation 0) or releases the listed pets, the releases answered by their
  // deletion (600).
  void onRecruitAction(const core::ValueList& values);
  // The zoo (GameSessionRecruit.cpp). Entering the own zoo answers 751 with 390 and the recruit
  // states (598); another's is refused.
  void onEnterBuilding(const core::ValueList& values);
  // Recruits the offer at the position for its coins into the first free carried slot,
  // answered by the coins (105), the state (598) and the carried list (210); refusals are
  // home results: 380 (another offer, recruited already, out of reach), 459 (coins short),
  // 382 (the carried pets full).
  void recruitPet(int pos, int tableId);
  // Adds one or n of the role's free growth points to a carried pet, or washes the pet's
  // points back into the pool; answered by the pet's growth (116) and the pool (105).
  void onRefreshPetPoint(const core::ValueList& values);
  // Ascends a carried pet by its level's row, free while a free ascension is left and for
  // ingots after; answered by the pet's level (116) and the ascensions left (217).
  void onPetFly(const core::ValueList& values);
  // Spirit stones (GameSessionStones.cpp), for the connection's own carried pets only: setting
  // a stone from the bag or the warehouse into an open hole (a stone there goes back to the
  // bag), taking one out, upgrading one in place with three more of its kind, and merging four
  // stones or eight luck stones into one of the next level. Each answers the hole (763) and the
  // item pushes, then its result code (764, 766).
  void onEmbedLingShi(const core::ValueList& values);
  void onUnLoadLingShi(const core::ValueList& values);
  void onMergeLingshi(const core::ValueList& values);
  void onMergeLingPo(const core::ValueList& values);
  // Takes that many of the kind from the bag, then the warehouse; false, taking none, when
  // fewer are held.
  bool takeStones(int tableId, int count);
  // Puts that many of the kind into the bag, on the stack of its kind when it holds one, and
  // pushes the bag; false, putting none, when it holds none and is full.
  bool giveItem(int tableId, int count = 1);
  void sendStoneHole(const std::string& pet, int hole, int stone);
  // The result code answering the request (766 for the luck stones, else 764).
  void sendStoneResult(const core::ActionRecord& request, int code);
  // The forge (GameSessionForge.cpp): strengthening adds a star to a worn item for the star's
  // silver (105, 200, then 751 350; refused 345 at the top star, 348 short of silver);
  // upgrading swaps a worn item for its recipe's result, the materials consumed and for a VIP
  // upgrade the missing ones paid in ingots (material pushes, 201, then 751 363; refused 360
  // for another item, 361 short of silver, 362 short of materials or ingots). The refusals
  // come as operation results (130), whose tips the player sees.
  void onUpgradeAction(const core::ValueList& values);
  // A home action result (751) without payload.
  void sendHomeResult(int code);
  // A pet delta (116) of one whole-number field.
  void sendPetDelta(const std::string& pet, int field, std::int32_t value);
  // Push 105 of the own player: those attributes of the role.
  void sendOwnDelta(const std::vector<character::PlayerDetailDelta::Attr>& attrs);
  void onEnterTown(const core::ValueList& values);
  void onPlayerDetail(const core::ValueList& values);
  void onBaseAttr(const core::ValueList& values);
  void onMoveTo(const core::ValueList& values);
  void onLeaveFamilyCity(const core::ValueList& values);
  // The connection's player leaves its town, for the others there.
  void leaveTown();
  // The connection ended: its player leaves its town and goes offline.
  void disconnected();
  void onShowEventList(const core::ValueList& values);
  void onOpenShop(const core::ValueList& values);
  void onKeys(const core::ValueList& values);
  void onPractice(const core::ValueList& values);
  void onQueueAccelerate(const core::ValueList& values);
  void onQueueOpen(const core::ValueList& values);
  void onTipOpened(const core::ValueList& values);
  // Quests: accepting answers 511, handing in 515 (and 514 for a repeatable quest), giving up
  // operation result 20; refusals are operation results.
  void onAcceptQuest(const core::ValueList& values);
  void onSubmitQuest(const core::ValueList& values);
  void onCancelQuest(const core::ValueList& values);
  void onBuyPower(const core::ValueList& values);
  // The sweep (GameSessionSweep.cpp): a begin request sweeps a passed normal mission for its
  // rounds (as far as the action points reach), an elite request one passed hero mission; each
  // fight and clear award comes as a timed update (406), each round spends action points
  // (105) and is stored with its silver. Stop ends the running sweep.
  void onSweep(const core::ValueList& values);
  // The sweep's next fight or award, on its timer: an answer of its own, reading the clock.
  void sweepStep();
  void endSweep();
  void sendSweepUpdate(const SweepUpdateWriter::Update& update);
  void onSystemSetting(const core::ValueList& values);
  // A mission fight (400): the role against the monster group, answered with its report
  // (401); an unknown group or a connection without a role is refused in the log.
  void onFightMonster(const core::ValueList& values);
  void onSaveReport(const core::ValueList& values);
  // Missions (GameSessionMission.cpp): the list answers 129 with the town's open missions of
  // the kind (normal ones up to the first not passed), creating a listed one answers 120 and
  // starts a run, entering it (request 102 with the run's id, which the town entry shares)
  // 103 with the passed flag of the role's record. A won fight
  // against a group of the run takes it off; the last one pushes the pass reward 521. The box
  // answers 235 with an item in the bag (operation result -1045 when the bag is full), leaving
  // answers 127 with the role's town, and a hero refresh charges its ingots and pushes the
  // town's hero list again.
  void onMissionList(const core::ValueList& values);
  void onCreateMission(const core::ValueList& values);
  bool entersMissionRun(const core::ValueList& values);
  void onEnterMission(const core::ValueList& values);
  void onLeaveMission(const core::ValueList& values);
  void onChooseReward(const core::ValueList& values);
  // --- Daily activity and gifts (GameSessionActivity.cpp), always as the connection's role:
  // the active value (302 → 303, this login's day marked, then the gift list 142: the new-hand
  // gift with its cool-down from the first push, today's salary and VIP gift; the client asks
  // 302 at game entry), a chest's claim (304: only a reached, unclaimed chest, answered by the
  // chest bits 307 and the reward 235), the timed activities (931 → 929), and a gift's claim
  // (234 naming a gift pack: only a listed one past its cool-down, answered by 235 and 142).
  void onActiveValue(const core::ValueList& values);
  // The active value's reply 303: the month's days and today's event counts.
  void sendActiveValue();
  void onReceiveAward(const core::ValueList& values);
  void onTimeActivity(const core::ValueList& values);
  void sendGifts();
  // False for a box that is no gift pack, which is the mission's.
  bool claimGift(int pack);
  void sendAwardInfo();
  void sendPackReward(int pack);
  // The active-value shop and the login gift (GameSessionActivity.cpp): a good of shop 8
  // (135: bought only when the month's value, less what was spent, covers its price; the price
  // is spent, the good goes to the bag, 306 tells the new value), the login gift's list (181
  // → 182: the day of the run counted from its first list, today's claim, the days given),
  // today's box (a 234 of today's pack, answered by 235 and 182) and a give (183: only to a
  // friend, a day before today or today's once claimed, each once; answered by 182).
  void onBuyActiveShopGood(const core::ValueList& values);
  void onLoginGiftList(const core::ValueList& values);
  void onLoginGiftGive(const core::ValueList& values);
  // False for a pack that is not today's login box.
  bool claimLoginGift(int pack);
  void sendLoginGiftList();
  int loginGiftDay();
  std::int64_t monthActiveValue();
  // The role's missed days not bought back yet (178/180 → 179, from a fixed table of days
  // before today); the find-back button (932 of activity 2013) after the active value (302,
  // asked at game entry) while there are some; a buy-back only of a listed row, its price taken
  // from the balance. The quiz's answer (926 → 130 −1043 with the quiz queue cooling in 310
  // and the day's count in 105; −1044 while the queue cools or the day's answers are used up).
  std::vector<activity::FindBackItemInfo> findBackRows();
  void sendFindBackActivity();
  void sendFindBackList();
  void onFindBackList(const core::ValueList& values);
  void onFindBackOne(const core::ValueList& values);
  void onAnswer(const core::ValueList& values);
  void onRefreshHeroMission(const core::ValueList& values);
  std::vector<MissionStore::Mission> openMissions(int kind, int town);
  void sendMissionList(int kind, int town);
  // The run's group fell in a won fight.
  void missionGroupFell(int groupId);
  // Fights the monster group and sends its report (401); whether the role won, none for an
  // unknown group or a connection without a role. `data` heads the report's replay key.
  std::optional<bool> fightGroup(int groupId, const std::string& data);
  // The pet duel's request 402: a line-up operation answered by its 403 (a refusal by an
  // operation result), or the start of a run.
  void onDuelRequest(const core::ValueList& values);
  // A run of the line-up against a wave: one report 410 per fight, then the state 404.
  void runDuelWave(int wave);
  // A passed wave opens the first closed slot of the line-up (411).
  void openNextDuelSlot(DuelStore::LineUp& lineUp);
  // The arena of module 15 (GameSessionArena.cpp): the info 954 from the ladder; a challenge
  // fought at once (401), the ranks swapped on a win, a report stored for both, a cool-down
  // and a new 954; the clearing (ingots by 105, then 970) and the purchase (105, then 954);
  // the ranking 965; a stored report's 401 again.
  void onArenaInfo(const core::ValueList& values);
  void onArenaChallenge(const core::ValueList& values);
  void onArenaOperate(const core::ValueList& values);
  void onArenaRankList(const core::ValueList& values);
  void onArenaViewReport(const core::ValueList& values);
  // Credits a fight's silver and reputation and tells both.
  void payArenaFight(std::int64_t silver, std::int64_t reputation);
  void sendArenaInfo();
  // The role's ingots after a spend, as a 105 delta; false, logged, when they do not cover it.
  bool spendIngots(std::int64_t price, const std::string& what);
  // The role's duel activity (932) and the duel state (404), when the role has one.
  void sendDuelActivity(const Role& role);
  // The tower (GameSessionTower.cpp): opening answers the whole climb (408), a fight the
  // layer's report (412) and, when won, the layer and its award; the automatic climb passes a
  // layer a second up to the best one (ended by a full bag with -1047); a reset costs 0, 100,
  // then 200 ingots; closing or stopping ends the climb.
  void onTowerRequest(const core::ValueList& values);
  void fightTowerLayer(int layer);
  void scheduleTowerClimb();
  // The automatic climb's next layer, on its timer: an answer of its own, reading the clock.
  void climbTowerLayer();
  void stopTowerClimb();
  void sendTowerUpdate(const std::string& what, const platform::ByteArray& body);
  int towerResetsAllowed();
  int freeBagCells();
  // The rankings (GameSessionRank.cpp): 1012 answers 1013 with the roles by level (and
  // experience) or by silver, the best climbers of the tower, or no one, in 50 rows.
  void onRankDetail(const core::ValueList& values);
  // Chat (GameSessionChat.cpp), as the connection's role: a world line goes to everyone online,
  // a family line to the family's members online, a private line to the partner its GUID
  // names and, echoed with param 1 under the partner's id and name, to the sender; the two
  // become each other's recent contacts. A world or family line naming another GUID, a family
  // line of a role in no family, a private line to oneself and a line of another channel are
  // refused in the log; a private line to one not online answers result -60.
  void onSendChat(const core::ValueList& values);
  // A link's item (kind 0, any container of the owner) or pet (kind 1) as 146; anything else
  // is refused in the log.
  void onLinkInfo(const core::ValueList& values);
  // One line of each announced channel to this connection, at its entry (--announce).
  void sendEntryAnnouncements();
  // Mail (GameSessionMail.cpp), for the connection's own box: the list answers 981; marking
  // read and deleting (one, or every mail with GUID_INVALID and -1) answer nothing; a sent
  // mail goes into the receiver's box under the sender's login name, and the receiver hears
  // 985. A request naming another role as the connection's own is refused in the log.
  void onOpenMail(const core::ValueList& values);
  void onReadMail(const core::ValueList& values);
  void onDeleteMail(const core::ValueList& values);
  void onSendMail(const core::ValueList& values);
  void sendMailList();
  // Whether the GUID is the connection's role; else logs the refusal.
  bool ownMailRequest(const core::ActionRecord& record, const std::string& guid);
  // Formations (GameSessionFormation.cpp): the list answers 503 with every formation, slot
  // and skill changes echo their values, activation answers operation result 10, learning or
  // upgrading a skill answers a new skill list. Requests outside the five formations or the
  // nine slots are logged and not answered.
  void onDeployList(const core::ValueList& values);
  // The formation list 503, logged with the verb ("answered ", "pushed ").
  void sendDeployList(const std::string& verb);
  void onSetDeploy(const core::ValueList& values);
  void onActiveDeploy(const core::ValueList& values);
  void onExchangeDeploy(const core::ValueList& values);
  void onSetSkill(const core::ValueList& values);
  void onExchangeSkill(const core::ValueList& values);
  void onSkillList(const core::ValueList& values);
  void onOperateSkill(const core::ValueList& values);
  // The stored formation of the request's first value; none, logged, for an id outside 1 to 5.
  std::optional<StoredFormation> formationOf(const core::ActionRecord& record,
                                             const core::ValueList& values);
  // Applies the change to the request's formation, stores it and echoes the request's values
  // as the reply; a change that returns false (a slot out of range) is logged and not answered.
  void changeFormation(const core::ActionRecord& record, const core::ValueList& values,
                       const std::function<bool(StoredFormation&)>& change);

  // --- Writing
  // Whole days of server time and the days the control turned, for the counters that start
  // again each day.
  std::int64_t serverDay() const;
  void sendConnectReply(const std::string& openId, const std::optional<Role>& role);
  void sendServerTime();
  // The player detail delta of a role with every attribute.
  void sendPlayerDetail(const Role& role);
  // The role's pets as one carried list.
  void sendPets(const Role& role);
  // 105, 201 and 210 of the seeded second player.
  void sendSeededPlayer();
  // The role's whole quest state (507), pushed at the town entry.
  void sendQuestState(const std::string& role);
  static void writeAcceptedQuest(platform::ByteArray& body, const StoredQuest& quest);
  void sendResult(int code, int parameter);
  void sendSkillList();
  void sendReply(int number, const core::TypeList& types, const core::ValueList& values);
  void sendFrame(int number, const platform::ByteArray& body);
  // The hand's card (224): mode 1 changes it, mode 0 raises its star (raiseCardStar).
  void onMingPaiLevelUp(const core::ValueList& values);
  // The card becomes its star row's next card, its level lowered, for the row's soul power and
  // chips: 221 with the card and the purse; a card without a row is refused in the log, a
  // level, soul power or chips short answer results -652, -650 and -653.
  void raiseCardStar();
  // A soul bought with chips (215 operation 5) by its exchange id: the soul into the soul bag
  // (201) and the purse; chips short answer -653, a full soul bag -654.
  void exchangeChips(int id);
  // The soul bag, the own hand (221, all) and the purse (soul power and chips), after the
  // scene info; a new role first gets its starting souls.
  void sendFateCards();
  void sendSoulPower();
  // A move from or to the soul bag or the hand, answered by 222 and 203; false for a move
  // that touches neither.
  bool moveSoul(const core::ValueList& values);
  // A soul's level-up (225): soul power by its level, then 220 for a hand's soul or an item
  // update (200) for the soul bag's, and the soul power.
  void onSoulLevelUp(const core::ValueList& values);
  void onSoulOperation(const core::ValueList& values);
  // The card room (GameSessionCardRoom.cpp): entering answers the room on show (231), dealing
  // the free room starts its refresh queue (310) and a paid room charges its price; a flip
  // charges the flip's price once the day's free flips are used, then answers the card (232),
  // the result (230) and, for a soul, the soul bag (201).
  void onEnterCardRoom(const core::ValueList& values);
  void onDealCardRoom(const core::ValueList& values);
  void onFlipCard(const core::ValueList& values);
  void sendCardRoom(const FateCardStore::Room& room);
  // Takes a price of that currency kind (0 silver, 1 ingots) with its 105 delta.
  bool chargeCurrency(int kind, int price, const std::string& what);
  // Sends frames to this connection for as long as it lives; nothing after.
  std::function<void(int number, const platform::ByteArray& body)> toThisSession();
  // A new-items message (201) of the role's own container with its size (flag 1: no gains).
  void sendContainer(int container);
  void sendDiscard(int container, int slot, const std::string& guid);
  // The session's queues (310), and the ingots delta of a queue's price.
  void sendQueues();
  bool chargeIngots(int price, const std::string& what);
  // A tutorial tip to open (1001).
  void sendTipOpen(int guideId);
  void writeNext();

  // --- The escort run (GameSessionEscort.cpp)
  void onEscortRoad(const core::ValueList& values);
  void onEscortRefresh(const core::ValueList& values);
  void onEscortRefreshToTop(const core::ValueList& values);
  void onEscortStart(const core::ValueList& values);
  void onEscortRob(const core::ValueList& values);
  void onEscortSpeedUp(const core::ValueList& values);
  // A runner change (913) with the subject's counters, to this session or to every one.
  void sendEscortChange(int kind, const std::string& subject, const EscortStore::Run& run,
                        bool toAll);
  // The own run leaves the road and pays its reward (913 kind 2, 105, 751 code 471).
  void finishEscort(const EscortStore::Run& run);
  void finishEndedEscort();
  void sendEscortRole(int role);

  void log(const std::string& line);

  // --- Relations (GameSessionFriend.cpp)
  // The three lists (322).
  void onFriendList(const core::ValueList& values);
  // Operations 0 (by GUID, or by name with the invalid GUID), 1, 2 and 5; refusals are the
  // results -41 (self), -42 (no such role) and -44 (a friend already).
  void onFriendAction(const core::ValueList& values);
  void onAddAllFriends(const core::ValueList& values);
  void sendFriendList();
  // An online-state push (324) of a kind without further fields.
  void sendOnlineState(const std::string& guid, int kind);
  // Tells the online players who hold the role as a friend that it came online or left (324
  // kinds 0 and 1).
  void tellFriendsOnline(bool online);
  // Recommends the online players who are not yet the role's friends (325), as the friend
  // function opens.
  void sendRecommendations();
  // Tells the target, when online, that the role added it as a friend (324 kind 2).
  void tellAddedMe(const std::string& target);
  void writeRelationEntry(platform::ByteArray& body, const Role& role);
  // A stored role or the seeded player.
  std::optional<Role> relationTarget(const std::string& guid);
  // The body names this connection's role; one naming another is refused and logged.
  bool ownsBody(const std::string& guid, const core::ActionRecord& record);

  // --- Families (GameSessionFamily.cpp), always as the connection's role: the operation
  // packet's operations, each read from a body of exactly its size (another size is refused in
  // the log, changing nothing), checked against the role's post and the family limits and
  // answered by an operation result 771 or by its reply (772, 773 with the events 774 of the
  // own family, 780, 784). Every change pushes its event (775) to the family's online members;
  // joining, leaving, being fired and dismissing push the role's family GUID (105) to it when
  // online; the leader and elders online hear result 120 as the applicants come and go.
  void onFamilyOperation(const core::ValueList& values);
  // The family purse (GameSessionFamilyDonate.cpp): a donation of whole thousands of earth
  // spirit beads turns each thousand into a point of contribution and family experience
  // (results 59, 60 short of beads, 61 otherwise refused); a prayer spends the level's
  // contribution for one of the ten prizes, put in the bag, and answers 130 -1040 with the slot
  // (-1041 no family or no prayers left, -1042 short of contribution, -1045 a full bag). Each
  // change pushes the purse's beads, contribution and prayers used (105).
  void onFamilyDonation(const core::ValueList& values);
  void onFamilyPray(const core::ValueList& values);
  void sendPurse(const FamilyStore::Purse& purse);
  // Request 135: a good of the active-value shop (shop 8: onBuyActiveShopGood), of the NPC's
  // shop, or (shop -1) an item of the buy-back list, into the
  // first free bag slot for its price in silver; the bag's item push, the silver (105)
  // and, for a buy-back, the new list (143) follow. Refused without a free slot or silver.
  void onBuyItem(const core::ValueList& values);
  // --- The farm (GameSessionHome.cpp)
  // 554: the role's own farm or a friend's → 557, the whole farm (560) and the beads (105).
  void onEnterHome(const core::ValueList& values);
  // 581, read by hand: operation, count n (at most 2), n values; 8 + 4n bytes.
  void onFarmAction(const core::ValueList& values);
  void sendFarm(const std::string& owner, int index);
  void sendFarmYield(int code, const std::vector<std::pair<int, int>>& entries);
  // The role's five spirit bead counts (105). The earth beads are the family purse's, which the
  // donation and the market spend too; the farm's store holds the other four kinds.
  void sendBeads();
  std::array<std::int64_t, 5> beadCounts();
  void addBeads(int type, std::int64_t count);
  void sendFarmMessages(const std::string& owner, bool toOwner);
  // --- The dragon caves (GameSessionLoot.cpp)
  // 790, read by hand: an operation and its parameters, 4, 8 or 12 bytes. [0] → the cave list
  // (794); [1, level] opens for the cave's price → 791 code 1; [2, level] → 792, 791 code 6
  // and the drops (795); [3, style] pays the style → 792, 791 code 9, 793, 795, at times 13
  // (a critical kill) and 18 (the king comes); [4, table id, slot] → 795 and the bag; [5] →
  // 796; [6] → 791 code 17; [7, style] → 796 and 791 code 16, 19 when the king falls.
  void onDragonAction(const core::ValueList& values);
  void sendDragonResult(int code, int parameter);
  void sendCaveList();
  void sendFightResult(int level);
  void sendDropList();
  void sendDropMessage(int owner, const std::vector<int>& items);
  void sendKingHp();
  void openCave(int level);
  void enterCave(int level);
  // Takes the style's ingots or items from bag and warehouse; a shortage sends its result.
  bool payDragonStyle(const LootStore::Style& style);
  void attackDragon(int style);
  void attackKing(int style);
  void pickDrop(int tableId, int slot);
  // --- The dice board (GameSessionBoard.cpp)
  // 450 → 451 the board; 452 [flag] throws (flag 0: 5 action points, the die from the throw
  // count; 1: the landing square moves on; 2: after a fight, a loss falls back three squares;
  // 3: the next layer's first square) → 453 with the stones walked over; 454 → 455 for the
  // landing square (its prize, or a fight with flag 2 and a 401); 458 [point, price] throws the
  // point for the server's own price → 453.
  void onChessEnter(const core::ValueList& values);
  void onChessThrow(const core::ValueList& values);
  void onChessMoveResult(const core::ValueList& values);
  void onChessBuyPoint(const core::ValueList& values);
  void sendBoard();
  void moveOnBoard(LootStore::Board& board, int die, int to);
  void unlockField(int field);
  void plantField(int field, int crop);
  void reapAll();
  void stealAll();
  // 602: the tree of the own farm or a friend's is watered (0) or the own one harvested (1).
  void onTreeAction(const core::ValueList& values);
  // 605 of the owner's tree, the whole tree.
  void sendTree(const std::string& owner);
  void waterTree(const std::string& owner);
  void harvestTree();
  // The own role or a friend of it.
  bool isHomeOf(const std::string& owner);
  // --- The experience pool (GameSessionHome.cpp)
  // 579 of class 3 → 751 390 and the whole pool (625).
  void enterPool();
  // 622: put one drug in for earth beads (0), give the whole pool (2) or an amount (4) to a
  // carried pet, refresh the grade (5: free ones first, then ingots), refresh to the top (7:
  // VIP 4, ingots) → 625, the beads or ingots (105) and the pet's level and experience (116).
  void onPoolAction(const core::ValueList& values);
  void sendPool();
  // The role's pool with the put-ins counted today.
  HomeStore::Pool todaysPool();
  void fillPool();
  void givePoolExp(int mode, std::int64_t amount, int position, const std::string& pet);
  void refreshDrug(bool toTop);
  // Tells the tree ripe when its flowering ends while its farm is still on show.
  void watchFlowering(const std::string& owner, std::int64_t seconds);
  // Request 136: the bag item of that slot and GUID is sold for half its price at the shop
  // (1 silver a piece when the shop does not sell it) and joins the buy-back list.
  void onSellItem(const core::ValueList& values);
  void sendBuyback();
  // Request 614: groups of earth beads for ingots, group i of the day costing 2 × i, within
  // the day's limit of the VIP level (result 366 past it); the market push (616, the day's
  // resources and groups) and the ingots and beads (105) follow. A trade short of ingots or
  // of another kind is only logged.
  void onMarketAction(const core::ValueList& values);
  // Push 616 with today's resources traded and groups bought; after the login only on a day
  // with purchases.
  void sendMarket();
  // Request 305: shop 10 is the family shop, for members only; shop 8 the active-value shop.
  void onOpenShopById(const core::ValueList& values);
  // The family shop (GameSessionFamilyShop.cpp). Its list (134) is priced in contribution, each
  // good with its research state for the family. A research (782) answers result 771: 84 with
  // the table id once stored, 85 for anyone but the leader, 88 researched already, 86 and 87
  // below the good's family level or experience, 89 for a good it does not sell. A purchase
  // (135 with shop 10) of a researched good spends contribution: the bag's item push and the
  // purse (105) follow; too little contribution answers 130 -1042, a full bag -1045.
  void sendFamilyShop(const std::string& family);
  void onFamilyResearch(const core::ValueList& values);
  void onBuyFamilyShopGood(const core::ValueList& values);
  void familyApply(platform::ByteArray& body);
  void familyLeave(platform::ByteArray& body);
  void familyRecruit(platform::ByteArray& body);
  void familyRefuse(platform::ByteArray& body);
  void familyFire(platform::ByteArray& body);
  void familyAppoint(platform::ByteArray& body);
  void familyDepose(platform::ByteArray& body);
  void familyDemise(platform::ByteArray& body);
  void familyInvite(platform::ByteArray& body);
  void familyCreate(platform::ByteArray& body);
  void familyDismiss(platform::ByteArray& body);
  void familyRename(platform::ByteArray& body);
  void familyPlacard(platform::ByteArray& body);
  void familySearch(platform::ByteArray& body);
  void familyDetail(platform::ByteArray& body);
  void familyList(platform::ByteArray& body);
  void familyRefuseSetting(platform::ByteArray& body);
  void familyLevelUp(platform::ByteArray& body);
  void familyGroupNumber(platform::ByteArray& body);
  void familyLogo(platform::ByteArray& body);
  void familyMemberList(platform::ByteArray& body);
  void familyGuardLevelUp(platform::ByteArray& body);
  // The incense offering and the extra offering (GameSessionFamilyIncense.cpp): each answers
  // with its result, and a success charges, then pushes the detail delta and the counters.
  void familyIncense(platform::ByteArray& body);
  void familyBuyIncense(platform::ByteArray& body);
  // The role's incense counters of today (522): offerings left, extra offerings left to buy,
  // the next one's price.
  void pushIncenseCounters();
  void familyApplications(platform::ByteArray& body);
  // An operation result 771 (code, param, extra, extra1) to the role, the connection's own when
  // empty; the family GUID follows for results 0 and 64 only.
  void sendFamilyResult(int code, std::array<std::int32_t, 3> params = {},
                        const std::string& family = {}, const std::string& role = {});
  // The role's family GUID and name (105), to the role when online.
  void pushFamilyOf(const std::string& role);
  // A role in no family joins the family named by --join-family as it enters, founding it as
  // its leader when there is none of that name.
  void joinEntryFamily();
  // A new family of the name led by this role, stored.
  FamilyStore::Family foundFamily(const std::string& name, int logo, std::int64_t time);
  // Stores the event and pushes it (775) to the family's online members.
  void familyEvent(const std::string& family, int type, const std::string& content);
  // Result 120 to the family's leader and elders online: param 1 while applicants wait, else
  // 0; with `onlySelf` to the connection's role alone, and only while applicants wait.
  void tellApplicantsWaiting(const std::string& family, bool onlySelf = false);
  // The family's record (773), then its events (774) when it is the role's own.
  void sendFamilyDetail(const std::string& family);
  // The family's member slots (its members, then its applicants) to this connection.
  void sendFamilyMembers(const std::string& family);

  // --- The family war (GameSessionFamilyWar.cpp), always as the connection's role and its
  // family. The operation (159, and the NPC's family kinds of 133) signs the family up (160
  // 109), pushes the bracket (149) or lets a family of an undecided pair of the fought round
  // enter (147 with the war town); refusals are war results (160). The entry (125 with the war
  // town twice, then 102) puts the player into its pair's scene with both guardians (118) and
  // the war clock (783); a fight (400) against a player of the other family or its guardian
  // answers the report (401), the loser lying dead (904, 104); a guardian's fall decides the
  // pair and pushes the reward text (148) to both families. A bet (152) stands only on a
  // family of a complete pair while the round's betting is open, once a round, at the round's
  // stake and within the balance.
  void onFamilyWarOperate(const core::ValueList& values);
  void familyWarOperate(int flag);
  void familyWarSignUp();
  // A second family signed with the role's when it signed alone, so the bracket has a pair.
  void seedWarOpponent();
  void familyWarEnter();
  // 0 when the role's family may fight now, with its pair and round; else the war result.
  int warRefusal(FamilyWarStore::Pair& pair, int& round);
  void sendWarResult(int code);
  void sendBracket();
  void onFamilyWarStatus(const core::ValueList& values);
  void onViewGuess(const core::ValueList& values);
  void onGuess(const core::ValueList& values);
  void onBetRecord(const core::ValueList& values);
  // Request 125 with the war town twice: 120 with the war scene, or refused with 0.
  bool entersFamilyWar(const core::ValueList& values);
  void onPrepareFamilyWar(const core::ValueList& values);
  void enterWarScene(const core::ValueList& values);
  void onWarFamilyList(const core::ValueList& values);
  // Request 400 in the war scene: a player (kind 1) or the other family's guardian.
  bool fightsInFamilyWar(const core::ValueList& values);
  void onWarFight(const core::ValueList& values);
  void warGuardianFell(const std::string& family);
  void onRevive(const core::ValueList& values);
  void leaveWarScene();
  // --- The world boss (GameSessionWorldBoss.cpp)
  // 925: whether the event runs and its town.
  static platform::ByteArray bossSwitchBody(Accounts& accounts, std::int64_t now);
  // 903 and 901 as the boss town is entered.
  void sendBossEntry();
  // Request 400 against the open boss town's group.
  bool fightsWorldBoss(const core::ValueList& values);
  void onBossFight();
  // Request 905 in the boss town: the revive for ingots.
  bool revivesInBossTown();
  void onBossRevive();
  // --- The nightmare tower (GameSessionNightmare.cpp)
  // 998: the tower is open.
  void sendNightmareOpen();
  // 105 with the current and best layer.
  void sendNightmareLayers(const NightmareStore::Climb& climb);
  void onNightmareMonsters(const core::ValueList& values);
  void onNightmareFight(const core::ValueList& values);
  void onNightmareRanking(const core::ValueList& values);
  void onNightmareLeave(const core::ValueList& values);
  void pushGuardian(const std::string& family, bool toScene);
  void sendWarClock();
  void scheduleWarClock();
  // 158: the activity state of the phase and its seconds left.
  static platform::ByteArray warStateBody(FamilyWarStore& war, std::int64_t now);

  asio::ip::tcp::socket m_socket;
  Accounts& m_accounts;
  Towns& m_towns;
  OnlinePlayers& m_online;
  RequestLog& m_log;
  std::string m_loginKey;
  const platform::WallClock& m_clock;
  // The server time of the answer under way (serverSeconds).
  std::int64_t m_now = 0;
  std::string m_peer;
  std::array<std::uint8_t, GATEWAY_HEADER_SIZE> m_gateway{};
  std::array<std::uint8_t, core::FrameHeader::SIZE> m_header{};
  std::vector<std::uint8_t> m_body;
  std::deque<std::vector<std::uint8_t>> m_outbox;
  // The user of this connection once it sent Connect.
  std::string m_openId;
  int m_serverId = 0;
  // The role that entered the scene on this connection; its items answer the item requests.
  std::string m_role;
  // The owner of the farm last entered.
  std::string m_farmOwner;
  // The dragon king this connection was told of, and its life.
  bool m_dragonKing = false;
  int m_kingHp = 0;
  // The formation list was pushed after the first detail of the role.
  bool m_formationsPushed = false;
  // The role standing in a town on this connection; empty before its first entry.
  std::string m_inTown;
  // The gift codes redeemed on this connection.
  std::set<std::string> m_usedCodes;
  // Today's meditation: seconds left and experience gained.
  std::uint32_t m_practiceLeft = 7200;
  std::uint32_t m_practiceExp = 0;
  QueueBoard m_queues;
  GuideScript m_guide;
  // The role's action points, today's purchases of them and its sound setting, kept for
  // the connection.
  std::int64_t m_actionPoints = 200;
  // The running sweep, stepped on its timer.
  struct SweepRun {
    int kind = 0;  // 0 normal, 1 elite
    int mission = 0;
    int roundsLeft = 0;
    int round = 0;
    bool clearAwardNext = false;
  };
  std::optional<SweepRun> m_sweep;
  asio::steady_timer m_sweepTimer;
  // The end of the flowering of the tree on show, told as its new status.
  asio::steady_timer m_treeTimer;
  std::int64_t m_powerBuys = 0;
  std::int64_t m_soundMute = 0;
  // The tower's automatic climb while it runs.
  std::unique_ptr<asio::steady_timer> m_towerClimb;
  // The family war scene the role stands in: its pair's scene in the towns, the round, the
  // pair and the role's family.
  struct WarScene {
    int scene = 0;
    int round = 0;
    FamilyWarStore::Pair pair;
    std::string family;
  };
  std::optional<WarScene> m_war;
  // Pushes the war clock again when the preparation or the war ends.
  asio::steady_timer m_warClock;
  // Ends the running research upgrade.
  std::unique_ptr<asio::steady_timer> m_researchEnd;
};

}  // namespace devserver
