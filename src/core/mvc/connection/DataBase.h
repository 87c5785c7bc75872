#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/SuperBase.h"
#include "core/protocols/ActionRecord.h"
#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/net/Socket.h"

namespace core {

// What `call` did with a request.
enum class CallResult { Sent, NotConnected, TooSoon };

// The data root's connection: the socket, request frames with the 200 ms repeat guard,
// frame reassembly and the UI listeners of records. Routing is Data's.
class DataBase : public SuperBase {
 public:
  using Hook = std::function<void()>;
  // Shows a message box with the text and `onOk` on its button; false when it cannot (the
  // "Alert" movie is not loaded yet).
  using MessageBoxHook = std::function<bool(const std::string& text, Hook onOk)>;
  // Body lengths above this close the connection as a protocol error.
  static constexpr std::int32_t MAX_BODY_LENGTH = 4 * 1024 * 1024;
  // Bodies up to this size leave their storage to the next frame.
  static constexpr std::size_t KEPT_BODY_SIZE = 64 * 1024;
  static constexpr std::int64_t REPEAT_GUARD_MS = 200;
  static constexpr std::size_t GATEWAY_HEADER_SIZE = 128;

  explicit DataBase(platform::Loop& loop);
  ~DataBase() override;

  Controller* controller() const { return _ctrl; }
  View* view() const { return _view; }
  platform::Loop& loop() const { return m_loop; }
  virtual void init(View* view, Controller* ctrl);

  // --- Repeat guard: a recorded send refuses the same module-action for 200 ms.
  bool hasNotAllow(int module, int action) const;
  void addNotAllow(int module, int action);
  void removeNotAllow(int, int) {}

  // --- Sending and listening
  // Dropped while disconnected, without adding the callback, or within the repeat guard, where
  // the callback is still added; a wrong value count throws ProtocolError and sends nothing.
  CallResult call(const ActionRecord& dataFormat, const DataListener& callback = {},
                  const ValueList& data = {}, bool checkDataLegal = true);
  void patch(const ActionRecord& dataFormat, const DataListener& callback);
  // Without a callback every listener of the record's key goes.
  void cancelPatch(const ActionRecord& dataFormat, const DataListener& callback = {});
  // Drops the callbacks that wait on the record's latest sent request (its own and those of
  // the requests the guard held after it), for a request the server refused; listeners that
  // others patched on the record stay.
  void cancelRequest(const ActionRecord& dataFormat);
  // Runs the key's listeners, last added first, each once.
  void dispatch(int module, int action);
  std::size_t listenerCount(int module, int action) const;

  // --- Connection
  void onConnect(Hook hook) { _onConnect = std::move(hook); }
  void onClose(Hook hook) { _onClose = std::move(hook); }
  // Shows the launcher login screen in its error state; run when the first connection
  // fails and when the server closes before the "Alert" movie is there to say so.
  void onShowLogin(Hook hook) { m_onShowLogin = std::move(hook); }
  void onMessageBox(MessageBoxHook hook) { m_onMessageBox = std::move(hook); }
  // Ends the app; the button of the "disconnected" message box runs it.
  void onExit(Hook hook) { m_onExit = std::move(hook); }
  // Refuses a host with CR, LF or NUL (std::invalid_argument).
  void connect(const std::string& host, int port);
  void close();
  bool connected() const { return _sock.connected(); }
  const std::string& host() const { return _host; }
  // The host name the gateway header announces (the address table's domain name).
  void setDomainName(std::string domainName) { m_domainName = std::move(domainName); }
  int port() const { return _port; }

  // Routes one reply body; empty here.
  virtual void parseSocketData(platform::ByteArray& buffer, int protocol);
  // Cuts the socket's pending bytes into frames and routes every complete one.
  void readFrames();
  // The same for stream bytes that come from elsewhere, read little-endian as the socket's;
  // what is left unread stays in `input`.
  void readFrames(platform::ByteArray& input);

  // The 128-byte header sent first on every connection.
  static platform::ByteArray gatewayHeader(const std::string& domainName, int port);

