#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"

namespace fatecard {
class MingPaiData;
}  // namespace fatecard

namespace character {

// The own player's model: login state, GUID, towns, VIP values, the own attribute and avatar
// records, and the replies that describe the own character. Raw readers read the whole body
// before they change anything, so a body that ends early changes nothing.
class PlayerData : public core::SubData {
 public:
  static constexpr int Modify_Rate = PlayerRoleInfo::Modify_Rate;
  static constexpr int Answer_Max_One_Day = 10;

  // --- Replies
  // Connect (raw): open id, an int32, the role count and one GUID per role. With roles the
  // state becomes SUCCEED and the last role is the player; else FIRST_TIME.
  void connect(platform::ByteArray& body);
  // Register: open id, the role byte, the result code (kept as created).
  void registerRole(const core::ValueList& values);
  // GET_SCENE_INFO: server id, town id, and x, y of the avatar (design units).
  void getSceneInfo(const core::ValueList& values);
  // Town entry (raw): state int8, town int32, one byte, x, y float32, the own GUID.
  void prepareEnterTown(platform::ByteArray& body);
  // A model that is answered with the town entry's reply while it waits for its own (a
  // mission entry) claims it; the player then leaves that reply alone.
  void claimTownEntry(std::function<bool()> claimed) { m_townEntryClaim = std::move(claimed); }
  bool townEntryClaimed() const { return m_townEntryClaim && m_townEntryClaim(); }
  // The player detail delta (raw); one for another player changes nothing.
  void getPlayerDetailInfo(platform::ByteArray& body);
  // UPDATE_PRACTICE: seconds left, experience.
  void updatePractice(const core::ValueList& values);
  // Leaving a mission or the family city (raw): town int32, x, y float32.
  void updatePlayerDataForTown(platform::ByteArray& body);
  // Entering the family war scene (raw): town int32.
  void enterFamilyWarScense(platform::ByteArray& body);
  // The family incense counters (raw): a flag word, then one int32 per set bit 0 to 2.
  void updateFamilyIncenseTimes(platform::ByteArray& body);

  // Applies one detail attribute (PlayerDetailAttrEnum) as the delta reader gives it: keeps
  // the value before it in oldDatas, stores the new one, sets the increments and sends the
  // change events at once.
  void updateDetailAttr(int attr, const core::Value& value);
  // A feature's reaction to a new value of a detail attribute; data is null without a root.
  using DetailReaction = void (*)(core::Data* data, std::int64_t value);
  // The features' reactions by attribute, run in order where the attribute's own update puts
  // them; the assembly lists them.
  static const std::multimap<int, DetailReaction>& detailReactions();

  // The name without the launch parameter "nickname_suffix" at its end.
  static std::string removeNickNameSuffix(const std::string& name);

  // --- Operation results (PlayerDataResults.cpp)
  // A farm result of the home module: `result` 1 and the (type, amount) pairs.
  struct NetResult {
    struct Entry {
      std::int32_t type = 0;
      std::int32_t num = 0;
    };
    int result = 0;
    std::vector<Entry> data;
  };
  // Reply 130 (raw): code, parameter. The model's own or a feature's reaction for a few
  // codes, then the code's callbacks (unless only the home result runs them) and its text.
  void OnOperatorResult(platform::ByteArray& body);
  // Reply 751 (raw): code, then a payload by code; then the code's callbacks, no text.
  void OnOperatorResult2(platform::ByteArray& body);
  // A reaction to a result code and its parameter; true ends the handling. The view is null
  // before one is made (the model works without windows).
  using ResultReaction = bool (*)(PlayerData& player, core::View* view, std::int32_t parameter);
  // A reaction to a home result code that reads the rest of its body.
  using HomeResultReaction = void (*)(PlayerData& player, core::View* view,
                                      platform::ByteArray& body);
  // The features' reactions by result code (reply 130) and by home result code (reply 751);
  // the assembly lists them.
  static const std::map<std::int32_t, ResultReaction>& resultReactions();
  static const std::map<std::int32_t, HomeResultReaction>& homeResultReactions();
  // Pushes 932 and 933 (raw): the activity id.
  void activityOpen(platform::ByteArray& body);
  void activityClose(platform::ByteArray& body);
  // Push 217 (raw): ascensions left, free ascensions left.
  void updatePetFlyNumInfo(platform::ByteArray& body);

  // The fate-card hand bonus of a player or pet: its tip (HTML lines) and score.
  struct VodaiAttr {
    std::string tip;
    std::int64_t vodaiScore = 1;
  };
  // Push 237 (raw, 120 bytes): owner and target GUIDs, hand type id, four card counts and
  // fifteen additions; the target's cache entry takes the tip and the score.
  void updateVodaiAttr(platform::ByteArray& body);
  // The entry of a GUID, made empty with score 1 for one never seen.
  static VodaiAttr& getVodaiAttrByGuid(const std::string& guid);
  static inline std::map<std::string, VodaiAttr, std::less<>> VodaiAttrCache;
  // The own fate-card hand; none before push 221 made it (fatecard/hand/PlayerDataMingPai.cpp).
  std::shared_ptr<fatecard::MingPaiData> getMingPai() const;

  int expPerMin = 0;
  NetResult netResult;
  std::int32_t petFlyTimesLeft = 0;
  std::int32_t petFlyFreeTimesLeft = 0;

  // The own player's change events (GameEvent types), one dispatcher for the run.
  static inline platform::EventDispatcher eventDispatcher;

  std::shared_ptr<PlayerInfo> avatarInfo = std::make_shared<PlayerInfo>(true);
  PlayerRoleInfo roleInfo;
  int serverId = 0;
  int logined = 0;
  // The last character-creation result code; 1 after every town entry.
  int created = 0;
  int enterTownState = 0;  // 0 entered, 1 refused, 2 scene full
  std::string playerId;
  std::string name = "沃玛尔";
  std::int64_t sex = 0;
  std::int64_t level = 0;
  std::int64_t exp = 0;
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
  std::int64_t power = 0;
  std::int64_t mainRoleId = 1;
  std::int64_t vipLevel = 0;
  std::int64_t vipExp = 0;
  int townId = 1;
  int lastTownId = 1;
  std::int64_t familycontribute = 0;
  std::int64_t familycity = -1;
  std::int64_t familyIncenseTimes = 0;
  std::int64_t familyIncenseLeftBuyTimes = 0;
  std::int64_t familyIncenseBuyNeedGold = -1;  // -1 until the server sends it
  // Attribute index to its value before its last update.
  std::map<int, core::Value> oldDatas;
  // The last change of each; the toolbar shows and clears them.
  std::int64_t expAdded = 0;
  std::int64_t powerAdded = 0;
  std::int64_t moneyAdded = 0;
  std::int64_t goldAdded = 0;
  std::int64_t repAdded = 0;
  std::int64_t hunLiAdded = 0;
  std::int64_t resTuAdded = 0;
  std::int64_t allBattleStrengthAdded = 0;
  bool isLevelUp = false;
  bool soundChanged = true;

 private:
  // The view root, null before one is made (the model works without windows).
  static core::View* rootView();
  // Runs the features' reactions to the attribute's new value.
  void reactTo(int attr, std::int64_t value);

  std::function<bool()> m_townEntryClaim;
};

}  // namespace character
