/*
 * Decodes the server's relation messages into the friend, blacklist, recent, recommended and
 * added-me lists. Readers rewind the body, read the fields in wire order into temporaries and only
 * then touch the model, which keeps a broken body from leaving half an update. List replies
 * replace whole lists, while the smaller pushes find an entry with getFriendByGuid and change it
 * in place, so holders of the shared pointer see the new values. Farm and tree marks are kept for
 * friends alone.
 */
#include "chat/friend/FriendData.h"

#include <algorithm>
#include <array>
#include <optional>

#include "character/Mod_Home.h"
#include "character/OtherPlayerData.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendEnum.h"
#include "chat/friend/FriendListViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/ListCap.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/Lang.h"
#include "platform/core/ByteArray.h"

namespace chat {

namespace {

// Record sizes on the wire, passed to readCount with the body; they must match the fields the
// loops read. An entry is a 20-byte GUID, a 32-byte name, four single bytes and four ints: 20 + 32
// + 4 + 16 = 72. A recommendation has three single bytes and one int, giving 59; a farm record is
// a GUID and two ints, giving 28.
constexpr std::size_t kEntrySize = 72;
constexpr std::size_t kRecommendSize = 59;
constexpr std::size_t kFarmTreeSize = 28;
constexpr int kSuccessTip = 2;

std::string readName(platform::ByteArray& body) {
  return body.readUTFBytes(core::DataUtils::SIZE32);
}

void start(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
}

FriendInfoPtr readEntry(platform::ByteArray& body, int group) {
  auto entry = std::make_shared<FriendInfo>();
  entry->guid = core::SubData::readGuid(body);
  entry->sex = body.readByte();
  entry->modelId = body.readInt();
  entry->homeType = body.readByte();
  entry->level = body.readUnsignedByte();
  entry->VIPLevel = body.readUnsignedByte();
  entry->name = readName(body);
  entry->canFarm = body.readInt();
  entry->canGoldTree = body.readInt();
  entry->onLine = body.readInt();
  entry->group = group;
  entry->showName = entry->name;
  // The marks are read for all groups to keep the position right, then zeroed for non-friends.
  // Otherwise band() would put a blacklisted player or recent contact in band 0.
  if (group != Mod_Friend::EM_RELATION_FRIEND) {
    entry->canFarm = 0;
    entry->canGoldTree = 0;
  }
  return entry;
}

// Drops the elements whose player is a friend; the others keep their order.
void dropFriends(std::vector<FriendInfoPtr>& list, const std::vector<FriendInfoPtr>& friends) {
  std::erase_if(list, [&friends](const FriendInfoPtr& element) {
    return std::any_of(friends.begin(), friends.end(), [&element](const FriendInfoPtr& entry) {
      return entry->guid == element->guid;
    });
  });
}

void showSuccessTip(const std::string& content) {
  if (core::View::hasInstance()) {
    core::View::getInstance().showTip(FriendListViewLang::Tip(), content, kSuccessTip);
  }
}

// Reads one flagged field of the one-entry update into the entry.
using AttrReader = void (*)(platform::ByteArray&, FriendInfo&);
// The index is the attribute's bit number, so the order here must stay that of FriendEnum. A
// reader must consume its whole field even when it discards the value, or the fields after it
// would be read from the wrong place.
const std::array<AttrReader, FriendEnum::Count>& attrReaders() {
  static const std::array<AttrReader, FriendEnum::Count> readers{
      [](platform::ByteArray& b, FriendInfo& e) { e.sex = b.readByte(); },
      [](platform::ByteArray& b, FriendInfo& e) { e.modelId = b.readInt(); },
      [](platform::ByteArray& b, FriendInfo& e) { e.homeType = b.readByte(); },
      [](platform::ByteArray& b, FriendInfo& e) { e.level = b.readUnsignedByte(); },
      [](platform::ByteArray& b, FriendInfo& e) { e.VIPLevel = b.readUnsignedByte(); },
      [](platform::ByteArray& b, FriendInfo& e) { e.showName = e.name = readName(b); },
      [](platform::ByteArray& b, FriendInfo& e) {
        const int value = b.readInt();
        if (e.group == Mod_Friend::EM_RELATION_FRIEND) e.canFarm = value;
      },
      [](platform::ByteArray& b, FriendInfo& e) {
        const int value = b.readInt();
        if (e.group == Mod_Friend::EM_RELATION_FRIEND) e.canGoldTree = value;
      },
      [](platform::ByteArray& b, FriendInfo& e) { e.onLine = b.readInt(); },
  };
  return readers;
}

}  // namespace

// A group that is neither friends nor blacklist falls through to the recent contacts.
std::vector<FriendInfoPtr>& FriendData::listOf(int group) {
  switch (group) {
    case Mod_Friend::EM_RELATION_FRIEND:
      return friendList;
    case Mod_Friend::EM_RELATION_BLACKLIST:
      return blackList;
    default:
      return recentList;
  }
}

void FriendData::getFriendList(platform::ByteArray& body) {
  start(body);
  const std::int16_t flags = body.readShort();
  // An empty optional means that the group was not sent and its list stays. With flags 5 (binary
  // 101), groups 0 and 2 are read and replaced, and group 1 is left alone; a sent group with count
  // 0 ends up empty.
  std::array<std::optional<std::vector<FriendInfoPtr>>, Mod_Friend::EM_RELATION_NUMBER> lists;
  for (int group = 0; group < Mod_Friend::EM_RELATION_NUMBER; ++group) {
    if ((flags & (1 << group)) == 0) continue;
    lists[group] = core::ListCap::keepFirst(
        readCount(body, kEntrySize), MAX_RELATION_NUM, "relation list",
        [&body, group] { return std::optional(readEntry(body, group)); },
        [](const FriendInfoPtr& a, const FriendInfoPtr& b) { return a->band() < b->band(); });
  }
  for (int group = 0; group < Mod_Friend::EM_RELATION_NUMBER; ++group) {
    if (lists[group]) listOf(group) = std::move(*lists[group]);
  }
  // This has to follow the replacement above, since it compares with the new friend list: a player
  // who has just become a friend disappears from the recommendations and from those who added me.
  dropFriends(recommandList, friendList);
  dropFriends(whichAddMe, friendList);
}

void FriendData::updateOnLine(platform::ByteArray& body) {
  start(body);
  const std::string guid = readGuid(body);
  const int kind = body.readInt();
  const FriendInfoPtr entry = getFriendByGuid(guid);
  switch (kind) {
    case EM_NOTIFY_ONLINE: {
      if (entry) {
        // Both bytes are read before the entry is touched, so a body that ends after the level
        // changes nothing. They are left unread for an unlisted GUID, and whichFrindOnLine then
        // becomes null.
        const int level = body.readUnsignedByte();
        const int vipLevel = body.readUnsignedByte();
        entry->onLine = 1;
        entry->level = level;
        entry->VIPLevel = vipLevel;
      }
      whichFrindOnLine = entry;
      break;
    }
    case EM_NOTIFY_OFFLINE:
      if (entry) entry->onLine = 0;
      whichFrindOutLine = entry;
      break;
    case EM_NOTIFY_ON_ADDED: {
      auto added = std::make_shared<FriendInfo>();
      added->guid = guid;
      added->sex = body.readByte();
      added->modelId = body.readInt();
      added->homeType = body.readByte();
      added->level = body.readUnsignedByte();
      added->VIPLevel = body.readUnsignedByte();
      added->showName = added->name = readName(body);
      const bool known = std::any_of(whichAddMe.begin(), whichAddMe.end(),
                                     [&guid](const FriendInfoPtr& e) { return e->guid == guid; });
      // A repeated notice for the same GUID keeps the first record and its place in the list.
      if (!known) whichAddMe.push_back(std::move(added));
      break;
    }
    case EM_NOTIFY_ON_ADD_SUCCESS:
      // The tip appears only if the player is already in one of the relation lists when this push
      // arrives.
      if (entry) showSuccessTip(FriendListViewLang::AddFriendSuccess());
      break;
    case EM_NOTIFY_ON_BLACK_SUCCESS:
      if (entry) {
        showSuccessTip(core::Lang::sprintf(FriendListViewLang::AddBlackSuccess(), entry->name));
      }
      break;
    default:
      break;
  }
  // Set last and for unknown kinds too, so the flag names the last push that was read to its end.
  notifyFlag = kind;
}

void FriendData::recommandFriend(platform::ByteArray& body) {
  start(body);
  // The GUID is read only to move past it to the count.
  readGuid(body);
  const std::size_t count = readCount(body, kRecommendSize);
  std::vector<FriendInfoPtr> list;
  list.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto player = std::make_shared<FriendInfo>();
    player->guid = readGuid(body);
    player->sex = body.readByte();
    player->modelId = body.readInt();
    player->homeType = body.readByte();
    player->level = body.readUnsignedByte();
    player->showName = player->name = readName(body);
    list.push_back(std::move(player));
  }
  recommandList = std::move(list);
}

