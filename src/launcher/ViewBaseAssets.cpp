// The view root's asset functions: it loads asset movies by name through File's list loader
// and keeps the loaded files by asset name.
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/ViewBase.h"
#include "launcher/File.h"
#include "launcher/URI.h"

namespace core {

namespace {

// The asset movie format's short name, as the missing-resource error names it.
std::string movieFormatName() {
  // A suffix with a leading dot, such as ".abc", comes out as "ABC"; one without a dot is only
  // upper-cased.
  std::string name = launcher::URI::MOVIE_SUFFIX;
  if (!name.empty() && name.front() == '.') name.erase(0, 1);
  // The unsigned char parameter matters: toupper is undefined for a negative char value.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

}  // namespace

// The name must be a key of _assets even when it is already a full address; an unknown name
// throws.
std::string ViewBase::getAssetsUrl(const std::string& name) const {
  const auto found = _assets.find(name);
  if (found == _assets.end()) {
    throw std::runtime_error("对象 _assets 找不到键名为 " + name + " 的项。");
  }
  const std::string& root = launcher::URI::assetsUrl();
  // A name that already starts with the asset root is returned as it stands, since adding the root
  // again would double it.
  if (!root.empty() && name.starts_with(root)) return name;
  return root + found->second;
}

// The one gate through which getAssetsClass and getAssetsObject reach _libs, so both throw the
// same error for a name that has not been loaded.
ViewBase::FilePtr ViewBase::loadedOrThrow(const std::string& name) const {
  const auto found = _libs.find(name);
  if (found == _libs.end()) {
    throw std::runtime_error("找不到名为 " + name + " 的资源。请确认资源 " + name + " 关联的" +
                             movieFormatName() + "文件已经加载。");
  }
  return found->second;
}

platform::ClassDefinitionPtr ViewBase::getAssetsClass(const std::string& name,
                                                      const std::string& classPath) const {
  return loadedOrThrow(name)->getClassByName(classPath);
}

platform::DisplayObjectPtr ViewBase::getAssetsObject(const std::string& name,
                                                     const std::string& classPath) const {
  return loadedOrThrow(name)->getClassObject(classPath);
}

// Names and files are matched by position, so the address list must keep the order of names.
// Without fullUrl, an unknown name throws here, before any download starts.
void ViewBase::loadResources(const std::vector<std::string>& names, ResponderPtr responder,
                             bool fullUrl) {
  std::vector<std::string> urls;
  urls.reserve(names.size());
  for (const auto& name : names) urls.push_back(fullUrl ? name : getAssetsUrl(name));
  launcher::File::loadList(
      urls,
      [this, alive = m_alive, names, responder](const std::vector<FilePtr>& files) {
        // The reply can arrive after the view is gone; the shared flag is tested before this or
        // _libs is touched.
        if (!*alive) return;
        for (std::size_t i = 0; i < names.size() && i < files.size(); ++i) {
          _libs[names[i]] = files[i];
        }
        if (responder) responder->lCallback();
      },
      [names, responder](int count, int index, int percent, const std::string& speed) {
        // An index outside the list has no name to report, so it is dropped.
        if (!responder || index < 0 || index >= static_cast<int>(names.size())) return;
        responder->lProgress(names[static_cast<std::size_t>(index)], percent, index, count, speed);
      },
      {},
      [alive = m_alive, names, responder](int index) {
        if (!*alive || !responder || index < 0 || index >= static_cast<int>(names.size())) return;
        responder->lError(names[static_cast<std::size_t>(index)]);
      });
}

// A resource that is already there calls the responder back at once, before this method returns.
void ViewBase::loadNewResources(const std::string& url, ResponderPtr responder) {
  if (hasResource(url)) {
    if (responder) responder->lCallback();
    return;
  }
  // Registered under its own address, so that getAssetsUrl later finds it by that name.
  _assets[url] = url;
  loadResources({url}, std::move(responder), true);
}

// The entry in _assets stays, so the resource can be loaded again by name.
void ViewBase::removeResource(const std::string& name) {
  const auto found = _libs.find(name);
  if (found == _libs.end()) return;
  // This copy keeps the file alive past the erase, so that _libs no longer lists it when release
  // runs.
  const FilePtr file = found->second;
  _libs.erase(found);
  if (file) file->release();
}

}  // namespace core
