/*
 * Loads queued addresses one at a time through a single SuperLoader, stores each content in
 * DataBus and passes it to that task's own callback. load() appends a task and calls takeNext()
 * when idle; afterwards the COMPLETE and IO_ERROR listeners call it again until the queue is
 * empty. url and callback belong to the address in flight.
 */
#include "ui/ModelessLoader.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/ProgressEvent.h"
#include "ui/DataBus.h"
#include "ui/LoadInfo.h"
#include "ui/Log.h"
#include "ui/SuperLoader.h"

namespace ui {

ModelessLoader::ModelessLoader(platform::Loop& loop) : loader(std::make_unique<SuperLoader>(loop)) {
  loader->addLoadListener(platform::ProgressEvent::PROGRESS, [](platform::Event& e) {
    auto& progress = static_cast<platform::ProgressEvent&>(e);
    if (const auto& info = DataBus::modelessLoaderInfo(); info && progress.bytesTotal > 0) {
      info->rate = double(progress.bytesLoaded) * 100 / double(progress.bytesTotal);
    }
  });
  loader->addLoadListener(platform::Event::COMPLETE, [this](platform::Event&) {
    auto content = loader->content();
    DataBus::data()[DataBus::Key(url)] = content;
    if (const auto& info = DataBus::modelessLoaderInfo()) info->rate = 100;
    // takeNext() overwrites the callback member and reuses the loader, so the content and callback
    // are taken out first. The next load has therefore already been requested when finished runs.
    auto finished = std::move(callback);
    takeNext();
    if (finished) finished(content);
  });
  // A failure also sets the rate to 100, but its callback is dropped uncalled and the queue goes
  // on.
  loader->addLoadListener(platform::ErrorEvent::IO_ERROR, [this](platform::Event& e) {
    if (const auto& info = DataBus::modelessLoaderInfo()) info->rate = 100;
    callback = nullptr;
    Log::error(static_cast<platform::ErrorEvent&>(e).text);
    takeNext();
  });
}

ModelessLoader::~ModelessLoader() = default;

void ModelessLoader::load(const std::string& url, Callback callback) {
  queue.push_back({url, std::move(callback)});
  if (const auto& info = DataBus::modelessLoaderInfo()) {
    // Counts waiting tasks only; the address in flight has already left the queue.
    info->count = static_cast<std::int32_t>(queue.size());
  }
  if (!lock) takeNext();
}

void ModelessLoader::takeNext() {
  while (!queue.empty()) {
    Task task = std::move(queue.front());
    queue.pop_front();
    if (const auto& info = DataBus::modelessLoaderInfo()) {
      info->count = static_cast<std::int32_t>(queue.size());
    }
    // A task without an address has nothing to load and is dropped.
    if (task.url.empty()) continue;
    // A stored address is answered at once, without the loader, and the loop goes on to the next
    // task.
    if (DataBus::has(task.url)) {
      if (task.callback) task.callback(DataBus::stored(task.url));
      continue;
    }
    lock = true;
    url = task.url;
    callback = std::move(task.callback);
    loader->load(platform::URLRequest(url));
    return;
  }
  lock = false;
}

}  // namespace ui
