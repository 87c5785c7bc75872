/*
 * Keeps bitmaps and loaded content in one map per run context and passes load requests to the two
 * queues made by install. findBitmapData fills the map on a miss. modelessLoad looks into the map
 * before queueing, while modelLoad hands each request to its queue.
 */
#include "ui/DataBus.h"

#include <stdexcept>

#include "core/RunContext.h"
#include "platform/display/Bitmap.h"
#include "ui/ImageClass.h"
#include "ui/Log.h"
#include "ui/ModelLoader.h"
#include "ui/ModelessLoader.h"

namespace ui {

namespace {

struct State {
  std::map<DataBus::Key, std::any> data;
  LoadInfoPtr modelLoaderInfo;
  LoadInfoPtr modelessLoaderInfo;
  ModelLoaderPtr modelLoader;
  ModelessLoaderPtr modelessLoader;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

std::map<DataBus::Key, std::any>& DataBus::data() { return state().data; }
LoadInfoPtr& DataBus::modelLoaderInfo() { return state().modelLoaderInfo; }
LoadInfoPtr& DataBus::modelessLoaderInfo() { return state().modelessLoaderInfo; }
const ModelLoaderPtr& DataBus::modelLoader() { return state().modelLoader; }
const ModelessLoaderPtr& DataBus::modelessLoader() { return state().modelessLoader; }

platform::BitmapDataPtr DataBus::findBitmapData(const ImageClassPtr& imgClass) {
  if (!imgClass) throw std::invalid_argument("findBitmapData needs an image class");
  auto& store = data();
  const Key key = imgClass.get();
  auto it = store.find(key);
  // The cast throws std::bad_any_cast for another type, so whoever writes through data() under an
  // image class key must store exactly a BitmapDataPtr.
  if (it != store.end()) return std::any_cast<platform::BitmapDataPtr>(it->second);
  auto bitmap = imgClass->createInstance()->bitmapData();
  if (!bitmap) throw std::runtime_error("The image " + imgClass->name() + " has no bitmap");
  // Reached only with a bitmap in hand; a failed attempt leaves no entry, and the next call tries
  // again.
  store[key] = bitmap;
  return bitmap;
}

std::any DataBus::stored(const std::string& url) {
  auto it = data().find(Key(url));
  // An absent address and a stored empty value look alike here; has() tells them apart.
  return it == data().end() ? std::any() : it->second;
}

bool DataBus::has(const std::string& url) { return data().count(Key(url)) != 0; }

namespace {

std::string textOf(const std::vector<std::string>& urls) {
  std::string text;
  for (const auto& url : urls) text += (text.empty() ? "" : ",") + url;
  return text;
}

}  // namespace

void DataBus::install(platform::Loop& loop) {
  state().modelLoader = std::make_shared<ModelLoader>(loop);
  state().modelessLoader = std::make_shared<ModelessLoader>(loop);
}

void DataBus::modelLoad(const std::string& msg, const std::vector<std::string>& urls,
                        BatchCallback callback) {
  if (!modelLoader()) throw std::logic_error("DataBus has no loop to load on");
  const std::string text = textOf(urls);
  Log::debug("Request Load : " + text);
  // Text and callback are captured by value, as the batch may finish after this call has returned.
  modelLoader()->loadSome(msg, urls, [text, callback](const std::any& contents) {
    Log::debug("Callback Load : " + text);
    if (callback) callback(contents);
  });
}

void DataBus::modelLoad(const std::string& msg, const std::string& url, BatchCallback callback) {
  // Naming the vector type selects the batch overload; passing the plain address would call this
  // one again.
  modelLoad(msg, std::vector<std::string>{url}, std::move(callback));
}

void DataBus::modelessLoad(const std::string& url, TempCallback callback, std::any tempData) {
  // Tested before the queue is, so stored content is served even before install.
  if (has(url)) {
    if (callback) callback(stored(url), tempData);
    return;
  }
  if (!modelessLoader()) throw std::logic_error("DataBus has no loop to load on");
  ModelessLoader::Callback done;
  // Without a callback the queue gets an empty function, not a wrapper that would throw
  // std::bad_function_call when run.
  if (callback) {
    done = [callback, tempData](const std::any& content) { callback(content, tempData); };
  }
  modelessLoader()->load(url, std::move(done));
}

}  // namespace ui
