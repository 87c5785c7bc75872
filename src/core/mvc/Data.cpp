#include "core/mvc/Data.h"

#include <memory>
#include <stdexcept>

#include "core/protocols/Mod.h"
#include "core/utils/TimeData.h"

namespace core {

namespace {

// Made and destroyed at the engine's word (startup, shutdown), not by the static
// destructors at exit, whose order among the objects it uses is not known.
Data*& instanceSlot() {
  static Data* instance = nullptr;
  return instance;
}

}  // namespace

Data::Data(platform::Loop& loop) : DataBase(loop) {}

Data::~Data() = default;

Data& Data::getInstance(platform::Loop& loop) {
  auto& slot = instanceSlot();
  if (!slot) slot = new Data(loop);
  return *slot;
}

Data& Data::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) throw std::logic_error("Data is made with the loop first");
  return *slot;
}

bool Data::hasInstance() { return instanceSlot() != nullptr; }

void Data::destroyInstance() {
  delete instanceSlot();
  instanceSlot() = nullptr;
}

void Data::registerTables() {
  for (const ModTable& table : Mod::Tables()) table.registerHandlers(*this);
}

SuperSubBasePtr Data::createObject(const ClassDef& classDef) {
  return createObjectBase(classDef, classDescription(classDef, "Data"), _view, _ctrl, this);
}

std::shared_ptr<TimeData> Data::time() { return createObject<TimeData>(); }

}  // namespace core
