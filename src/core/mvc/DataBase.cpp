/*
 * Sends requests to the game server and keeps the UI listeners that wait for the replies, both
 * keyed by module and action. call checks the repeat guard, adds the listener and writes one
 * frame; dispatch runs the listeners when the reply has come in. Listeners stay registered across
 * replies until cancelPatch removes them.
 */
#include "core/mvc/DataBase.h"

#include <algorithm>

#include "core/protocols/Protocol.h"
#include "launcher/Helper.h"
#include "platform/core/Loop.h"

namespace core {

DataBase::DataBase(platform::Loop& loop) : m_loop(loop), _sock(loop) {
  // The integers that call writes follow this byte order, so it has to be set before the first
  // frame.
  _sock.setEndian(platform::Endian::Little);
  buffer.setEndian(platform::Endian::Little);
  m_frame.setEndian(platform::Endian::Little);
}

DataBase::~DataBase() {
  for (platform::ListenerId id : m_socketListeners) _sock.removeEventListener(id);
}

void DataBase::init(View* view, Controller* ctrl) {
  _view = view;
  _ctrl = ctrl;
}

bool DataBase::hasNotAllow(int module, int action) const {
  const auto it = _notAllowList.find(keyOf(module, action));
  // The bound is inclusive: a repeat exactly REPEAT_GUARD_MS after the last stamp is still
  // refused. A key without a stamp is allowed.
  return it != _notAllowList.end() && m_loop.getTimer() - it->second <= REPEAT_GUARD_MS;
}

void DataBase::addNotAllow(int module, int action) {
  _notAllowList[keyOf(module, action)] = m_loop.getTimer();
}

void DataBase::call(const ActionRecord& dataFormat, const DataListener& callback,
                    const ValueList& data, bool checkDataLegal) {
  // Without a connection the call leaves no trace: no stamp, no listener, no frame.
  if (!_sock.connected()) return;
  if (hasNotAllow(dataFormat.module, dataFormat.action)) {
    launcher::Helper::alert(Protocol::getProtocolDescription(dataFormat.request),
                            " 请求间隔太短。");
    return;
  }
  // Only checked calls leave a stamp, yet the test above applies to unchecked ones too, so an
  // unchecked call right after a checked one is refused.
  if (checkDataLegal) addNotAllow(dataFormat.module, dataFormat.action);
  if (callback) {
    auto& listeners = _eventList[keyOf(dataFormat.module, dataFormat.action)];
    if (std::find(listeners.begin(), listeners.end(), callback) == listeners.end()) {
      listeners.push_back(callback);
    }
  }
  m_frame.setLength(0);
  m_frame.writeShort(dataFormat.protocol_req & 0xFFFF);
  m_frame.writeByte(1);
  // The body length is unknown until synthesize has run, so a zero holds its place. It sits at
  // offset 3, after the 2-byte protocol number and the 1-byte field, and is overwritten there
  // below.
  m_frame.writeInt(0);
  Protocol::synthesize(data, dataFormat.request, m_frame);
  const auto bodyLength = static_cast<std::int32_t>(m_frame.length() - FRAME_HEADER_SIZE);
  m_frame.setPosition(3);
  m_frame.writeInt(bodyLength);
  _sock.writeBytes(m_frame);
  _sock.flush();
}

void DataBase::patch(const ActionRecord& dataFormat, const DataListener& callback) {
  if (!callback) return;
  auto& listeners = _eventList[keyOf(dataFormat.module, dataFormat.action)];
  if (std::find(listeners.begin(), listeners.end(), callback) == listeners.end()) {
    listeners.push_back(callback);
  }
}

void DataBase::cancelPatch(const ActionRecord& dataFormat, const DataListener& callback) {
  const auto it = _eventList.find(keyOf(dataFormat.module, dataFormat.action));
  if (it == _eventList.end()) return;
  // An empty callback means all listeners of this key.
  if (!callback) {
    it->second.clear();
    return;
  }
  auto& listeners = it->second;
  listeners.erase(std::remove(listeners.begin(), listeners.end(), callback), listeners.end());
}

void DataBase::dispatch(int module, int action) {
  const auto it = _eventList.find(keyOf(module, action));
  if (it == _eventList.end() || it->second.empty()) {
    launcher::Helper::alert("[response]接口没有注册UI回调方法：", Protocol::concat(module, action));
    return;
  }
  // The walk runs over the list as it was: removals and additions made by the listeners
  // take effect from the next reply on.
  const std::vector<DataListener> walk = it->second;
  // Runs from the newest listener to the oldest.
  for (auto listener = walk.rbegin(); listener != walk.rend(); ++listener) (*listener)();
}

std::size_t DataBase::listenerCount(int module, int action) const {
  const auto it = _eventList.find(keyOf(module, action));
  return it == _eventList.end() ? 0 : it->second.size();
}

void DataBase::parseSocketData(platform::ByteArray&, int) {}

}  // namespace core
