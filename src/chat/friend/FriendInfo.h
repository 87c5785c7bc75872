#pragma once

#include <memory>
#include <string>

namespace chat {

// One player of the friend list, the blacklist or the recent contacts, shared by reference
// with every reader; its list owns it until the next list reply replaces that list. The
// recommended players and the players who added me use the same record with the fields
// their pushes carry; the rest stay at their defaults.
struct FriendInfo {
  std::string guid;
  int sex = 0;
  int modelId = 0;
  int homeType = 0;
  int level = 0;
  int VIPLevel = 0;
  std::string name;
  int canFarm = 0;      // 1: crops to take at the friend's farm
  int canGoldTree = 0;  // 1: the friend's gold tree can be watered
  int onLine = 0;       // 0 offline, any other value online
  int tempOnLine = 0;   // the online state last drawn by a friend row
  int group = 0;        // the relation group of the list holding the entry
  std::string showName;
  int msgNum = 0;  // unread private lines
  int isGm = 0;
  std::string mission;

  // The friend window's band, listed in this order: 0 something to do at the home (crops or
  // the gold tree), 1 online, 2 offline.
  int band() const {
    if (canFarm == 1 || canGoldTree == 1) return 0;
    return onLine != 0 ? 1 : 2;
  }
};
using FriendInfoPtr = std::shared_ptr<FriendInfo>;

}  // namespace chat
