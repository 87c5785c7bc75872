/*
 * Reads shop rows from the configuration and caches them by numeric id in the current run context;
 * init must set up the cache before getShop is used.
 */
#include "commerce/ShopTablesConfig.h"

#include <cstdlib>

#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace commerce {

namespace {

ShopTablesConfig::ShopTable readShop(pugi::xml_node row) {
  const auto text = [row](const char* name) {
    return core::CustomObject::unquote(platform::Xml::attribute(row, name));
  };
  return {text("id"), text("name"), text("type")};
}

struct State {
  core::RowCache<int, ShopTablesConfig::ShopTable> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

// Text that does not start with a number gives 0, which no special kind uses.
int ShopTablesConfig::ShopTable::kind() const { return std::atoi(type.c_str()); }

void ShopTablesConfig::init() {
  // Assigning a new cache replaces the one held by this run context.
  state().rows = {launcher::Config::section("ShopTables"), "ShopTable", core::numberKey("id"),
                  readShop};
}

const ShopTablesConfig::ShopTable& ShopTablesConfig::getShop(int id) {
  return state().rows.get(id);
}

}  // namespace commerce
