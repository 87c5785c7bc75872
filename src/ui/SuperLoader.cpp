/*
 * Routes a load to one of two loaders by the end of its address and answers progress and content
 * queries from the loader used last. The display loader first fetches raw bytes, then decodes them
 * as a picture or hands them to a movie loader, and reports complete only after that step has
 * succeeded. The data loader fetches text. Handlers are added to both loaders in advance, so
 * callers need not know which one will run.
 */
#include "ui/SuperLoader.h"

#include <array>
#include <string_view>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/image/ImageDecoder.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/MovieLoader.h"
#include "platform/net/URLLoader.h"

namespace ui {

namespace {

constexpr std::string_view kMovieSuffix = "vmv";
constexpr std::array<std::string_view, 4> kPictureSuffixes{"png", "jpg", "gif", "bmp"};

// The match is case-sensitive and looks only at the end of the address: "a.png" is a picture,
// while "a.PNG" or "a.png?v=1" is not and goes to the text loader.
bool isPicture(const std::string& url) {
  for (auto suffix : kPictureSuffixes) {
    if (url.ends_with(suffix)) return true;
  }
  return false;
}

}  // namespace

// Fetches the bytes and turns them into a bitmap display (pictures) or the root of a movie.
class SuperLoader::DisplayLoader : public platform::EventDispatcher,
                                   public std::enable_shared_from_this<DisplayLoader> {
 public:
  explicit DisplayLoader(platform::Loop& loop)
      : m_loop(loop), m_bytes(std::make_shared<platform::URLLoader>(loop)) {
    m_bytes->addEventListener(platform::ProgressEvent::PROGRESS, [this](platform::Event& e) {
      auto& progress = static_cast<platform::ProgressEvent&>(e);
      platform::ProgressEvent forward(platform::ProgressEvent::PROGRESS, progress.bytesLoaded,
                                      progress.bytesTotal);
      dispatchEvent(forward);
    });
    m_bytes->addEventListener(platform::ErrorEvent::IO_ERROR, [this](platform::Event& e) {
      fail(static_cast<platform::ErrorEvent&>(e).text);
    });
    // Completion of the download isn't forwarded as such; the complete event goes out when the
    // content is ready.
    m_bytes->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { decode(); });
  }

  void load(const std::string& url, platform::ApplicationDomainPtr context) {
    m_url = url;
    m_context = std::move(context);
    // Clears the old result, so content() doesn't offer it while the new load runs.
    m_content.reset();
    // A new load may start from a listener of the previous movie's completion: that loader
    // is released on the next turn of the loop, after its dispatch has ended.
    if (m_movie) m_loop.post([retired = std::move(m_movie)] {});
    m_bytes->load(platform::URLRequest(url));
  }

  std::uint64_t loaded() const { return m_bytes->bytesLoaded(); }
  std::uint64_t total() const { return m_bytes->bytesTotal(); }
  const platform::DisplayObjectPtr& content() const { return m_content; }

 private:
  void decode() {
    const auto& data = m_bytes->data();
    // Copied because the vector is moved into the movie loader below, while the fetched data stays
    // with the URL loader.
    std::vector<std::uint8_t> bytes(data.data(), data.data() + data.length());
    if (isPicture(m_url)) {
      std::string error;
      auto bitmap = platform::ImageDecoder::decode(bytes.data(), bytes.size(), error);
      if (!bitmap) return fail(m_url + ": " + error);
      m_content = std::make_shared<platform::Bitmap>(bitmap);
      platform::Event complete(platform::Event::COMPLETE);
      dispatchEvent(complete);
      return;
    }
    m_movie = platform::MovieLoader::create(m_loop);
    m_movie->addEventListener(platform::ErrorEvent::IO_ERROR, [this](platform::Event& e) {
      fail(static_cast<platform::ErrorEvent&>(e).text);
    });
    m_movie->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) {
      // The content is stored before the event goes out, so a listener can already read it through
      // content().
      m_content = m_movie->content();
      platform::Event complete(platform::Event::COMPLETE);
      dispatchEvent(complete);
    });
    // The context given to load is kept until here because the movie loader is created only after
    // the download.
    auto parent = m_context ? m_context : platform::ApplicationDomain::create("kit loader");
    m_movie->loadBytes(std::move(bytes), "", parent);
  }

  void fail(const std::string& text) {
    platform::ErrorEvent error(platform::ErrorEvent::IO_ERROR, text);
    dispatchEvent(error);
  }

  platform::Loop& m_loop;
  std::shared_ptr<platform::URLLoader> m_bytes;
  platform::MovieLoaderPtr m_movie;
  std::string m_url;
  platform::ApplicationDomainPtr m_context;
  platform::DisplayObjectPtr m_content;
};

SuperLoader::SuperLoader(platform::Loop& loop)
    : loader1(std::make_shared<DisplayLoader>(loop)),
      loader2(std::make_shared<platform::URLLoader>(loop)) {
  loader2->setDataFormat(platform::URLLoaderDataFormat::Text);
}

SuperLoader::~SuperLoader() = default;

bool SuperLoader::isDisplayAddress(const std::string& url) {
  return url.ends_with(kMovieSuffix) || isPicture(url);
}

void SuperLoader::addLoadListener(const std::string& type,
                                  const platform::EventDispatcher::Listener& handler, bool capture,
                                  int priority) {
  loader1->addEventListener(type, handler, capture, priority);
  loader2->addEventListener(type, handler, capture, priority);
}

void SuperLoader::load(const platform::URLRequest& request,
                       platform::ApplicationDomainPtr context) {
  if (isDisplayAddress(request.url)) {
    // Set before the load starts, so a handler called from inside it already queries the right
    // loader.
    m_type = 1;
    loader1->load(request.url, std::move(context));
  } else {
    m_type = 2;
    loader2->load(request);
  }
}

std::uint64_t SuperLoader::loadedBytes() const {
  if (m_type == 1) return loader1->loaded();
  if (m_type == 2) return loader2->bytesLoaded();
  return 0;
}

std::uint64_t SuperLoader::totalBytes() const {
  if (m_type == 1) return loader1->total();
  if (m_type == 2) return loader2->bytesTotal();
  return 0;
}

// A total of zero, as before any load, gives 0 rather than a division by zero; 50 of 200 bytes
// gives 25.
double SuperLoader::loadedPercent() const {
  const auto total = totalBytes();
  return total == 0 ? 0 : double(loadedBytes()) * 100 / double(total);
}

// Callers must any_cast to the exact held type. For a display load the result holds a
// DisplayObjectPtr even while that pointer is still null, so has_value() doesn't mean the load has
// finished.
std::any SuperLoader::content() const {
  if (m_type == 1) return loader1->content();
  if (m_type == 2) return loader2->text();
  return {};
}

}  // namespace ui