void FriendData::updateFriend(platform::ByteArray& body) {
  start(body);
  readGuid(body);
  const FriendInfoPtr entry = getFriendByGuid(readGuid(body));
  if (!entry) return;
  const std::int32_t flags = body.readInt();
  // The fields are applied to a copy, which replaces the entry's contents at the end. The object
  // itself stays the same, so the lists and other holders of the pointer see the update.
  FriendInfo changed = *entry;
  for (int bit = 0; bit < FriendEnum::Count; ++bit) {
    // Fields travel in ascending bit order without gaps: flags 0x108 sets bits 3 and 8, so a level
    // byte is followed by the online int. Bits from 9 upwards are ignored.
    if ((flags & (1 << bit)) != 0) attrReaders()[bit](body, changed);
  }
  *entry = std::move(changed);
}

void FriendData::lookUpBack(platform::ByteArray& body) {
  start(body);
  // Reading the GUID leaves the position at the player detail, where the other player's model
  // continues with the same body.
  readGuid(body);
  _data->otherPlayer()->getPlayerDetailInfo(body, false);
}

void FriendData::updateFriendCanFarmTree(platform::ByteArray& body) {
  start(body);
  readGuid(body);
  const std::size_t count = readCount(body, kFarmTreeSize);
  struct Marks {
    std::string guid;
    int canFarm;
    int canGoldTree;
  };
  std::vector<Marks> marks;
  marks.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    Marks& mark = marks.emplace_back();
    mark.guid = readGuid(body);
    mark.canFarm = body.readInt();
    mark.canGoldTree = body.readInt();
  }
  for (const Marks& mark : marks) {
    const FriendInfoPtr entry = getFriendByGuid(mark.guid);
    // The lookup also finds blacklisted players and recent contacts, whose marks must stay 0.
    if (!entry || entry->group != Mod_Friend::EM_RELATION_FRIEND) continue;
    entry->canFarm = mark.canFarm;
    entry->canGoldTree = mark.canGoldTree;
  }
}

void FriendData::bindHomeReplies(core::Data& data) {
  // The message belongs to the home module's table, so it is bound apart from the friend module's
  // replies.
  core::bindReader(data, character::Mod_Home::UPDATE_FRIEND_CAN_FRAM_TREE,
                   &FriendData::updateFriendCanFarmTree);
}

FriendInfoPtr FriendData::getFriendByGuid(const std::string& guid) const {
  // The first match wins, so a player who is both a friend and a recent contact resolves to the
  // friend entry. The search is linear, over at most 3 x 500 entries after capped list replies.
  for (const auto* list : {&friendList, &blackList, &recentList}) {
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&guid](const FriendInfoPtr& e) { return e->guid == guid; });
    if (found != list->end()) return *found;
  }
  return nullptr;
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendData> Data::friend_() { return createObject<chat::FriendData>(); }

}  // namespace core
