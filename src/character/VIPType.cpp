/*
 * Reads the VIP levels of the configuration and answers which level grants which privilege. init
 * stores the section and precomputes the labels, the experience texts and the joss stick limits;
 * the level records are built later, on request, by getVip. getAllVip collects pointers to those
 * same records, and the searches for the first level with a privilege walk that list. Privileges
 * are kept as text and read as numbers when asked for, with 1 meaning granted.
 */
#include "character/VIPType.h"

#include <cstdlib>
#include <map>
#include <optional>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

std::vector<std::string> makeDataFormat() {
  std::vector<std::string> names = {"level",
                                    "exp",
                                    "queue",
                                    "petCountAddition",
                                    "activity",
                                    "petLevelAddition",
                                    "strengthenLevelAddition",
                                    "SuperSportTimesAddition",
                                    "HangupMode",
                                    "buyActionPointTimes",
                                    "buyMoneyTimes",
                                    "buyResourcesTimesAddition",
                                    "flyMode",
                                    "danTiaoTimesAddition",
                                    "towerTimesAddition",
                                    "heroMissionTimesAddition",
                                    "TakeBibleSpeedUp",
                                    "friendsCountAddition",
                                    "warehouse",
                                    "shop",
                                    "autoBuyActionPoint",
                                    "autoBuyMoney",
                                    "takeBibleRefreshToTop",
                                    "drugRefreshToTop",
                                    "useGoldUplevelEqu",
                                    "buyJossSticksTimes",
                                    "cliffordResetTimes",
                                    "extraPrayTimes",
                                    "petGetLevel"};
  // Adds decs1 to decs20 as ordinary attributes; the separate list of privilege texts is read from
  // the row itself and has no such upper end.
  for (int i = 1; i <= 20; ++i) names.push_back("decs" + std::to_string(i));
  names.push_back("ingoreWarReport");
  return names;
}

struct State {
  pugi::xml_node Vips_XML;
  // A map, because the pointers in allVips must stay valid while further levels are added.
  std::map<int, VIPType::Vip> Vips;
  // Without a value until the first request, so that an empty list still counts as built.
  std::optional<std::vector<VIPType::Vip*>> allVips;
  int shopLevel = VIPType::NotComputed;
  int wareHouseLevel = VIPType::NotComputed;
  int takeBibleRefreshLevel = VIPType::NotComputed;
  int jossSticksLimit = 0;
  int jossSticksTimesLimit = 0;
  std::vector<std::string> vipLabels;
  std::vector<std::string> vipExps;
};

State& state() { return core::RunContext::current().get<State>(); }

// Text that is empty or does not start with a number gives 0, so a missing attribute never passes
// a test for 1.
int numberOf(const std::string& text) { return std::atoi(text.c_str()); }

// The privilege texts decs1, decs2, ... as the document holds them, up to the first empty one;
// a text that reads as -1 stands for none.
std::vector<std::string> privilegeTexts(pugi::xml_node row) {
  std::vector<std::string> texts;
  for (int i = 1;; ++i) {
    std::string text = platform::Xml::attribute(row, "decs" + std::to_string(i));
    if (text.empty()) break;
    // -1 is left out but does not end the scan: the texts "a", "-1", "b" and then an empty one
    // give "a" and "b".
    if (numberOf(text) != -1) texts.push_back(std::move(text));
  }
  return texts;
}

// The level of the first row whose attribute is 1, kept in `cache` once found.
int firstLevelWith(const std::string& name, int& cache) {
  // The cache is a reference to a field of the state, so the assignment below is what stores the
  // result. When no row grants the privilege it stays NotComputed, which is returned, and the next
  // call searches again.
  if (cache != VIPType::NotComputed) return cache;
  for (const VIPType::Vip* vip : VIPType::getAllVip()) {
    if (vip->number(name) == 1) return cache = vip->number("level");
  }
  return cache;
}

}  // namespace

