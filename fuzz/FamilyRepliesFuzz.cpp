// The family model's raw readers, picked by the first byte: the operation result 771, the
// family list 772, the detail 773, the event list 774 and update 775, the invitation 776, the
// member list 780 and the own applications 784. The own family's detail stands in the registry
// first, so the event readers reach a record. A count that the body cannot hold is the reader's
// way out (a read past the end); the log and the lists never pass their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "family/Family.h"
#include "family/FamilyData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace {

constexpr const char* kOwnFamily = "00000000000000f1";

using Reader = bool (*)(platform::ByteArray&);
constexpr Reader kReaders[] = {
    &family::FamilyData::onOperatorResult, &family::FamilyData::ListFamily,
    &family::FamilyData::onDetail,         &family::FamilyData::EventList,
    &family::FamilyData::EventUpdata,      &family::FamilyData::onInvite,
    &family::FamilyData::onMemberlist,     &family::FamilyData::ApplyList,
};

// The own family's detail: its GUID, then zeros to the detail's 464 bytes.
void standOwnFamily() {
  std::string body(464, '\0');
  body.replace(0, 16, kOwnFamily);
  platform::ByteArray detail(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
  family::FamilyData::onDetail(detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data& data = core::Data::getInstance(loop);
  data.player()->roleInfo.familyid = kOwnFamily;
  standOwnFamily();
  platform::ByteArray body(bytes + 1, size - 1);
  body.setEndian(platform::Endian::Little);
  try {
    kReaders[bytes[0] % std::size(kReaders)](body);
  } catch (const platform::EndOfDataError&) {
  }
  for (const auto& record : family::Family::getFamilyList()) {
    if (record->EventList.size() > family::FamilyEvent::MAX_EVENT_NUM) std::abort();
    if (record->MemberList.size() + record->PreMemberList.size() >
        family::Family::MAX_MEMBER_NUM + family::Family::APPLY_QUEUE_MAX_NUM) {
      std::abort();
    }
  }
  return 0;
}
