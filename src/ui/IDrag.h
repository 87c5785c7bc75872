/*
 * Declares the interface for dragging windows by handles: addTarget() pairs the two, and one
 * callback can be set to hear of presses.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {

// Moves windows while the player drags one of their registered handles.
class IDrag {
 public:
  // Holds both objects weakly, so a registration keeps neither alive and lock() may give null. The
  // press listener's scope lives and goes with the entry.
  struct Target {
    std::weak_ptr<platform::DisplayObject> container;
    std::weak_ptr<platform::DisplayObject> handle;
    platform::ListenerScope pressListener;
  };
  using Targets = std::map<const platform::DisplayObject*, Target>;

  virtual ~IDrag() = default;
  virtual void addTarget(const platform::DisplayObjectPtr& handle,
                         const platform::DisplayObjectPtr& window) = 0;
  virtual void removeTarget(const platform::DisplayObjectPtr& handle) = 0;
  virtual const Targets& targets() const = 0;
  virtual void setOnMouseDown(std::function<void(const platform::DisplayObjectPtr&)> fn) = 0;
};

}  // namespace ui
