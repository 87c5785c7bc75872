#pragma once

#include <any>
#include <functional>
#include <string>

#include "platform/display/declarations.h"

namespace hud {

// A tutorial bubble as the tip manager drives it.
class IGuide {
 public:
  virtual ~IGuide() = default;

  virtual platform::SpritePtr content() const = 0;
  virtual void setText(const std::string& text) = 0;
  virtual void setDir(const std::string& dir) = 0;
  virtual void setX(double x) = 0;
  virtual void setY(double y) = 0;
  virtual void setOnClick(std::function<void()> callback) = 0;
  virtual void clear() = 0;
  virtual int logicid() const = 0;
  virtual void setLogicid(int id) = 0;
  virtual int id() const = 0;
  virtual void setId(int id) = 0;
  // The button that holds the arrow, if any.
  virtual const platform::DisplayObjectPtr& specialObj() const = 0;
  virtual void setSpecialObj(platform::DisplayObjectPtr object) = 0;
};

}  // namespace hud
