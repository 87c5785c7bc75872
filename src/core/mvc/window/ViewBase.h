#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SuperBase.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace launcher {
class File;
}

namespace core {

class Lang;
class Layout;
class Structure;

// The presentation root's base: the stage and its layers, the asset table, the loaded
// movies and the position list that re-applies positions after every stage resize.
class ViewBase : public SuperBase {
 public:
  using Reposition = std::function<void()>;
  using FilePtr = std::shared_ptr<launcher::File>;
  using ResponderPtr = LoadResponderPtr;

  explicit ViewBase(platform::Stage* stage);
  ~ViewBase() override;

  platform::Stage* stage() const { return _stage; }
  Structure* structure() const { return _structure; }
  Layout* layout() const { return _layout; }
  Controller* ctrl() const { return _ctrl; }
  Lang* lang() const { return _lang; }

  // Keeps the roots, creates the stage layers and listens to the stage's resizes.
  void init(Data* data, Controller* ctrl, Lang* lang = nullptr);

  // --- Positions, re-applied on every stage resize
  void addToPositionList(const std::string& sign, Reposition reposition);
  void removeFromPositionList(const std::string& sign);
  bool hasPosition(const std::string& sign) const { return _positionList.count(sign) != 0; }
  // Centres display in the usable area now and after every resize.
  void center(const std::string& sign, const platform::DisplayObjectPtr& display,
              Reposition reposition = {});
  void cancelCenter(const std::string& sign) { removeFromPositionList(sign); }

  // --- The asset table: asset name → movie path below the asset root
  bool hasAssets(const std::string& name) const { return _assets.count(name) != 0; }
  // Throws "名称为[<name>]已经存在。" for a name entered before.
  void addAssets(const std::string& name, const std::string& url);
  // Throws "对象 _assets 找不到键名为 <name> 的项。" for a name not in the table.
  std::string getAssetsUrl(const std::string& name) const;

  // --- Loaded movies: asset name → movie
  // Throws the missing-resource error when no movie is loaded under name.
  platform::ClassDefinitionPtr getAssetsClass(const std::string& name,
                                              const std::string& classPath) const;
  platform::DisplayObjectPtr getAssetsObject(const std::string& name,
                                             const std::string& classPath) const;
  FilePtr getAssetsObj(const std::string& name) const { return getResourceFile(name); }
  void loadResources(const std::vector<std::string>& names, ResponderPtr responder,
                     bool fullUrl = false);
  void loadNewResources(const std::string& url, ResponderPtr responder);
  bool hasResource(const std::string& name) const { return _libs.count(name) != 0; }
  // An existing entry wins.
  void addResource(const std::string& name, FilePtr file);
  void removeResource(const std::string& name);
  FilePtr getResourceFile(const std::string& name) const;

 protected:
  SuperSubBasePtr createObject(const ClassDef& classDef, const std::string& description = "");
  template <class T>
  std::shared_ptr<T> createObject() {
    return std::dynamic_pointer_cast<T>(createObject(ClassDef::of<T>()));
  }
  void resetPosition();
  void objectDestroyed(const SuperSubBase& object) override;

  platform::Stage* _stage;  // outlives the view root
  Structure* _structure = nullptr;
  Layout* _layout = nullptr;
  Controller* _ctrl = nullptr;
  Data* _data = nullptr;
  Lang* _lang = nullptr;

 private:
  std::map<std::string, Reposition> _positionList;
  std::map<std::string, std::string> _assets;
  std::map<std::string, FilePtr> _libs;
  FilePtr loadedOrThrow(const std::string& name) const;

  platform::ListenerScope m_resizeListener;
  // Cleared when the view goes, so that late load completions find nothing to fill.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace core
