/*
 * Finds queue rows by id and remembers the outcome, found or not, in a per-run State. init binds
 * the section and empties that memory, so it must run before lookups can find configured rows.
 */
#include "hud/QueueType.h"

#include <cstdlib>
#include <map>

#include <pugixml.hpp>

#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace hud {

namespace {

struct State {
  pugi::xml_node Queues_XML;
  std::map<int, QueueType::QueuePtr> rows;  // null for an id without a row
};

State& state() { return core::RunContext::current().get<State>(); }

QueueType::QueuePtr readRow(pugi::xml_node row) {
  const auto text = [&row](const char* name) { return platform::Xml::attribute(row, name); };
  const auto number = [&text](const char* name) { return std::atoi(text(name).c_str()); };
  auto queue = std::make_shared<QueueType::Queue>();
  queue->id = number("id");
  queue->type = number("type");
  queue->opentype = number("opentype");
  queue->openvalue = number("openvalue");
  queue->bshow = number("bshow") != 0;
  queue->showLevel = number("showLevel");
  queue->targetui = text("targetui");
  queue->freeLinkName = text("freeLinkName");
  queue->busyLinkName = text("busyLinkName");
  queue->unopenLinkName = text("unopenLinkName");
  queue->freecolor = text("freecolor");
  queue->busycolor = text("busycolor");
  queue->unopencolor = text("unopencolor");
  // Parsed with atof to keep a fraction that number() would cut off.
  queue->timeupperlimit = std::atof(text("timeupperlimit").c_str());
  queue->bend = text("bend");
  return queue;
}

}  // namespace

void QueueType::init() {
  State& s = state();
  s.Queues_XML = launcher::Config::section("Queues");
  // Without this, rows and misses remembered from the section bound before would go on answering
  // lookups.
  s.rows.clear();
}

QueueType::QueuePtr QueueType::getQueue(int id) {
  State& s = state();
  if (const auto found = s.rows.find(id); found != s.rows.end()) return found->second;
  QueuePtr row;
  for (const pugi::xml_node& node : platform::Xml::rowsWhere(s.Queues_XML, "id", id)) {
    // The search matches on id alone, so an element of another name with the same id is passed
    // over. The first `Queue` wins and later duplicates are ignored.
    if (std::string(node.name()) != "Queue") continue;
    row = readRow(node);
    break;
  }
  // A miss is stored as null as well, so an unknown id searches the section just once.
  return s.rows.emplace(id, row).first->second;
}

}  // namespace hud