 protected:
  using Key = std::int64_t;
  static Key keyOf(int module, int action) {
    return (static_cast<Key>(module) << 32) | static_cast<std::uint32_t>(action);
  }
  // A record's listeners. While walks run over `items`, changes go to a copy that takes
  // its place when the last walk ends, so a walk goes on over the list as it was.
  struct ListenerList {
    std::vector<DataListener> items;
    std::vector<DataListener> changed;
    bool hasChanges = false;
    int walks = 0;

    const std::vector<DataListener>& current() const { return hasChanges ? changed : items; }
    std::vector<DataListener>& edit();
    void endWalk() {
      if (--walks == 0 && hasChanges) commit();
    }
    void commit();
  };
  // The key's list, made on first use; entries are never erased, so the address lasts.
  ListenerList& listenersOf(Key key) { return _eventList[key]; }
  // Runs the listeners of the list (null: none), last added first.
  void dispatchList(ListenerList* list, int module, int action);
  // Logs a reply whose record has no listener.
  static void noListeners(int module, int action);
  bool showMessageBox(const std::string& text, Hook onOk = {});
  // Routes one frame under the next serial; a body that ends early is logged here, any other
  // error ends that frame only as a contained fault of the reply.
  void routeFrame(platform::ByteArray& body, int protocol);
  // Logs a body that ended before its reader did, decoded or read raw; a failed decode is
  // also shown, since its handler never ran.
  void endedEarly(const platform::EndOfDataError& error, const platform::ByteArray& body,
                  int protocol);

  View* _view = nullptr;        // the root, not owned
  Controller* _ctrl = nullptr;  // the root, not owned
  std::string _host;
  int _port = 0;
  Hook _onConnect;
  Hook _onClose;
  platform::Loop& m_loop;
  platform::Socket _sock;
  std::int32_t pack_len = -1;
  std::int16_t protocol = 0;
  std::int8_t key = 0;
  platform::ByteArray buffer;
  std::unordered_map<Key, ListenerList> _eventList;
  std::unordered_map<Key, std::int64_t> _notAllowList;
  // The callbacks that wait on each key's latest sent request.
  std::unordered_map<Key, std::vector<DataListener>> m_requestCallbacks;
  // The serial of the frame being routed; the first frame is 1.
  std::uint64_t m_frameSerial = 0;

 private:
  void attachSocket();
  void onSocketConnect();
  void onSocketClose();
  void onSocketIoError();
  // A frame header the stream cannot carry: closed as if by the server.
  void protocolFault(std::int32_t length);
  void addListener(const ActionRecord& dataFormat, const DataListener& callback);
  // Reads one complete frame from the source and routes it; false when none is complete.
  template <class Source>
  bool readFrame(Source& source);

  Hook m_onShowLogin;
  MessageBoxHook m_onMessageBox;
  Hook m_onExit;
  std::string m_domainName;
  bool m_attached = false;
  platform::ListenerScope m_socketListeners;
  platform::ByteArray m_frame;   // scratch frame for writes
  platform::ByteArray m_header;  // scratch frame header for reads
};

// Both run once for every routed reply, so they are inline.

inline void DataBase::dispatchList(ListenerList* list, int module, int action) {
  if (list == nullptr || list->current().empty()) {
    noListeners(module, action);
    return;
  }
  // Changes the listeners make wait in the copy: they take effect from the next reply on.
  struct Walk {
    ListenerList& list;
    ~Walk() { list.endWalk(); }
  } walk{*list};
  ++list->walks;
  const std::vector<DataListener>& items = list->items;
  for (auto listener = items.rbegin(); listener != items.rend(); ++listener) (*listener)();
}

inline void DataBase::routeFrame(platform::ByteArray& body, int number) {
  ++m_frameSerial;
  platform::FaultGuard::run({"reply", number}, [&] {
    try {
      parseSocketData(body, number);
    } catch (const platform::EndOfDataError& e) {
      endedEarly(e, body, number);
    }
  });
}

}  // namespace core
