/*
 * Answers questions about character models from a table keyed by model id. init fills the table;
 * lookups by model go straight to the key, while those by sign, name or profession index scan for
 * the first match. Lookups that find nothing return an empty text or a fixed default instead of
 * failing. getRoleId stands apart: it uses a built-in sign list and is meant for the time before
 * init.
 */
#include "character/RoleType.h"

#include <cstdlib>
#include <functional>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

struct State {
  // Kept apart from the table, which may be empty even after init.
  bool initialized = false;
  std::map<int, RoleType::Role> roles;
};

State& state() { return core::RunContext::current().get<State>(); }

const RoleType::Role* byModel(int modelId) {
  const auto& roles = state().roles;
  const auto found = roles.find(modelId);
  return found == roles.end() ? nullptr : &found->second;
}

const RoleType::Role* firstWhere(const std::function<bool(const RoleType::Role&)>& matches) {
  // The map runs in ascending model id, so among several matching rows the one with the lowest
  // model wins, whatever the document order.
  for (const auto& [model, role] : state().roles) {
    if (matches(role)) return &role;
  }
  return nullptr;
}

const RoleType::Role* bySign(const std::string& sign) {
  return firstWhere([&](const RoleType::Role& role) { return role.sign == sign; });
}

const RoleType::Role* jobByIndex(int index) {
  return firstWhere(
      [&](const RoleType::Role& role) { return role.type == 1 && role.index == index; });
}

bool isMale(int modelId) {
  const std::string sign = RoleType::getRoleSign(modelId);
  const std::string mark = RoleType::Nan;
  // The length test comes first because the unsigned subtraction would wrap on a shorter sign,
  // such as the empty one of an unknown model. "RenLeiNan" has 9 characters, so the last 3 from
  // position 6 are compared and match.
  return sign.size() >= mark.size() &&
         sign.compare(sign.size() - mark.size(), mark.size(), mark) == 0;
}

}  // namespace

void RoleType::init() {
  using platform::Xml;
  const auto number = [](pugi::xml_node row, const char* name) {
    return std::atoi(Xml::attribute(row, name).c_str());
  };
  std::map<int, Role> table;
  for (const auto& row : Xml::rows(launcher::Config::section("Roles"), "Role")) {
    // The values follow the member order of Role, so reordering its fields means reordering these.
    // A missing number reads as 0.
    table[number(row, "model")] = {number(row, "index"),        number(row, "model"),
                                   number(row, "type"),         Xml::attribute(row, "name"),
                                   Xml::attribute(row, "sign"), Xml::attribute(row, "profession")};
  }
  // The new table is built aside and moved in whole, which ends the life of role pointers taken
  // earlier.
  state().roles = std::move(table);
  state().initialized = true;
}

int RoleType::getRoleId(const std::string& sign) {
  static const std::map<std::string, int> builtIn{
      {RenLeiNan, 0}, {JingLingNan, 1}, {XiuLuoNan, 2},
      {RenLeiNv, 3},  {JingLingNv, 4},  {XiuLuoNv, 5},
  };
  // After init 0 no longer identifies a sign, though before it 0 means RenLeiNan; callers that
  // need the byte must ask before init.
  if (state().initialized) return 0;
  const auto found = builtIn.find(sign);
  return found == builtIn.end() ? -1 : found->second;
}

std::string RoleType::getRoleSign(int modelId) {
  const Role* role = byModel(modelId);
  return role ? role->sign : std::string();
}

std::vector<std::string> RoleType::getRoleSigns(const std::vector<int>& modelIds) {
  std::vector<std::string> signs;
  for (const int id : modelIds) {
    // Skipped ids leave no gap, so positions in the result need not match those in modelIds.
    if (std::string sign = getRoleSign(id); !sign.empty()) signs.push_back(std::move(sign));
  }
  return signs;
}

std::string RoleType::getRoleName(int modelId) {
  const Role* role = byModel(modelId);
  return role ? role->name : std::string();
}

std::string RoleType::getJobName(int modelId) {
  const Role* role = byModel(modelId);
  return role ? role->profession : std::string();
}

std::string RoleType::getRoleGender(int modelId) { return isMale(modelId) ? Nan : Nv; }

int RoleType::getRoleSexByModelId(int modelId) { return isMale(modelId) ? 1 : 2; }

std::string RoleType::getRoleNameByRoleSign(const std::string& sign) {
  const Role* role = bySign(sign);
  return role ? role->name : std::string();
}

std::string RoleType::getRoleSignByRoleName(const std::string& name) {
  const Role* role = firstWhere([&](const Role& row) { return row.name == name; });
  return role ? role->sign : std::string();
}

int RoleType::getRoleTypeBySign(const std::string& sign) {
  const Role* role = bySign(sign);
  // -1 keeps an unknown sign apart from type 0, which is a real type.
  return role ? role->type : -1;
}

std::string RoleType::getJobNameByIndex(int index) {
  const Role* role = jobByIndex(index);
  return role ? role->profession : std::string();
}

int RoleType::getJobModelIdByIndex(int index) {
  const Role* role = jobByIndex(index);
  return role ? role->model : 0;
}

bool RoleType::isMainRole(const std::string& sign) {
  const Role* role = bySign(sign);
  // The null test keeps an unknown sign from counting as a player model.
  return role && role->type == 0;
}

}  // namespace character
