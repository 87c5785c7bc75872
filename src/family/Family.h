#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "family/FamilyEvent.h"
#include "family/FamilyMember.h"
#include "platform/core/declarations.h"

namespace family {

class Family;
using FamilyPtr = std::shared_ptr<Family>;

// The last invitation to a family that reached the player (push 776).
struct FamilyInvitation {
  std::string guid;
  std::string inviterName;
  std::string familyName;
  int level = 0;
  int memberCount = 0;
};

// One entry of a family's donation ranking.
struct FamilyDonate {
  std::string guid;
  std::uint32_t donate = 0;
  std::string name;
  int post = 0;
};

// The client's model of families: one record per known family, kept in the run's registry
// with the own pending applications and the latest operation result, and the static family
// operations. The server decides every state; the readers only store what it sends.
class Family {
 public:
  // --- Posts
  static constexpr int PREPAREMEMBER = 0;
  static constexpr int MEMBER = 1;
  static constexpr int ELDER = 2;
  static constexpr int LEADER = 3;

  static constexpr int MAX_MEMBER_NUM = 20;
  static constexpr int APPLY_QUEUE_MAX_NUM = 10;
  static constexpr int MAX_SIGN_NUM = 10;
  // Families a list reply keeps, those of the best ranks whatever the reply's order: the list
  // window and the family rankings show them one by one for a player to read, which a thousand
  // ranks already outgrow; it bounds the registry and the rank list at a few hundred kilobytes.
  static constexpr std::size_t MAX_LIST_NUM = 1000;

  // --- Permission bits of a post's mask
  static constexpr int ACCEPT_APPLY = 0;
  static constexpr int REMOVE_MEMBER = 1;
  static constexpr int EXIT = 2;
  static constexpr int TRANSFER_LEADER = 3;
  static constexpr int APPOINT_ELDER = 4;
  static constexpr int REMOVE_ELDER = 5;
  static constexpr int DEVELOP_ITEM = 6;
  static constexpr int LEVELUP_GUARD = 7;
  static constexpr int LEVELUP = 8;
  static constexpr int APPLY_BATTLE = 9;
  static constexpr int INVITE_JOIN = 10;
  static constexpr int POST_PLACARD = 11;
  static constexpr int RENAMED_FAMILY = 12;
  static constexpr int MODIFY_GROUP_NUMBER = 13;
  static constexpr int DISMISS_FAMILY = 14;
  static constexpr int REFUSE_APPLY = 15;
  static constexpr int REFUSE_CHANGELOGO = 16;

  // --- Incense modes
  static constexpr int SHANGXIANG_NORMAL = 0;
  static constexpr int SHANGXIANG_MIDDLE = 1;
  static constexpr int SHANGXIANG_SENIOR = 2;

  // --- Record
  std::string guid;
  std::string Name;
  int symbol = 0;
  std::string LeaderName;
  std::string leaderId;  // from a detail only; read by isLeader
  int MemberCount = 0;
  int Level = 0;
  std::uint32_t exp = 0;
  int Activity = 0;
  int Ranking = 0;  // from 1
  bool refuseacceptApply = true;
  std::string placard;
  std::string groupId;
  int city = 0;
  int guardLevel = 0;
  std::vector<FamilyMemberPtr> MemberList;     // leader, elders, members; by name in a post
  std::vector<FamilyMemberPtr> PreMemberList;  // applicants in slot order
  std::vector<FamilyEvent> EventList;          // oldest first, at most MAX_EVENT_NUM

  // --- Queries of the registry
  // The record of the player's family id; null without a family or record.
  static FamilyPtr SelfFamily();
  static bool hasFamily();
  static FamilyPtr getFamily(const std::string& guid);
  static FamilyPtr getFamilyByName(const std::string& name);
  // The registry, sorted in place by Ranking.
  static const std::vector<FamilyPtr>& getFamilyList();
  static bool getFamilyApplyed(const std::string& guid);
  // The latest invitation; empty before any.
  static const FamilyInvitation& invitation();

  // --- Queries of the own family (whatever record they are asked on)
  static bool isLeader();
  // The player's post; 0 when the own record lists the player nowhere, -1 without it.
  static int selfpos();
  static bool HasPermissions(int bit);

  // --- Queries of a record
  // The members by donation (today's or total), then post, then name.
  std::vector<FamilyDonate> getDonateList(bool today) const;
  int cliffordNumMax() const;
  int cliffordNumLeft() const;

  // --- The latest operation result
  static int OPERATOR_RESULT();
  static int RESULT_PARAM();

  // --- Operations
  static void Create(const std::string& name, int logo);
  static void Dismiss();
  static void Invite(const std::string& name);
  // A leader is refused with a tip; nothing is sent.
  static void Exit();
  static void Apply(const std::string& guid, bool invited = false);
  static void Rename(const std::string& name);
  static void ModifyPlacard(const std::string& text);
  static void ModifyKT(const std::string& text);
  static void ChangeSign(int logo);
  static void Fire(const std::string& guid);
  static void Appoint_Elder(const std::string& guid);
  static void Depose_Elder(const std::string& guid);
  // A listed member who is offline is refused with a tip; nothing is sent.
  static void Transfer(const std::string& guid);
  static void Recruit(const std::string& guid);
  static void Refuse(const std::string& guid);
  static void Develop(int itemId, int cell);
  static void Contribute(std::uint32_t amount);
  static void Search(const std::string& name);
  static void Detail(const std::string& guid, const core::DataListener& callback = {});
  // The member list request (the record's own MemberList names its members).
  static void RequestMemberList(const std::string& guid, const core::DataListener& callback = {});
  static void FamilyList(const core::DataListener& callback = {});
  static void refuseApplySetting(bool refuse);
  static void LevelUp();
  static void RequestApplyList(const core::DataListener& callback = {});
  static void levelUpFamilyGuard();
  static void clifford();
  static void incense(int mode);
  static void buyIncenseTimes();

  // Listeners of the operation results; each runs after every result and reads
  // OPERATOR_RESULT and RESULT_PARAM.
  static void AddOperatorPatch(const core::DataListener& callback);
  static void CancelOperatorPatch(const core::DataListener& callback);

  // --- Reply readers, from the start of the body; false refuses the reply whole
  static bool onOperatorResult(platform::ByteArray& body);
  static bool ListFamily(platform::ByteArray& body);
  static bool onDetail(platform::ByteArray& body);
  static bool onMemberlist(platform::ByteArray& body);
  static bool onEventList(platform::ByteArray& body);
  static bool EventUpdata(platform::ByteArray& body);
  static bool onInvite(platform::ByteArray& body);
  static bool ApplyList(platform::ByteArray& body);
};

}  // namespace family
