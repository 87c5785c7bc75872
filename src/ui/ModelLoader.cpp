/*
 * Loads batches of addresses one address at a time through a single SuperLoader and stores each
 * result in DataBus under its address. loadSome() queues a task, startNext() copies it into the
 * members, loadNext() walks its addresses and endBatch() hands over the contents before
 * startNext() takes the next task. The COMPLETE listener resumes the walk, so url must keep the
 * address in flight until then.
 */
#include "ui/ModelLoader.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/ProgressEvent.h"
#include "ui/DataBus.h"
#include "ui/LoadInfo.h"
#include "ui/Log.h"
#include "ui/SuperLoader.h"

namespace ui {

ModelLoader::ModelLoader(platform::Loop& loop) : loader(std::make_unique<SuperLoader>(loop)) {
  loader->addLoadListener(platform::ProgressEvent::PROGRESS, [](platform::Event& e) {
    auto& progress = static_cast<platform::ProgressEvent&>(e);
    if (const auto& info = DataBus::modelLoaderInfo(); info && progress.bytesTotal > 0) {
      info->rate = double(progress.bytesLoaded) * 100 / double(progress.bytesTotal);
    }
  });
  loader->addLoadListener(platform::Event::COMPLETE, [this](platform::Event&) {
    DataBus::data()[DataBus::Key(url)] = loader->content();
    loadNext();
  });
  // A failed address abandons the rest of its batch without calling the callback. Contents already
  // stored stay in DataBus, and the next queued batch starts.
  loader->addLoadListener(platform::ErrorEvent::IO_ERROR, [this](platform::Event& e) {
    Log::error(static_cast<platform::ErrorEvent&>(e).text);
    urls.clear();
    startNext();
  });
}

ModelLoader::~ModelLoader() = default;

void ModelLoader::load(const std::string& msg, const std::string& url, Callback callback) {
  loadSome(msg, {url}, std::move(callback));
}

void ModelLoader::loadSome(const std::string& msg, const std::vector<std::string>& urls,
                           Callback callback) {
  queue.push_back({msg, urls, std::move(callback)});
  if (!lock) startNext();
}

void ModelLoader::startNext() {
  const auto& info = DataBus::modelLoaderInfo();
  if (queue.empty()) {
    lock = false;
    if (info) info->active = false;
    return;
  }
  Task task = std::move(queue.front());
  queue.pop_front();
  lock = true;
  msg = task.msg;
  urls = task.urls;
  callback = std::move(task.callback);
  urlsCount = urls.size();
  urlsSeek = 0;
  if (info) {
    info->active = true;
    info->msg = msg;
    info->count = static_cast<std::int32_t>(urlsCount);
    info->num = 0;
  }
  loadNext();
}

void ModelLoader::loadNext() {
  while (urlsSeek < urlsCount) {
    url = urls[urlsSeek++];
    if (const auto& info = DataBus::modelLoaderInfo())
      info->num = static_cast<std::int32_t>(urlsSeek);
    // Stored addresses are not loaded again, so a batch with nothing left to load ends, callback
    // included, before loadSome() returns if the queue was idle.
    if (url.empty() || DataBus::has(url)) continue;
    loader->load(platform::URLRequest(url));
    return;
  }
  endBatch();
}

// lock is still true while the callback runs, so a load() made inside it only queues, and the
// startNext() below picks it up. A batch without addresses calls nothing.
void ModelLoader::endBatch() {
  if (callback && urlsCount == 1) {
    callback(DataBus::stored(urls[0]));
  } else if (callback && urlsCount > 1) {
    std::vector<std::any> contents;
    for (const auto& address : urls) contents.push_back(DataBus::stored(address));
    callback(std::any(std::move(contents)));
  }
  startNext();
}

}  // namespace ui
