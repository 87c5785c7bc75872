/*
 * Keeps an ordered list of callbacks for each result code, in the current RunContext. Windows add
 * and remove themselves by patching and cancelling, and excute() runs the list of one code.
 * Callbacks are told apart by ==, so cancelling needs a listener equal to the one registered.
 */
#include "core/OperatorResult.h"

#include <algorithm>

#include "core/RunContext.h"

namespace core {

namespace {

bool contains(const std::vector<OperatorResult::Callback>& list,
              const OperatorResult::Callback& callback) {
  return std::find(list.begin(), list.end(), callback) != list.end();
}

struct Operations {
  std::map<std::int32_t, std::vector<OperatorResult::Callback>> list;
};

}  // namespace

std::map<std::int32_t, std::vector<OperatorResult::Callback>>& OperatorResult::_OperationList() {
  return RunContext::current().get<Operations>().list;
}

void OperatorResult::patchOperation(std::int32_t type, const Callback& callback) {
  // Creates an empty list for a code seen for the first time.
  auto& list = _OperationList()[type];
  if (!contains(list, callback)) list.push_back(callback);
}

void OperatorResult::excute(std::int32_t type) {
  const auto found = _OperationList().find(type);
  if (found == _OperationList().end()) return;
  // A callback may patch or cancel while it runs, which would upset a loop over the live list; the
  // copy stays fixed.
  const std::vector<Callback> pass = found->second;
  for (const Callback& callback : pass) {
    // The map node stays put: lists are never erased, so `found` remains valid.
    if (contains(found->second, callback)) callback();
  }
}

void OperatorResult::cancelPatchOperation(std::int32_t type, const Callback& callback) {
  const auto found = _OperationList().find(type);
  if (found == _OperationList().end()) return;
  auto& list = found->second;
  const auto at = std::find(list.begin(), list.end(), callback);
  // One removal is enough, since patching never adds a duplicate. An emptied list stays in the
  // map.
  if (at != list.end()) list.erase(at);
}

std::size_t OperatorResult::callbackCount(std::int32_t type) {
  const auto found = _OperationList().find(type);
  return found == _OperationList().end() ? 0 : found->second.size();
}

}  // namespace core
