/*
 * Looks up fate cards by id and level through a cache in the current run context. init sets up
 * that cache and also hands the upgrade item id to SwapcardData, so both card lookups and that id
 * depend on it having run. readCard turns a configuration row into a Card, with its tier bonuses
 * already split into lists.
 */
#include "fatecard/MingPaiType.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "fatecard/SwapcardData.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace fatecard {

namespace {

using Key = std::pair<int, int>;

// Must stay as long as the Card arrays, since readCard indexes it by their size. The spellings are
// column prefixes and differ from those of the group table, which uses "bule".
constexpr const char* kTiers[] = {"green", "blue", "purple", "gold"};

struct CardRows {
  core::RowCache<Key, MingPaiType::Card> rows;
};

CardRows& state() { return core::RunContext::current().get<CardRows>(); }

MingPaiType::Card readCard(pugi::xml_node row) {
  MingPaiType::Card card;
  // The loop below reads the tier columns from card.row and not from the XML, so a column left out
  // of this list would give an empty bonus there.
  core::CustomObject::listFromXmltoObj(row, card.row,
                                       {"index",
                                        "id",
                                        "name",
                                        "level",
                                        "upneedmoney",
                                        "upneedhunli",
                                        "greenattrid",
                                        "greenattrValue",
                                        "blueattrid",
                                        "blueattrValue",
                                        "purpleattrid",
                                        "purpleattrValue",
                                        "goldattrid",
                                        "goldattrValue",
                                        "mingpaigeattrid",
                                        "mingpaigeattrValue",
                                        "mingpaigetypeId",
                                        "weights",
                                        "resId",
                                        "icon",
                                        "mingpaigeGroup",
                                        "star"});
  for (std::size_t tier = 0; tier < card.attrid.size(); ++tier) {
    const std::string prefix = kTiers[tier];
    // Tier index 0 reads "greenattrid", without an underscore; a value of "3,5" becomes the two
    // entries "3" and "5". The ids and values are split separately, and nothing here checks that
    // both lists have the same length.
    card.attrid[tier] =
        core::CustomObject::splitList(core::CustomObject::field(card.row, prefix + "attrid"));
    card.attrValue[tier] =
        core::CustomObject::splitList(core::CustomObject::field(card.row, prefix + "attrValue"));
  }
  return card;
}

}  // namespace

void MingPaiType::init() {
  using launcher::Config;
  using platform::Xml;
  state().rows = {Config::section("Mingpais"), "Mingpai",
                  [](pugi::xml_node row) -> std::optional<Key> {
                    // A missing or non-numeric attribute counts as 0. A row without a level is
                    // therefore filed under level 0, where a lookup with the default level 1 does
                    // not find it.
                    return Key{std::atoi(row.attribute("id").value()),
                               std::atoi(row.attribute("level").value())};
                  },
                  readCard};
  const auto first = Xml::child(Config::requiredSection("Minghuns"), "Minghun");
  // Only the first Minghun row is consulted; text that does not begin with a number gives item id
  // 0.
  SwapcardData::_upGradeItemId = std::atoi(Xml::attribute(first, "needitem").c_str());
}

const MingPaiType::Card& MingPaiType::getMingPai(int id, int level) {
  return state().rows.get({id, level});
}

}  // namespace fatecard
