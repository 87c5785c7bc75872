#include "ui/DataBus.h"

#include <stdexcept>

#include "platform/display/Bitmap.h"
#include "ui/ImageClass.h"
#include "ui/Log.h"
#include "ui/ModelLoader.h"
#include "ui/ModelessLoader.h"

namespace ui {

std::map<DataBus::Key, std::any>& DataBus::data() {
  static std::map<Key, std::any> store;
  return store;
}

platform::BitmapDataPtr DataBus::findBitmapData(const ImageClassPtr& imgClass) {
  if (!imgClass) throw std::invalid_argument("findBitmapData needs an image class");
  auto& store = data();
  const Key key = imgClass.get();
  auto it = store.find(key);
  if (it != store.end()) return std::any_cast<platform::BitmapDataPtr>(it->second);
  auto bitmap = imgClass->createInstance()->bitmapData();
  if (!bitmap) throw std::runtime_error("The image " + imgClass->name() + " has no bitmap");
  store[key] = bitmap;
  return bitmap;
}

std::any DataBus::stored(const std::string& url) {
  auto it = data().find(Key(url));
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
  s_modelLoader = std::make_shared<ModelLoader>(loop);
  s_modelessLoader = std::make_shared<ModelessLoader>(loop);
}

void DataBus::reset() {
  data().clear();
  s_modelLoader.reset();
  s_modelessLoader.reset();
  modelLoaderInfo.reset();
  modelessLoaderInfo.reset();
}

void DataBus::modelLoad(const std::string& msg, const std::vector<std::string>& urls,
                        BatchCallback callback) {
  if (!s_modelLoader) throw std::logic_error("DataBus has no loop to load on");
  const std::string text = textOf(urls);
  Log::debug("Request Load : " + text);
  s_modelLoader->loadSome(msg, urls, [text, callback](const std::any& contents) {
    Log::debug("Callback Load : " + text);
    if (callback) callback(contents);
  });
}

void DataBus::modelLoad(const std::string& msg, const std::string& url, BatchCallback callback) {
  modelLoad(msg, std::vector<std::string>{url}, std::move(callback));
}

void DataBus::modelessLoad(const std::string& url, TempCallback callback, std::any tempData) {
  if (has(url)) {
    if (callback) callback(stored(url), tempData);
    return;
  }
  if (!s_modelessLoader) throw std::logic_error("DataBus has no loop to load on");
  ModelessLoader::Callback done;
  if (callback) {
    done = [callback, tempData](const std::any& content) { callback(content, tempData); };
  }
  s_modelessLoader->load(url, std::move(done));
}

}  // namespace ui