std::string VIPType::Vip::text(const std::string& name) const {
  // find adds no entry for an unknown name, as the index operator would, and works on a const
  // record.
  const auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

int VIPType::Vip::number(const std::string& name) const { return numberOf(text(name)); }

const std::vector<std::string>& VIPType::Vips_Data_Format() {
  static const std::vector<std::string> names = makeDataFormat();
  return names;
}

void VIPType::init() {
  using platform::Xml;
  State& vips = state();
  vips.Vips_XML = launcher::Config::section("Vips");
  vips.vipLabels.clear();
  // Counting starts at 1, so level 0 gets no label: a section with 4 children gives VIP1, VIP2 and
  // VIP3.
  for (std::size_t level = 1; level < Xml::childCount(vips.Vips_XML); ++level) {
    vips.vipLabels.push_back("VIP" + std::to_string(level));
  }
  vips.vipExps.clear();
  vips.jossSticksLimit = 0;
  vips.jossSticksTimesLimit = 0;
  // Level 0 may be the first that allows buying, so a found flag and not the level tells.
  bool jossSticksFound = false;
  for (const auto& row : Xml::rows(vips.Vips_XML, "Vip")) {
    // Stored by row position, not by the level attribute; with rows starting at level 0 and
    // without gaps the two agree.
    vips.vipExps.push_back(Xml::attribute(row, "exp"));
    const int times = numberOf(Xml::attribute(row, "buyJossSticksTimes"));
    // Only the first row with a positive count sets the limits. Counts of 0, 0, 3 and 5 at levels
    // 0 to 3 give level 2 and 3 times.
    if (!jossSticksFound && times > 0) {
      jossSticksFound = true;
      vips.jossSticksLimit = numberOf(Xml::attribute(row, "level"));
      vips.jossSticksTimesLimit = times;
    }
  }
}

VIPType::Vip& VIPType::getVip(int level) {
  auto& cache = state().Vips;
  if (const auto found = cache.find(level); found != cache.end()) return found->second;
  // Entered before the rows are searched, so a level without a row keeps an empty record, and its
  // privileges read as not granted.
  Vip& vip = cache.emplace(level, Vip{}).first->second;
  for (const auto& row : platform::Xml::rowsWhere(state().Vips_XML, "level", level)) {
    // The query matches the level attribute only, so elements of another name are skipped; the
    // first Vip row wins.
    if (std::string(row.name()) != "Vip") continue;
    core::CustomObject::listFromXmltoObj(row, vip.values, Vips_Data_Format());
    vip.desc = privilegeTexts(row);
    break;
  }
  vip.HangupMode = core::CustomObject::splitList(vip.text("HangupMode"));
  // The split must come before this. Afterwards the modes exist only as the list, and
  // text("HangupMode") returns an empty string.
  vip.values.erase("HangupMode");
  return vip;
}

const std::vector<VIPType::Vip*>& VIPType::getAllVip() {
  auto& all = state().allVips;
  if (!all) {
    all.emplace();
    for (const auto& row : platform::Xml::rows(state().Vips_XML, "Vip")) {
      // Goes through getVip, so changes to a record are seen by both ways of access; two rows of
      // the same level give the same pointer twice.
      all->push_back(&getVip(numberOf(platform::Xml::attribute(row, "level"))));
    }
  }
  return *all;
}

int VIPType::MaxVipLevel() {
  const auto rows = platform::Xml::rows(state().Vips_XML, "Vip");
  // Takes the level of the last row without comparing, so the rows must be in ascending order for
  // this to be the highest. The empty test protects back(), which needs an element.
  return rows.empty() ? 0 : numberOf(platform::Xml::attribute(rows.back(), "level"));
}

bool VIPType::canUseShop(int level) { return getVip(level).number("shop") == 1; }

int VIPType::whenCanUseShop() { return firstLevelWith("shop", state().shopLevel); }

bool VIPType::canUseWareHouse(int level) { return getVip(level).number("warehouse") == 1; }

int VIPType::whenCanUseWareHouse() { return firstLevelWith("warehouse", state().wareHouseLevel); }

int VIPType::whenCanUseTakeBibleRefreshToTop() {
  return firstLevelWith("takeBibleRefreshToTop", state().takeBibleRefreshLevel);
}

bool VIPType::getCanUseGoldUpgradeEqu(int level) {
  return getVip(level).number("useGoldUplevelEqu") == 1;
}

int VIPType::getWhenCanUseGoldUpgradeEqu() {
  for (const Vip* vip : getAllVip()) {
    // Searched anew on each call; -1 tells that no level grants it, since 0 can be a real level.
    if (vip->number("useGoldUplevelEqu") == 1) return vip->number("level");
  }
  return -1;
}

bool VIPType::canIngoreWarReport(int level) {
  // Levels below 1 are refused before the lookup, so they neither read a row nor add a record to
  // the cache here.
  return level >= 1 && getVip(level).number("ingoreWarReport") == 1;
}

// 0 can mean level 0 or that no level may buy; the times limit tells them apart, being 0 only in
// the second case.
int VIPType::BUY_JOSS_STICKS_VIP_LIMIT() { return state().jossSticksLimit; }

int VIPType::BUY_JOSS_STICKS_VIP_TIMES_LIMIT() { return state().jossSticksTimesLimit; }

// The reference shows the current list, which init clears and fills again, so references to single
// labels must not be kept across it.
const std::vector<std::string>& VIPType::vipLabels() { return state().vipLabels; }

const std::vector<std::string>& VIPType::vipExps() { return state().vipExps; }

}  // namespace character
