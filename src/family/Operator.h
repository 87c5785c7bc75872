#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/connection/DataListener.h"

namespace family {

// Builds and sends every family request: one request each, with the repeat guard, answered
// later by a reply or an operation result. Texts go as fixed zero-filled UTF-8 fields cut at a
// whole character. A callback stays on its record's action until cancelled.
class Operator {
 public:
  static void Create(const std::string& name, int logo);
  static void Dismiss();
  static void Invite(const std::string& name);
  static void Exit();
  static void Apply(const std::string& guid, bool invited = false);
  static void Rename(const std::string& name);
  static void ModifyPlacard(const std::string& placard);
  static void ModifyKT(const std::string& group);
  static void ChangeSign(int logo);
  static void levelUpGuard();
  static void incense(int mode);
  static void buyIncenseTimes();
  static void Fire(const std::string& guid);
  static void Appoint_Elder(const std::string& guid);
  static void Depose_Elder(const std::string& guid);
  static void Transfer(const std::string& guid);
  static void Recruit(const std::string& guid);
  static void Refuse(const std::string& guid);
  static void Contribute(std::uint32_t amount);
  static void Search(const std::string& name);
  static void Detail(const std::string& guid, const core::DataListener& callback = {});
  static void MemberList(const std::string& guid, const core::DataListener& callback = {});
  static void FamilyList(const core::DataListener& callback = {});
  static void refuseApplySetting(bool refuse);
  static void LevelUp();
  static void Develop(int itemId, int cell);
  static void Clifford();
  static void RequestApplyList(const core::DataListener& callback = {});
};

}  // namespace family
