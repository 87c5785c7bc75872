/*
 * Turns message bodies into values and back, and finds the records that type lists belong to.
 * analyze and synthesize wrap the recursive decode and encode, which walk a type list in order and
 * leave scalar fields to DataUtils. Record look-ups scan the tables from Mod::Modules, and
 * synthesize uses one of them to name the record in its error. The module-action keys live apart
 * from this, in a set held by the current RunContext.
 */
#include "core/protocols/Protocol.h"

#include <set>

#include "core/RunContext.h"
#include "core/protocols/Mod.h"

namespace core {

namespace {

// The keys of the tables whose handlers are bound.
struct Wired {
  std::set<std::string> keys;
};

std::set<std::string>& wired() { return RunContext::current().get<Wired>().keys; }

void decode(platform::ByteArray& buffer, const TypeList& types, ValueList& out) {
  for (const Field& field : types) {
    // These two types take no bytes from the body and add no value, so the result can hold fewer
    // values than the type list has fields.
    if (field.type == FieldType::JSONUtil || field.type == FieldType::DynamicUtil) continue;
    if (field.type != FieldType::List) {
      out.push_back(DataUtils::read(field.type, buffer));
      continue;
    }
    const std::int32_t count = buffer.readInt();
    std::size_t groupSize = 0;
    for (const Field& inner : field.nested) groupSize += DataUtils::minimumSize(inner);
    // A count the rest of the body cannot hold fails before anything is allocated.
    const std::size_t least = std::max<std::size_t>(groupSize, 1);
    // Dividing avoids the overflow that multiplying could cause. With 20 bytes left and groups of
    // at least 6, 20 / 6 = 3, so a count of 4 throws; a zero or negative count passes and gives an
    // empty list.
    if (count > 0 && static_cast<std::size_t>(count) > buffer.bytesAvailable() / least) {
      throw platform::EndOfDataError();
    }
    ValueList groups;
    groups.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (std::int32_t i = 0; i < count; ++i) {
      ValueList group;
      decode(buffer, field.nested, group);
      groups.emplace_back(std::move(group));
    }
    out.emplace_back(std::move(groups));
  }
}

void encode(const ValueList& values, const TypeList& types, platform::ByteArray& buffer) {
  // synthesize has already matched the outer sizes, so the shorter length matters only for nested
  // lists.
  const std::size_t n = std::min(values.size(), types.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Field& field = types[i];
    if (field.type == FieldType::List) {
      encode(values[i].asList(), field.nested, buffer);
    } else {
      DataUtils::write(field.type, values[i], buffer);
    }
  }
}

}  // namespace

// On failure the fields already read stay consumed, and their values are dropped.
ValueList Protocol::analyze(platform::ByteArray& buffer, const TypeList& data) {
  ValueList values;
  try {
    decode(buffer, data, values);
  } catch (const platform::EndOfDataError&) {
    throw DecodeError();
  }
  return values;
}

void Protocol::synthesize(const ValueList& data, const TypeList& dataFormat,
                          platform::ByteArray& buffer) {
  if (data.size() != dataFormat.size()) {
    throw ProtocolError("[request]接口不匹配：" + getProtocolDescription(dataFormat));
  }
  encode(data, dataFormat, buffer);
}

std::string Protocol::readGUID(platform::ByteArray& buffer) {
  return DataUtils::read(FieldType::GuidUtil, buffer).asText();
}

// The dash keeps pairs apart: 1 and 12 give "1-12", 11 and 2 give "11-2".
std::string Protocol::concat(int module, int action) {
  return std::to_string(module) + "-" + std::to_string(action);
}

const ActionRecord* Protocol::lookupProtocol(int module, int action) {
  const auto& modules = Mod::Modules();
  const auto it = modules.find(module);
  if (it == modules.end()) return nullptr;
  for (const NamedRecord& named : it->second.Actions()) {
    if (named.record->action == action) return named.record;
  }
  return nullptr;
}

std::string Protocol::getProtocolDescription(const TypeList& data) {
  for (const auto& [number, table] : Mod::Modules()) {
    for (const NamedRecord& named : table.Actions()) {
      // Compares addresses, not contents, so a copy of a request list finds no record.
      if (&named.record->request != &data) continue;
      return std::string(table.name) + "(module:" + std::to_string(named.record->module) + ")" +
             ", " + std::string(named.name) + "(action:" + std::to_string(named.record->action) +
             ")";
    }
  }
  return {};
}

std::string Protocol::describeRequest(const ActionRecord& record) {
  std::string named = getProtocolDescription(record.request);
  if (!named.empty()) return named;
  return "request " + std::to_string(record.protocol_req) +
         " (module:" + std::to_string(record.module) + ", action:" + std::to_string(record.action) +
         ")";
}

void Protocol::addWired(int module, int action) { wired().insert(concat(module, action)); }

void Protocol::removeWired(int module, int action) { wired().erase(concat(module, action)); }

bool Protocol::keepAlive(int module, int action) {
  return wired().count(concat(module, action)) != 0;
}

ActionList Protocol::find(int, int) { return {}; }

}  // namespace core
