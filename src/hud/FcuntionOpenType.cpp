/*
 * Looks up unlock rows in the configuration section that init stores, so init has to come before
 * the queries. Lookups by id go through a per-run cache, which withTip uses too, while the query
 * by level walks the section's rows on every call.
 */
#include "hud/FcuntionOpenType.h"

#include <map>
#include <optional>
#include <string>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace hud {

namespace {

constexpr const char* kRow = "FunctionOpen";
constexpr const char* kNoTip = "-1";

struct State {
  // A std::map keeps its elements in place on insertion, so references handed out earlier stay
  // valid when further ids are cached.
  std::map<int, core::CustomObject::Record> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void FcuntionOpenType::init() { FunctionOpens_XML = launcher::Config::section("FunctionOpens"); }

const core::CustomObject::Record& FcuntionOpenType::getOpenFunction(int id) {
  auto& rows = state().rows;
  if (const auto found = rows.find(id); found != rows.end()) return found->second;
  core::CustomObject::Record record;
  for (const auto& row : platform::Xml::rowsWhere(FunctionOpens_XML, "id", id)) {
    if (std::string(row.name()) != kRow) continue;
    core::CustomObject::listFromXmltoObj(row, record, FunctionOpens_DATA_FORMAT);
    // The first matching row wins; later rows with the same id are ignored.
    break;
  }
  return rows.emplace(id, std::move(record)).first->second;
}

bool FcuntionOpenType::withTip(int id) {
  const auto& row = getOpenFunction(id);
  const auto icon = row.find("icon");
  // A missing icon counts as having a tip; only the exact text "-1" turns it off.
  return icon == row.end() || icon->second != kNoTip;
}

std::vector<int> FcuntionOpenType::getFuncIdsByLevel(int level) {
  std::vector<int> ids;
  const core::RowKey<int> idOf = core::numberKey("id");
  for (const auto& row : platform::Xml::rows(FunctionOpens_XML, kRow)) {
    double rowLevel = 0;
    // A level that can't be read as a number skips the row instead of unlocking it.
    if (!platform::Xml::number(platform::Xml::attribute(row, "level"), rowLevel) ||
        rowLevel > level) {
      continue;
    }
    if (const std::optional<int> id = idOf(row)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace hud
