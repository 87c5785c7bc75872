/*
 * Keeps the one Data of the current run in a RunContext slot and hands it out. The overload with a
 * loop must come first, since the one without can only fetch. The root also lets each protocol
 * table bind its handlers to it.
 */
#include "core/mvc/connection/Data.h"

#include <memory>
#include <stdexcept>

#include "core/RunContext.h"
#include "core/protocols/Mod.h"
#include "core/utils/TimeData.h"

namespace core {

namespace {

struct Slot {
  std::unique_ptr<Data> data;
};

std::unique_ptr<Data>& instanceSlot() { return RunContext::current().get<Slot>().data; }

}  // namespace

Data::Data(platform::Loop& loop) : DataBase(loop) {}

Data::~Data() = default;

Data& Data::getInstance(platform::Loop& loop) {
  auto& slot = instanceSlot();
  // Only the first call uses the loop; later calls return the existing root, whatever loop they
  // pass.
  if (!slot) slot = std::make_unique<Data>(loop);
  return *slot;
}

Data& Data::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) throw std::logic_error("Data is made with the loop first");
  return *slot;
}

bool Data::hasInstance() { return instanceSlot() != nullptr; }

void Data::destroyInstance() { instanceSlot().reset(); }

void Data::registerTables() {
  for (const ModTable& table : Mod::Tables()) table.bind(*this);
}

SuperSubBasePtr Data::createObject(const ClassDef& classDef) {
  return createObjectBase(classDef, classDescription(classDef, "Data"), _view, _ctrl, this);
}

std::shared_ptr<TimeData> Data::time() { return createObject<TimeData>(); }

}  // namespace core
