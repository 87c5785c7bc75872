#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/Sqlite.h"

namespace devserver {

// The families in tables of the accounts file: each family's record, its members with their
// post, contribution, donation and join time, the applicants in the order they applied, the
// pending invitations and the event log. A role is a member of one family at most.
class FamilyStore {
 public:
  struct Family {
    std::string guid;
    std::string name;
    int logo = 1;
    std::string leader;
    std::string creator;
    std::int64_t created = 0;  // server seconds
    int level = 1;
    std::int64_t exp = 0;
    std::int64_t activity = 0;
    bool refusesApplications = false;
    std::string placard;
    std::string groupNumber;
    int city = -1;
    int guardLevel = 0;
    std::int64_t leaderChanged = 0;
  };
  struct Member {
    std::string role;
    std::string family;
    int post = 1;  // 1 member, 2 elder, 3 leader
    std::int64_t contributionToday = 0;
    std::int64_t contributionTotal = 0;
    std::int64_t donationToday = 0;
    std::int64_t donationTotal = 0;
    std::int64_t joined = 0;   // server seconds
    std::int64_t offline = 0;  // server seconds of the last going offline; 0 never
  };
  struct Event {
    int type = 0;
    std::int64_t time = 0;
    std::string content;
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made.
  explicit FamilyStore(sqlite3* db);
  ~FamilyStore();
  FamilyStore(const FamilyStore&) = delete;
  FamilyStore& operator=(const FamilyStore&) = delete;

  std::optional<Family> family(std::string_view guid);
  std::optional<Family> familyByName(std::string_view name);
  // Every family, best first: level, then experience descending, then the older one.
  std::vector<Family> ranked();
  // Stores the family's record, new or changed.
  void save(const Family& family);
  // The family and everything that belongs to it.
  void dismiss(std::string_view guid);

  std::optional<Member> memberOf(std::string_view role);
  // The members by post descending, then by joining.
  std::vector<Member> members(std::string_view family);
  // Stores the member's row, new or changed.
  void saveMember(const Member& member);
  void removeMember(std::string_view role);
  // Stamps the role's going offline, when it is a member.
  void setOffline(std::string_view role, std::int64_t time);

  // The family's applicants in the order they applied.
  std::vector<std::string> applicants(std::string_view family);
  // The families the role has applied to.
  std::vector<std::string> applications(std::string_view role);
  void addApplicant(std::string_view family, std::string_view role, std::int64_t time);
  // Whether the role had applied to the family.
  bool removeApplicant(std::string_view family, std::string_view role);
  // Takes back the role's applications and invitations, as it joins a family.
  void clearPending(std::string_view role);

  void addInvitation(std::string_view family, std::string_view role, std::string_view inviter);
  bool hasInvitation(std::string_view family, std::string_view role);

  // The family purse of a role: earth spirit beads, the spendable family contribution and the
  // prayers used. A role without a row holds the starting beads and nothing else; no role holds
  // fewer beads than the least set (the --least-earth-beads start option).
  struct Purse {
    std::int64_t beads = 0;
    std::int64_t contribution = 0;
    std::int64_t prayers = 0;
  };
  Purse purse(std::string_view role);
  void setLeastBeads(std::int64_t count) { m_leastBeads = count; }
  // The family that a role in no family joins as it enters (the --join-family start option);
  // empty, none.
  void setEntryFamily(std::string name) { m_entryFamily = std::move(name); }
  const std::string& entryFamily() const { return m_entryFamily; }
  void savePurse(std::string_view role, const Purse& purse);

  void addEvent(std::string_view family, const Event& event);
  // The family's last `count` events, oldest first.
  std::vector<Event> events(std::string_view family, int count);

  // A role's incense offerings of one day (days of server time).
  struct Incense {
    std::int64_t day = 0;
    int used = 0;    // offerings made
    int bought = 0;  // extra offerings bought
  };
  // The role's offerings of that day; none when its stored ones are of another day.
  Incense incense(std::string_view role, std::int64_t day);
  void saveIncense(std::string_view role, const Incense& incense);

 private:
  // Runs the statement of the text with the values bound in order and hands each row to `row`.
  void query(const std::string& sql, std::initializer_list<sqlite::Statements::Bound> values,
             const std::function<void(sqlite3_stmt*)>& row = {});
  std::optional<Family> oneFamily(const std::string& sql, std::string_view key);
  std::vector<std::string> texts(const std::string& sql, std::string_view key);
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite::Statements m_statements;
  std::int64_t m_leastBeads = 0;
  std::string m_entryFamily;
};

}  // namespace devserver
