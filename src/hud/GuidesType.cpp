/*
 * Looks up tutorial guide rows by id. Ids 0 and -1 are built in code, while other ids go through a
 * row cache over the `Guides` section that parses with readRow. Both stores sit in one per-run
 * State, which init replaces as a whole, so init has to run before lookups can find configured
 * rows.
 */
#include "hud/GuidesType.h"

#include <cstdlib>
#include <map>

#include <pugixml.hpp>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace hud {

namespace {

GuidesType::GuidePtr readRow(pugi::xml_node node);

// Before the configuration is read, every id gets the row of the empty node too.
struct State {
  core::RowCache<int, GuidesType::GuidePtr> rows{{}, "Guide", core::numberKey("id"), readRow};
  std::map<int, GuidesType::GuidePtr> builtIns;  // ids 0 and -1
};

State& state() { return core::RunContext::current().get<State>(); }

GuidesType::GuidePtr builtIn(int id) {
  auto row = std::make_shared<GuidesType::Guide>();
  row->id = id;
  row->functionid = -1;
  row->controlParent = "-1";
  row->tipid = -1;
  row->donedquestid = "-1";
  if (id == 0) {
    row->ui = "-1";
    row->control = "-1";
    row->dir = "left";
    row->text = "有空闲队列可用";
  } else {
    row->ui = "toolbar";
    row->control = "_fullscreen";
    row->x = 22;
    row->y = 22;
    row->dir = "top";
    row->text = "点击全屏游戏";
  }
  return row;
}

// The empty node gives the row of every id without one.
GuidesType::GuidePtr readRow(pugi::xml_node node) {
  const auto text = [&node](const char* name) { return platform::Xml::attribute(node, name); };
  // atoi stops at the first character that is not a digit, so "12a" gives 12 and plain words give
  // 0.
  const auto number = [&text](const char* name) { return std::atoi(text(name).c_str()); };
  auto row = std::make_shared<GuidesType::Guide>();
  row->id = number("id");
  row->type = number("type");
  row->functionid = number("functionid");
  row->ui = text("ui");
  row->control = text("control");
  row->controlParent = text("controlParent");
  row->x = number("x");
  row->y = number("y");
  row->dir = text("dir");
  row->text = text("text");
  row->tiptype = number("tiptype");
  row->tipid = number("tipid");
  row->donedquestid = text("donedquestid");
  return row;
}

}  // namespace

void GuidesType::init() {
  // Assigning a whole State empties builtIns too, so changes made to rows 0 and -1 are lost with
  // the cached ones. Pointers handed out earlier keep their old rows alive.
  state() = {{launcher::Config::section("Guides"), "Guide", core::numberKey("id"), readRow}, {}};
}

GuidesType::GuidePtr GuidesType::getGuideById(int id) {
  State& s = state();
  if (id != 0 && id != -1) return s.rows.get(id);
  // The first request inserts a null entry, which the next line fills; later calls return that
  // same shared row.
  GuidePtr& row = s.builtIns[id];
  if (!row) row = builtIn(id);
  return row;
}

}  // namespace hud
