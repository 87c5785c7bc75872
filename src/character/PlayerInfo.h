#pragma once

#include <cstdint>
#include <string>

namespace character {

// The record a scene figure is drawn and labelled from: the own player, another player, the
// inspected player or a pet. Positions are kept in scene pixels.
struct PlayerInfo {
  static constexpr int ERROR = -1;
  static constexpr int STAND = 0;
  static constexpr int RUN = 1;
  static constexpr int SEAT = 2;
  // The practice states of `practice`, as the town module's replies give them.
  static constexpr int ON_PRACTICE = 4;
  static constexpr int OFF_PRACTICE = 5;
  static constexpr int FINISHED_PRACTICE = 6;

  static constexpr std::uint32_t MINE_NAME_COLOR = 0xF39800;
  static constexpr std::uint32_t NAME_COLOR = 0xEEEEEE;

  explicit PlayerInfo(bool isMine = false);

  int x() const { return _x; }
  int y() const { return _y; }
  // A position in design units: cut to an integer, scaled to scene pixels and cut again.
  void setX(double designUnits);
  void setY(double designUnits);

  // Mount, sign, state and practice in one text: a change of any reloads the figure.
  std::string signHash() const;
  // The name and the family label (after a line break; "" without a family) as HTML, their
  // texts escaped.
  std::string nameHtml() const;
  std::string factionNameHtml() const;
  void setMount(int mountId) { itemId1 = mountId; }
  // Records the look, then applies the mount recorded by setMount.
  void setAvatar(int lookId);

  std::string id = "1";
  int roleId = 3;
  std::string fullHeadUrl;
  std::string circleFullHeadUrl;
  std::string banShenFullHeadUrl;
  std::string sign;
  std::string signSuffix;
  double speed = 250;  // extra walking speed, scene pixels per second
  int dir = 0;
  int state = STAND;
  std::string mountSign;
  std::string mountAction;
  int mountSpeed = 0;
  int mountOffY = 0;
  int offY = 0;
  std::string sign2;
  std::string action2;
  int itemId1 = 0;
  int itemId2 = 0;
  std::string name;
  bool isMine = false;
  int followRoleId = 0;
  std::uint32_t nameColor = NAME_COLOR;
  int warState = 0;
  std::int64_t warState_boss = 0;  // client-clock ms until the revive; 0: free
  int deadState = 0;
  std::int64_t fuhuoCdTime = 0;
  std::string factionId = "ffffffffffffffff";
  std::string factionName = "未知";
  std::uint32_t factionColor = NAME_COLOR;
  int practice = 0;  // a practice state above; 0 before the first report
  std::int64_t practiceExp = 0;
  std::int64_t practiceTime = 0;  // client-clock ms at which the practice ends
  int petLv = 0;
  int offY1 = 0;
  int offY2 = 0;
  int showType = 0;  // mount kind: 0 none, 1 a movie under the body, 2 and 3 animated
  int vipLevel = 0;

 private:
  void updateMount();

  int _x = 2000;
  int _y = 500;
};

}  // namespace character
