/*
 * Routes a reply from its protocol number to the records registered under it. For a record the
 * data handler runs before dispatch, so the UI listeners already see what the handler stored.
 * Several records may share a protocol number, but a module and action pair has one handler.
 */
#include <algorithm>
#include <stdexcept>

#include "core/mvc/Data.h"
#include "core/protocols/Protocol.h"
#include "launcher/Helper.h"

namespace core {

void Data::registerDataCallback(const ActionRecord& dataFormat, DataCallback callback) {
  auto& records = _module_actions_for_each_protocol[dataFormat.protocol_res];
  // Records are compared and kept by address, so they must outlive this object.
  if (std::find(records.begin(), records.end(), &dataFormat) == records.end()) {
    records.push_back(&dataFormat);
  }
  const Key key = keyOf(dataFormat.module, dataFormat.action);
  if (_callbackList.count(key) != 0) throw std::logic_error("指定的协议重复注册回调方法！");
  _callbackList.emplace(key, std::move(callback));
}

void Data::parseSocketData(platform::ByteArray& body, int number) {
  const auto it = _module_actions_for_each_protocol.find(number);
  if (it == _module_actions_for_each_protocol.end()) {
    launcher::Helper::alert("当前协议[", number, "]未注册！");
    return;
  }
  const std::vector<const ActionRecord*>& records = it->second;
  // These replies are not decoded here: each handler gets the raw body, and a record without a
  // handler still reaches its listeners.
  if (records.size() > 1 || records.front()->ignore == 1) {
    for (const ActionRecord* record : records) {
      const auto handler = _callbackList.find(keyOf(record->module, record->action));
      // An earlier handler may have read the body to its end, so each one starts from position 0.
      body.setPosition(0);
      if (handler != _callbackList.end() && handler->second) handler->second(Reply{body});
      dispatch(record->module, record->action);
    }
    return;
  }
  const ActionRecord& record = *records.front();
  const ValueList values = Protocol::analyze(body, record.response);
  const auto handler = _callbackList.find(keyOf(record.module, record.action));
  if (handler == _callbackList.end() || !handler->second) {
    throw std::logic_error(
        "\n\t接口没有注册处理数据的回调方法：" + Protocol::getProtocolDescription(record.request) +
        "\n\t检查 com::Data#init() 是否注册了为该模块注册数据回调方法。\n\t------");
  }
  // The values are local to this call, so the handler must not keep the pointer.
  handler->second(Reply{body, &values});
  dispatch(record.module, record.action);
}

}  // namespace core
