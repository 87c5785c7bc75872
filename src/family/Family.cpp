#include "family/Family.h"

#include "core/RunContext.h"

namespace family {

namespace {

struct FamilyState {
  std::vector<FamilyPtr> registry;
  std::vector<std::string> applied;
  FamilyInvitation invitation;
  int result = -1;
  int param = 0;
};

FamilyState& state() { return core::RunContext::current().get<FamilyState>(); }

}  // namespace

FamilyPtr Family::SelfFamily() { return nullptr; }
bool Family::hasFamily() { return false; }
FamilyPtr Family::getFamily(const std::string&) { return nullptr; }
FamilyPtr Family::getFamilyByName(const std::string&) { return nullptr; }
const std::vector<FamilyPtr>& Family::getFamilyList() { return state().registry; }
bool Family::getFamilyApplyed(const std::string&) { return false; }
const FamilyInvitation& Family::invitation() { return state().invitation; }
bool Family::isLeader() { return false; }
int Family::selfpos() { return -1; }
bool Family::HasPermissions(int) { return false; }
std::vector<FamilyDonate> Family::getDonateList(bool) const { return {}; }
int Family::cliffordNumMax() const { return 0; }
int Family::cliffordNumLeft() const { return 0; }
int Family::OPERATOR_RESULT() { return state().result; }
int Family::RESULT_PARAM() { return state().param; }
void Family::Create(const std::string&, int) {}
void Family::Dismiss() {}
void Family::Invite(const std::string&) {}
void Family::Exit() {}
void Family::Apply(const std::string&, bool) {}
void Family::Rename(const std::string&) {}
void Family::ModifyPlacard(const std::string&) {}
void Family::ModifyKT(const std::string&) {}
void Family::ChangeSign(int) {}
void Family::Fire(const std::string&) {}
void Family::Appoint_Elder(const std::string&) {}
void Family::Depose_Elder(const std::string&) {}
void Family::Transfer(const std::string&) {}
void Family::Recruit(const std::string&) {}
void Family::Refuse(const std::string&) {}
void Family::Develop(int, int) {}
void Family::Contribute(std::uint32_t) {}
void Family::Search(const std::string&) {}
void Family::Detail(const std::string&, const core::DataListener&) {}
void Family::RequestMemberList(const std::string&, const core::DataListener&) {}
void Family::FamilyList(const core::DataListener&) {}
void Family::refuseApplySetting(bool) {}
void Family::LevelUp() {}
void Family::RequestApplyList(const core::DataListener&) {}
void Family::levelUpFamilyGuard() {}
void Family::clifford() {}
void Family::incense(int) {}
void Family::buyIncenseTimes() {}
void Family::AddOperatorPatch(const core::DataListener&) {}
void Family::CancelOperatorPatch(const core::DataListener&) {}
bool Family::onOperatorResult(platform::ByteArray&) { return false; }
bool Family::ListFamily(platform::ByteArray&) { return false; }
bool Family::onDetail(platform::ByteArray&) { return false; }
bool Family::onMemberlist(platform::ByteArray&) { return false; }
bool Family::onEventList(platform::ByteArray&) { return false; }
bool Family::EventUpdata(platform::ByteArray&) { return false; }
bool Family::onInvite(platform::ByteArray&) { return false; }
bool Family::ApplyList(platform::ByteArray&) { return false; }

}  // namespace family
