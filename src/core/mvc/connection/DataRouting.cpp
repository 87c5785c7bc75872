/*
 * Binds server reply numbers to handlers and carries each arriving body to them. Registration
 * files a route under its record's reply number, holding the addresses of the handler slot and
 * listener list; parsing looks the number up and runs the handler before the listeners, so
 * listeners see the updated model. A lone route gets decoded values, while shared or ignored
 * numbers get the raw body.
 */
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/mvc/connection/Data.h"
#include "core/protocols/Protocol.h"
#include "platform/core/LogOutput.h"

namespace core {

void Data::registerDataCallback(const ActionRecord& dataFormat, DataCallback callback) {
  const Key key = keyOf(dataFormat.module, dataFormat.action);
  const auto [slot, fresh] = _callbackList.try_emplace(key);
  const int number = dataFormat.protocol_res;
  Routes& routes = _module_actions_for_each_protocol[number];
  // Numbers that fit 16 bits also get a paged entry pointing at the same routes: 258 (0x0102)
  // lands in page 1, entry 2, and -1 (0xFFFF) in page 255, entry 255.
  if (number >= INT16_MIN && number <= INT16_MAX) {
    const auto bits = static_cast<std::uint16_t>(number);
    auto& page = m_routePages[bits >> 8];
    if (!page) page = std::make_unique<RoutePage>();
    (*page)[bits & 0xFF] = &routes;
  }
  const bool listed = std::any_of(routes.begin(), routes.end(),
                                  [&](const Route& route) { return route.record == &dataFormat; });
  if (!listed) routes.push_back(Route{&dataFormat, &slot->second, &listenersOf(key)});
  // A taken key throws before the assignment, so the first callback stays in place.
  if (!fresh) throw std::logic_error("指定的协议重复注册回调方法！");
  slot->second = std::move(callback);
}

std::map<int, std::vector<const ActionRecord*>> Data::replyRecords() const {
  std::map<int, std::vector<const ActionRecord*>> records;
  for (const auto& [number, routes] : _module_actions_for_each_protocol) {
    auto& listed = records[number];
    for (const Route& route : routes) listed.push_back(route.record);
  }
  return records;
}

void Data::parseSocketData(platform::ByteArray& body, int number) {
  const Routes* found = routesOf(number);
  if (found == nullptr) {
    platform::LogOutput::write("alert", "当前协议[", number, "]未注册！");
    return;
  }
  const Routes& routes = *found;
  if (routes.size() > 1 || routes.front().record->ignore) {
    for (const Route& route : routes) {
      // Each reader starts from byte 0, wherever the one before it stopped.
      body.setPosition(0);
      const Reply reply{body, nullptr, m_frameSerial};
      try {
        if (*route.handler) (*route.handler)(reply);
      } catch (const platform::EndOfDataError& e) {
        // A raw reader past the body's end refuses the reply: its model stays as it was and
        // its record's listeners do not run; the frame's other readers still do.
        endedEarly(e, body, number);
        reply.listen = false;
      }
      if (reply.listen) dispatchList(route.listeners, route.record->module, route.record->action);
    }
    return;
  }
  routeDecoded(routes.front(), body);
}

// The values live only for the handler call, so a handler must copy what it keeps. A route with an
// empty handler throws here, whereas the raw path skips it and still runs its listeners.
void Data::routeDecoded(const Route& route, platform::ByteArray& body) {
  const ActionRecord& record = *route.record;
  const ValueList values = Protocol::analyze(body, record.response);
  if (!*route.handler) {
    throw std::logic_error(
        "\n\t接口没有注册处理数据的回调方法：" + Protocol::getProtocolDescription(record.request) +
        "\n\t检查 com::Data#init() 是否注册了为该模块注册数据回调方法。\n\t------");
  }
  (*route.handler)(Reply{body, &values, m_frameSerial});
  dispatchList(route.listeners, record.module, record.action);
}

}  // namespace core
