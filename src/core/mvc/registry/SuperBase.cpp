/*
 * Implements the registry behind the three roots: it creates sub-objects once per key, forgets
 * them on request, and runs keyed callbacks per frame and per second. Roots enter a list held by
 * the run context while they live, so forgetting an object in one registry clears its callbacks in
 * all of them. That cleanup goes by the object's sign, not by its registry key.
 */
#include "core/mvc/registry/SuperBase.h"

#include <algorithm>
#include <cctype>

#include "core/RunContext.h"
#include "core/mvc/registry/SuperSubBase.h"

namespace core {

namespace {

// Every root alive, so that a forgotten sub-object leaves no callback in any of them.
struct LiveRoots {
  std::vector<SuperBase*> roots;
};

std::vector<SuperBase*>& liveRoots() { return RunContext::current().get<LiveRoots>().roots; }

}  // namespace

SuperBase::SuperBase() { liveRoots().push_back(this); }

SuperBase::~SuperBase() { std::erase(liveRoots(), this); }

std::string SuperBase::sign() const { return qualifiedClassName(typeid(*this)); }

void SuperBase::ProcessList::add(const std::string& type, Process callback) {
  auto& slot = m_entries[type];
  // A running pass may still hold the replaced entry; the flag stops it from running there.
  if (slot) slot->removed = true;
  slot = std::make_shared<Entry>(Entry{std::move(callback)});
}

void SuperBase::ProcessList::remove(const std::string& type) {
  const auto it = m_entries.find(type);
  if (it == m_entries.end()) return;
  it->second->removed = true;
  m_entries.erase(it);
}

void SuperBase::ProcessList::run() {
  // Callbacks may add or remove entries, which would upset a walk over the map itself. The shared
  // pointers also keep an entry alive while its own callback removes it. The map is unordered, so
  // callbacks must not rely on their order.
  std::vector<std::shared_ptr<Entry>> pass;
  pass.reserve(m_entries.size());
  for (const auto& [type, entry] : m_entries) pass.push_back(entry);
  for (const auto& entry : pass) {
    if (!entry->removed) entry->fn();
  }
}

void SuperBase::addToFrameProcessList(const std::string& type, Process callback) {
  _frameProcessList.add(type, std::move(callback));
}

void SuperBase::removeFromFrameProcessList(const std::string& type) {
  _frameProcessList.remove(type);
}

void SuperBase::frameProcess() { _frameProcessList.run(); }

void SuperBase::addToTimerProcessList(const std::string& type, Process callback) {
  _timerProcessList.add(type, std::move(callback));
}

void SuperBase::removeFromTimerProcessList(const std::string& type) {
  _timerProcessList.remove(type);
}

void SuperBase::timerProcess() { _timerProcessList.run(); }

SuperSubBasePtr SuperBase::createObjectBase(const ClassDef& classDef, const std::string& classDesc,
                                            View* view, Controller* ctrl, Data* data) {
  auto named = _nameHash.find(classDef.name());
  if (named == _nameHash.end()) {
    named = _nameHash.emplace(classDef.name(), registryKey(classDesc)).first;
  }
  // Copied because settling may create other objects, and a rehash of the name table would
  // invalidate the iterator.
  const std::string key = named->second;
  if (const auto found = _superSubBaseList.find(key); found != _superSubBaseList.end()) {
    return found->second;
  }
  auto object = classDef.create();
  // Stored before settling, so a getter that settling triggers and that asks for the same key
  // finds this object instead of creating another.
  _superSubBaseList[key] = object;
  object->settle(key, view, ctrl, data, this);
  return _superSubBaseList.at(key);
}

void SuperBase::destroyObject(const std::string& className) { forget(className); }

void SuperBase::destroyAllObject(const std::vector<std::string>& keep) {
  // Keys are gathered first because forget erases from the map being walked.
  std::vector<std::string> doomed;
  for (const auto& [key, object] : _superSubBaseList) {
    if (std::find(keep.begin(), keep.end(), key) == keep.end()) doomed.push_back(key);
  }
  for (const auto& key : doomed) forget(key);
}

SuperSubBasePtr SuperBase::objectAt(const std::string& key) const {
  const auto found = _superSubBaseList.find(key);
  return found == _superSubBaseList.end() ? nullptr : found->second;
}

SuperSubBasePtr SuperBase::callGetter(const std::string&) { return nullptr; }

std::string SuperBase::classDescription(const ClassDef& classDef, std::string_view suffix) {
  std::string name = classDef.shortName();
  // "TimeData" with the suffix "Data" becomes "Time", which registryKey then turns into "time".
  if (name.size() >= suffix.size() && name.ends_with(suffix))
    name.resize(name.size() - suffix.size());
  return name;
}

std::string SuperBase::registryKey(const std::string& classDesc) {
  std::string key = classDesc;
  // The cast matters: tolower is undefined for negative char values.
  if (!key.empty()) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
  return key;
}

// Only entries added under exactly the object's sign(), such as "core::TimeData", are dropped; a
// callback added under another key outlives the object and must be removed by hand.
void SuperBase::objectDestroyed(const SuperSubBase& object) {
  const std::string sign = object.sign();
  _frameProcessList.remove(sign);
  _timerProcessList.remove(sign);
}

void SuperBase::forget(const std::string& key) {
  const auto found = _superSubBaseList.find(key);
  if (found == _superSubBaseList.end()) return;
  // This reference keeps the object alive until every root's hook has read its sign, even if the
  // registry held the last one.
  const SuperSubBasePtr object = found->second;
  _superSubBaseList.erase(found);
  // A copy: a root's hook may not add or drop roots, but keep the walk safe regardless.
  const std::vector<SuperBase*> roots = liveRoots();
  for (SuperBase* root : roots) root->objectDestroyed(*object);
}

}  // namespace core
