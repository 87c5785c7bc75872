/*
 * Runs the socket's life and cuts its byte stream into reply frames. connect() attaches the
 * listeners once and opens the socket, onSocketConnect sends the gateway header before it runs the
 * connect hook, and incoming data goes through readFrames. readFrame takes the header first and
 * keeps its values in members until the whole body is there. pack_len is -1 between frames, and
 * connecting or closing sets it back so that a half-read frame does not run into the next
 * connection.
 */
#include <stdexcept>
#include <type_traits>

#include "core/mvc/connection/DataBase.h"
#include "core/protocols/FrameHeader.h"
#include "core/protocols/Protocol.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/core/LogOutput.h"
#include "platform/core/ProgressEvent.h"

namespace core {

namespace {

bool safeHostText(const std::string& text) {
  // The explicit length 3 keeps the NUL in the set; built from a plain C string, the set would end
  // before it.
  return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

platform::ByteArray DataBase::gatewayHeader(const std::string& domainName, int port) {
  if (!safeHostText(domainName)) {
    throw std::invalid_argument("gateway host holds CR, LF or NUL");
  }
  std::string text =
      "kvg_l7_forward\r\nHost: " + domainName + ":" + std::to_string(port) + "\r\n\r\n";
  // NUL bytes fill the rest of the header: domain "a.b" and port 80 make 32 characters of text,
  // followed by 96 NULs.
  text.resize(GATEWAY_HEADER_SIZE, '\0');
  return platform::ByteArray(text.data(), text.size());
}

void DataBase::connect(const std::string& host, int port) {
  // The check comes before any change, so a refused host leaves the current address and connection
  // as they were.
  if (!safeHostText(host)) throw std::invalid_argument("host holds CR, LF or NUL");
  _host = host;
  _port = port;
  attachSocket();
  if (_sock.connected()) _sock.close();
  pack_len = -1;
  _sock.connect(host, port);
}

void DataBase::close() {
  if (_sock.connected()) _sock.close();
  pack_len = -1;
}

void DataBase::attachSocket() {
  // Reconnects use the same socket, so attaching again would run every handler twice per event.
  if (m_attached) return;
  m_attached = true;
  auto& on = m_socketListeners;
  on.listen(_sock, platform::Event::CONNECT, [this](platform::Event&) { onSocketConnect(); });
  on.listen(_sock, platform::ErrorEvent::IO_ERROR, [this](platform::Event&) { onSocketIoError(); });
  on.listen(_sock, platform::ErrorEvent::SECURITY_ERROR, [](platform::Event&) {});
  on.listen(_sock, platform::ProgressEvent::SOCKET_DATA,
            [this](platform::Event&) { readFrames(); });
  on.listen(_sock, platform::Event::CLOSE, [this](platform::Event&) { onSocketClose(); });
}

void DataBase::onSocketConnect() {
  // Every connection announces itself first, a reconnect from the login screen too; the
  // connect hook runs once, on the first.
  platform::ByteArray header;
  try {
    header = gatewayHeader(m_domainName, _port);
  } catch (const std::invalid_argument& e) {
    platform::LogOutput::write("error", e.what());
    close();
    if (m_onShowLogin) m_onShowLogin();
    return;
  }
  _sock.writeBytes(header);
  _sock.flush();
  if (!_onConnect) return;
  // The hook is taken out and the member cleared before it runs, so a hook set from inside it is
  // kept for the next connection.
  Hook hook = std::move(_onConnect);
  _onConnect = nullptr;
  hook();
}

void DataBase::onSocketClose() {
  pack_len = -1;
  if (!showMessageBox("已断开服务器，请重新登录", [this] {
        if (m_onExit) m_onExit();
      })) {
    // Without the message box's movie the player would face a dead screen.
    if (m_onShowLogin) m_onShowLogin();
  }
  if (_onClose) _onClose();
}

void DataBase::onSocketIoError() {
  pack_len = -1;
  if (m_onShowLogin) m_onShowLogin();
}

void DataBase::protocolFault(std::int32_t length) {
  platform::LogOutput::write("error", "reply body length out of range:", length);
  // The close steps are called directly, so the player gets the same message as when the server
  // closes.
  _sock.close();
  onSocketClose();
}

template <class Source>
bool DataBase::readFrame(Source& source) {
  // With a header that announces 10 bytes and only 4 of them present, the call returns false and
  // leaves pack_len at 10; the next call skips this block and waits for the body.
  if (pack_len == -1) {
    if (source.bytesAvailable() < FrameHeader::SIZE) return false;
    FrameHeader header;
    if constexpr (std::is_same_v<Source, platform::ByteArray>) {
      header = FrameHeader::read(source);
    } else {
      // The socket's input is read through a scratch copy of the header.
      source.readBytes(m_header, 0, FrameHeader::SIZE);
      m_header.setPosition(0);
      header = FrameHeader::read(m_header);
    }
    protocol = header.number;
    key = header.key;
    if (header.length < 0 || header.length > MAX_BODY_LENGTH) {
      protocolFault(header.length);
      return false;
    }
    pack_len = header.length;
  }
  if (source.bytesAvailable() < static_cast<std::size_t>(pack_len)) return false;
  // The body buffer keeps its storage from frame to frame; a large body gives it back.
  const auto length = static_cast<std::size_t>(pack_len);
  if (buffer.length() != length) buffer.setLength(length);
  if (length > 0) source.readBytes(buffer, 0, length);
  buffer.setPosition(0);
  // Reset before routing, so a handler that closes or reconnects finds the reader at the start of
  // a frame.
  pack_len = -1;
  routeFrame(buffer, protocol);
  // This waits until routing is over, since the handlers read the body from this buffer.
  if (buffer.length() > KEPT_BODY_SIZE) buffer.clear();
  return true;
}

void DataBase::readFrames() {
  // The connection is tested before each frame because a handler of the last one may have closed
  // it.
  while (_sock.connected() && readFrame(_sock)) {
  }
}

void DataBase::readFrames(platform::ByteArray& input) {
  while (readFrame(input)) {
  }
}

bool DataBase::showMessageBox(const std::string& text, Hook onOk) {
  return m_onMessageBox && m_onMessageBox(text, std::move(onOk));
}

void DataBase::endedEarly(const platform::EndOfDataError& error, const platform::ByteArray& body,
                          int number) {
  platform::LogOutput::write("error", "reply", number, "ended early at byte", body.position(), "of",
                             body.length());
  if (dynamic_cast<const DecodeError*>(&error) != nullptr) showMessageBox(error.what());
}

}  // namespace core
