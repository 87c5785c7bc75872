#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The player's relations as the server last sent them. Fires no events: readers patch the
// module's records and read the model again. Every reader reads its whole body before the
// model changes, so a body that ends early, or whose count passes the body, changes nothing.
class FriendData : public core::SubData {
 public:
  // Kinds of the online-state push.
  static constexpr int EM_NOTIFY_INVALID = -1;
  // Entries a relation list reply keeps per group (friends, blacklist, recent contacts): those
  // the friend window lists first (its bands, then the reply's order), kept in the reply's
  // order: the server bounds the friend list and the blacklist far below this, so more
  // is a faulty reply, and the friend window's rows stay a list a player scrolls through.
  static constexpr std::size_t MAX_RELATION_NUM = 500;
  static constexpr int EM_NOTIFY_ONLINE = 0;
  static constexpr int EM_NOTIFY_OFFLINE = 1;
  static constexpr int EM_NOTIFY_ON_ADDED = 2;
  static constexpr int EM_NOTIFY_ON_ADD_SUCCESS = 3;
  static constexpr int EM_NOTIFY_ON_BLACK_SUCCESS = 4;
  static constexpr int EM_NOTIFY_NUMBMER = 5;

  // Reply 322: group flags, then per set bit 0..2 a count and entries of 72 bytes.
  void getFriendList(platform::ByteArray& body);
  // Reply 324: GUID, kind and the kind's fields.
  void updateOnLine(platform::ByteArray& body);
  // Reply 325: own GUID, count and records of 59 bytes.
  void recommandFriend(platform::ByteArray& body);
  // Reply 326: own GUID, the listed GUID, then for a listed player the flagged attributes.
  void updateFriend(platform::ByteArray& body);
  // Reply 331: the requester's GUID, then a player detail for the inspected-player record.
  void lookUpBack(platform::ByteArray& body);
  // Push 333 of the home module: own GUID, count and records of 28 bytes.
  void updateFriendCanFarmTree(platform::ByteArray& body);
  // The home table's farm and tree marks of the friends.
  static void bindHomeReplies(core::Data& data);

  // The entry of the GUID in the friends, then the blacklist, then the recent contacts.
  FriendInfoPtr getFriendByGuid(const std::string& guid) const;

  std::vector<FriendInfoPtr> friendList;
  std::vector<FriendInfoPtr> blackList;
  std::vector<FriendInfoPtr> recentList;
  std::vector<FriendInfoPtr> recommandList;
  std::vector<FriendInfoPtr> whichAddMe;
  int notifyFlag = EM_NOTIFY_INVALID;
  FriendInfoPtr whichFrindOnLine;
  FriendInfoPtr whichFrindOutLine;
  // The farm's own: the friend whose farm was entered from the farm's friend panel.
  FriendInfoPtr currFarmFriend;

 private:
  std::vector<FriendInfoPtr>& listOf(int group);
};

}  // namespace chat
