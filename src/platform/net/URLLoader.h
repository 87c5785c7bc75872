#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ByteArray.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"
#include "platform/net/declarations.h"

namespace platform {

enum class URLLoaderDataFormat { Binary, Text };

// Loads a URL over HTTP(S) with GET. The transfer runs on a worker thread; every event is
// delivered on the Loop's thread.
//
// Events: ProgressEvent::PROGRESS (bytesTotal from Content-Length, 0 when not given), then
// Event::COMPLETE; or exactly one ErrorEvent::IO_ERROR (errorID = the HTTP status, 0 when no
// answer came) and nothing after it. Statuses other than 2xx are errors, and so are a body
// longer than the size cap and a load that has not completed by its deadline (real time,
// from load(); the transfer runs outside the loop's clock).
class URLLoader : public EventDispatcher {
 public:
  static constexpr std::uint64_t DEFAULT_MAX_BYTES = 64u << 20;
  static constexpr std::int64_t DEFAULT_DEADLINE_MS = 5 * 60 * 1000;

  explicit URLLoader(Loop& loop);
  ~URLLoader() override;

  URLLoaderDataFormat dataFormat() const { return m_dataFormat; }
  void setDataFormat(URLLoaderDataFormat format) { m_dataFormat = format; }
  // Both apply from the next load().
  void setMaxBytes(std::uint64_t bytes) { m_maxBytes = bytes; }
  void setDeadlineMs(std::int64_t ms) { m_deadlineMs = ms; }

  // Starts a load; one in flight is cancelled first. Earlier results are cleared.
  void load(const URLRequest& request);
  // Cancels the load in flight: no event of it is delivered afterwards.
  void close();
  bool loading() const { return m_transfer != nullptr; }

  // The body of the last completed load: as bytes in Binary format, as UTF-8 text (a
  // leading byte-order mark removed) in Text format; the other one stays empty.
  const ByteArray& data() const { return m_data; }
  const std::string& text() const { return m_text; }
  std::uint64_t bytesLoaded() const { return m_bytesLoaded; }
  std::uint64_t bytesTotal() const { return m_bytesTotal; }

 private:
  struct Transfer;
  using TransferPtr = std::shared_ptr<Transfer>;

  void onProgress(std::uint64_t loaded, std::uint64_t total);
  void onDone(int result, long status);

  Loop& m_loop;
  URLLoaderDataFormat m_dataFormat = URLLoaderDataFormat::Binary;
  std::uint64_t m_maxBytes = DEFAULT_MAX_BYTES;
  std::int64_t m_deadlineMs = DEFAULT_DEADLINE_MS;
  TransferPtr m_transfer;  // null while idle; shared with events posted to the loop
  ByteArray m_data;
  std::string m_text;
  std::uint64_t m_bytesLoaded = 0;
  std::uint64_t m_bytesTotal = 0;
};

}  // namespace platform
