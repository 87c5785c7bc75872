/*
 * Holds the family's standing in the war tournament and turns it into the operation a click should
 * start. updateFamilyWarStatus() stores phase and flags from a reply, and getFlag() looks them up
 * in a table with one row per phase. The round names are filled separately by init() and are
 * shared by all instances.
 */
#include "familywar/FamilyFuncListData.h"

#include "core/mvc/connection/Data.h"
#include "familywar/FamilyFuncListViewLang.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "platform/core/ByteArray.h"

namespace familywar {

namespace {

using Activity = FamilyWarActivityEnum;

// The operation of a phase for a family not signed up, signed up but out, and signed up and
// still in.
struct PhaseFlags {
  int phase;
  int notSigned;
  int signedOut;
  int stillIn;
};
// The view's own phase table chooses the button's label, so a change here needs the matching
// change there, or the button will say one thing and do another.
constexpr PhaseFlags kPhaseFlags[] = {
    {-1, Activity::FINISH, Activity::FINISH, Activity::FINISH},
    {0, Activity::SIGN, Activity::SIGN, Activity::SIGN},
    {1, Activity::BETTING, Activity::BETTING, Activity::BETTING},
    {2, Activity::BETTING, Activity::WAR, Activity::WAR},
    {3, Activity::BETTING, Activity::BETTING, Activity::BETTING},
    {4, Activity::BETTING, Activity::BETTING, Activity::WAR},
    {5, Activity::BETTING, Activity::BETTING, Activity::BETTING},
    {6, Activity::BETTING, Activity::BETTING, Activity::WAR},
    {7, Activity::BETTING, Activity::BETTING, Activity::BETTING},
    {8, Activity::BETTING, Activity::BETTING, Activity::WAR},
    {9, Activity::BETTING, Activity::BETTING, Activity::BETTING},
    {10, Activity::BETTING, Activity::BETTING, Activity::WAR},
};

}  // namespace

std::map<int, std::string> FamilyFuncListData::warNames;

void FamilyFuncListData::init() {
  // The keys are the phases whose rows above contain WAR. Phases between fights have no name, so a
  // lookup must allow for a miss.
  warNames = {
      {2, FamilyFuncListViewLang::War16()}, {4, FamilyFuncListViewLang::War8()},
      {6, FamilyFuncListViewLang::War4()},  {8, FamilyFuncListViewLang::War2()},
      {10, FamilyFuncListViewLang::War1()},
  };
}

bool FamilyFuncListData::updateFamilyWarStatus(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  // The length is checked before the first read, so a short body cannot leave the fields half
  // updated. Three ints need 12 bytes.
  if (body.bytesAvailable() < 3 * 4) return false;
  state = body.readInt();
  isSign = body.readInt() == 1;
  isWinner = body.readInt() == 1;
  return true;
}

int FamilyFuncListData::getFlag() const {
  for (const PhaseFlags& row : kPhaseFlags) {
    if (row.phase != state) continue;
    // In phase 4 a family not signed up gets BETTING, a signed one gets WAR if `isWinner` is set
    // and BETTING if not. In phase 2 both signed cases give WAR.
    if (!isSign) return row.notSigned;
    return isWinner ? row.stillIn : row.signedOut;
  }
  return Activity::FINISH;
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyFuncListData> Data::familyFuncList() {
  return createObject<familywar::FamilyFuncListData>();
}

}  // namespace core
