/*
 * Sends requests and keeps the listeners that wait for replies. A call passes the connection check
 * and the repeat guard, adds its callback to the record's list and then writes one frame to the
 * socket. Listener lists, guard times and waiting callbacks are all keyed by module and action.
 * Changes to a listener list go through edit(), which hands out a copy while a dispatch walks the
 * list, and commit() puts that copy in place afterwards.
 */
#include "core/mvc/connection/DataBase.h"

#include <algorithm>
#include <utility>

#include "core/protocols/FrameHeader.h"
#include "core/protocols/Protocol.h"
#include "platform/core/LogOutput.h"
#include "platform/core/Loop.h"

namespace core {

DataBase::DataBase(platform::Loop& loop) : m_loop(loop), _sock(loop) {
  _sock.setEndian(platform::Endian::Little);
  buffer.setEndian(platform::Endian::Little);
  m_frame.setEndian(platform::Endian::Little);
}

DataBase::~DataBase() = default;

void DataBase::init(View* view, Controller* ctrl) {
  _view = view;
  _ctrl = ctrl;
}

bool DataBase::hasNotAllow(int module, int action) const {
  const auto it = _notAllowList.find(keyOf(module, action));
  // The limit itself still blocks: after a send at 1000, a repeat at 1200 is held and one at 1201
  // goes out.
  return it != _notAllowList.end() && m_loop.getTimer() - it->second <= REPEAT_GUARD_MS;
}

void DataBase::addNotAllow(int module, int action) {
  _notAllowList[keyOf(module, action)] = m_loop.getTimer();
}

CallResult DataBase::call(const ActionRecord& dataFormat, const DataListener& callback,
                          const ValueList& data, bool checkDataLegal) {
  if (!_sock.connected()) return CallResult::NotConnected;
  std::vector<DataListener>& waiting =
      m_requestCallbacks[keyOf(dataFormat.module, dataFormat.action)];
  // A held request's callback waits for the replies of the request that went out before it.
  if (hasNotAllow(dataFormat.module, dataFormat.action)) {
    platform::LogOutput::write("alert", Protocol::describeRequest(dataFormat), " 请求间隔太短。");
    if (callback) {
      addListener(dataFormat, callback);
      if (std::find(waiting.begin(), waiting.end(), callback) == waiting.end())
        waiting.push_back(callback);
    }
    return CallResult::TooSoon;
  }
  // A send without this check records no time, so it does not hold the next one, yet an earlier
  // recorded send can still hold it.
  if (checkDataLegal) addNotAllow(dataFormat.module, dataFormat.action);
  // Callbacks of the previous request stay listeners, but from here on cancelRequest no longer
  // drops them.
  waiting.clear();
  if (callback) {
    addListener(dataFormat, callback);
    waiting.push_back(callback);
  }
  FrameHeader header{.number = static_cast<std::int16_t>(dataFormat.protocol_req), .key = 1};
  m_frame.setLength(0);
  // The body length is not known yet, so this first header only takes up its space; it is
  // overwritten at position 0 once the body is encoded. The length counts the body alone, without
  // the header.
  header.write(m_frame);
  Protocol::synthesize(data, dataFormat.request, m_frame);
  header.length = static_cast<std::int32_t>(m_frame.length() - FrameHeader::SIZE);
  m_frame.setPosition(0);
  header.write(m_frame);
  _sock.writeBytes(m_frame);
  _sock.flush();
  if (platform::LogOutput::enabled())
    platform::LogOutput::write("debug", "sent", Protocol::describeRequest(dataFormat));
  return CallResult::Sent;
}

void DataBase::patch(const ActionRecord& dataFormat, const DataListener& callback) {
  if (callback) addListener(dataFormat, callback);
}

// With no walk running, edits go straight to `items`. During a walk the first edit copies the list
// and later ones build on that copy, because changing `items` would invalidate the iterators of
// the walk.
std::vector<DataListener>& DataBase::ListenerList::edit() {
  if (walks == 0) return items;
  if (!hasChanges) {
    changed = items;
    hasChanges = true;
  }
  return changed;
}

void DataBase::ListenerList::commit() {
  items.swap(changed);
  changed.clear();
  hasChanges = false;
}

void DataBase::addListener(const ActionRecord& dataFormat, const DataListener& callback) {
  ListenerList& list = listenersOf(keyOf(dataFormat.module, dataFormat.action));
  // The search covers pending changes, so a callback removed earlier in the same walk can be added
  // again.
  const auto& current = list.current();
  if (std::find(current.begin(), current.end(), callback) != current.end()) return;
  list.edit().push_back(callback);
}

void DataBase::cancelPatch(const ActionRecord& dataFormat, const DataListener& callback) {
  const auto it = _eventList.find(keyOf(dataFormat.module, dataFormat.action));
  if (it == _eventList.end() || it->second.current().empty()) return;
  ListenerList& list = it->second;
  if (!callback) {
    list.edit().clear();
    return;
  }
  // Looking first avoids copying the list during a walk for a callback that is not in it.
  const auto& current = list.current();
  if (std::find(current.begin(), current.end(), callback) == current.end()) return;
  auto& listeners = list.edit();
  listeners.erase(std::remove(listeners.begin(), listeners.end(), callback), listeners.end());
}

void DataBase::cancelRequest(const ActionRecord& dataFormat) {
  const auto it = m_requestCallbacks.find(keyOf(dataFormat.module, dataFormat.action));
  if (it == m_requestCallbacks.end()) return;
  // The stored list is emptied before the loop, so a second cancel finds nothing to drop. It holds
  // non-empty callbacks only; an empty one would make cancelPatch clear the whole record.
  const std::vector<DataListener> callbacks = std::exchange(it->second, {});
  for (const DataListener& callback : callbacks) cancelPatch(dataFormat, callback);
}

void DataBase::dispatch(int module, int action) {
  const auto it = _eventList.find(keyOf(module, action));
  dispatchList(it == _eventList.end() ? nullptr : &it->second, module, action);
}

void DataBase::noListeners(int module, int action) {
  platform::LogOutput::write("alert", "[response]接口没有注册UI回调方法：", module, "-", action);
}

std::size_t DataBase::listenerCount(int module, int action) const {
  const auto it = _eventList.find(keyOf(module, action));
  return it == _eventList.end() ? 0 : it->second.current().size();
}

void DataBase::parseSocketData(platform::ByteArray&, int) {}

}  // namespace core
