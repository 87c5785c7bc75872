#include "platform/net/URLLoader.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/URLRequest.h"

namespace platform {

namespace {
constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutMs = 15000;
// A transfer slower than 1 byte per second for this long counts as dead.
constexpr long kLowSpeedSeconds = 30;
constexpr int kPollMs = 1000;

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// One load: the curl handles, the worker thread that drives them, and the body it receives.
// The worker owns `body` until it posts the result; `owner` is touched on the loop thread
// only and cleared when the loader lets go, so events posted earlier are then dropped.
struct URLLoader::Transfer {
  explicit Transfer(Loop& loop) : loop(loop) {}
  ~Transfer() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }

  void run();
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);

  Loop& loop;
  std::weak_ptr<Transfer> self;
  URLLoader* owner = nullptr;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  std::thread worker;
  std::atomic<bool> cancelled{false};
  std::uint64_t maxBytes = 0;
  bool tooLarge = false;  // written by the worker before it posts the result
  std::string url;
  std::vector<std::uint8_t> body;
  char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t URLLoader::Transfer::onBody(char* data, std::size_t size, std::size_t count,
                                        void* self) {
  auto* t = static_cast<Transfer*>(self);
  if (t->cancelled) return 0;
  if (size * count > t->maxBytes - t->body.size()) {
    t->tooLarge = true;
    return 0;
  }
  t->body.insert(t->body.end(), data, data + size * count);
  curl_off_t length = -1;
  curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  const std::uint64_t loaded = t->body.size();
  const std::uint64_t total = length > 0 ? static_cast<std::uint64_t>(length) : 0;
  t->loop.post([strong = t->self.lock(), loaded, total] {
    if (strong->owner) strong->owner->onProgress(loaded, total);
  }, "http");
  return size * count;
}

void URLLoader::Transfer::run() {
  int running = 1;
  CURLcode result = CURLE_FAILED_INIT;
  while (running > 0 && !cancelled) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  if (cancelled) return;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  loop.post([strong = self.lock(), result, status] {
    if (strong->owner) strong->owner->onDone(result, status);
  }, "http");
}

URLLoader::URLLoader(Loop& loop) : m_loop(loop) { initCurlOnce(); }

URLLoader::~URLLoader() { close(); }

void URLLoader::load(const URLRequest& request) {
  close();
  m_data.clear();
  m_text.clear();
  m_bytesLoaded = 0;
  m_bytesTotal = 0;

  auto t = std::make_shared<Transfer>(m_loop);
  t->self = t;
  t->url = request.fullUrl();
  t->maxBytes = m_maxBytes;
  t->easy = curl_easy_init();
  t->multi = curl_multi_init();
  if (!t->easy || !t->multi) throw std::runtime_error("Cannot create an HTTP transfer.");
  CURL* easy = t->easy;
  curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_deadlineMs));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_multi_add_handle(t->multi, easy);

  t->owner = this;
  t->worker = std::thread([raw = t.get()] { raw->run(); });
  m_transfer = std::move(t);
}

void URLLoader::close() {
  if (!m_transfer) return;
  const TransferPtr t = std::move(m_transfer);
  t->owner = nullptr;
  t->cancelled = true;
  curl_multi_wakeup(t->multi);
  t->worker.join();
}

void URLLoader::onProgress(std::uint64_t loaded, std::uint64_t total) {
  m_bytesLoaded = loaded;
  m_bytesTotal = total;
  dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, loaded, total));
}

void URLLoader::onDone(int result, long status) {
  const TransferPtr t = std::move(m_transfer);
  t->owner = nullptr;
  t->worker.join();
  const bool answered = status >= 200 && status < 300;
  if (t->tooLarge || result != CURLE_OK || !answered) {
    std::string text;
    if (t->tooLarge) {
      text = "body larger than " + std::to_string(t->maxBytes) + " bytes";
    } else if (result == CURLE_HTTP_RETURNED_ERROR || (result == CURLE_OK && !answered)) {
      text = "HTTP status " + std::to_string(status);
    } else {
      text = t->errorText[0] != '\0' ? t->errorText
                                     : curl_easy_strerror(static_cast<CURLcode>(result));
    }
    dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, text + ": " + t->url, static_cast<int>(status)));
    return;
  }
  m_bytesLoaded = t->body.size();
  if (m_bytesTotal < m_bytesLoaded) m_bytesTotal = m_bytesLoaded;
  if (m_dataFormat == URLLoaderDataFormat::Text) {
    std::string_view text(reinterpret_cast<const char*>(t->body.data()), t->body.size());
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    m_text.assign(text);
  } else {
    m_data = ByteArray(std::move(t->body));
  }
  dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace platform
