#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/mvc/window/IView.h"
#include "core/structure/ViewClass.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Sprite.h"

namespace core {

class Structure;
class View;

// The window layer: opens and closes every feature window as a normal, super or free window
// by the view root's rule lists, lays the normal windows out in a row, keeps the focused
// window and offers a mask that blocks taps to the layers beneath.
class PopUp : public platform::Sprite {
 public:
  // Reads the view's rule lists at once.
  explicit PopUp(View* view);
  ~PopUp() override;

  void addView(const IViewPtr& view, const platform::DisplayObjectContainerPtr& content);
  void closeView(IView& view);
  // Closes every open normal window through its own close.
  void closeAll();
  bool hasView(const IView& view) const;
  bool allowToOpen(const IView& view) const;
  void updateFocusView(const platform::DisplayObjectContainerPtr& content);
  // The open window whose content is the object or contains it: normal, super, then free.
  IView* getRelatedView(const platform::DisplayObjectPtr& object) const;
  void addMask(bool onTop = false, double alpha = 0);
  void removeMask();
  void reposition();

  // Open normal windows with their contents.
  std::map<IView*, platform::DisplayObjectContainerPtr> views() const;
  IView* focusView() const { return m_focusView; }
  // The open normal windows in the order they were opened.
  const std::vector<IView*>& viewsList() const { return _viewsList; }

  bool isFree(const IView& view) const;
  bool isSuper(const IView& view) const;

  Structure* structure = nullptr;  // the stage layers, not owned

  // What the layer asks of the scene and the tutorial; unset until those are there.
  struct Services {
    // Stops the player's automatic walk on the current scene, when there is one.
    std::function<void()> stopPlayerRun;
    // The town scene is on stage.
    std::function<bool()> townInStage;
    // The tutorial's tips that wait for this window (any kind) get their turn.
    std::function<void(IView&)> showDelayTip;
  };
  void setServices(Services services) { m_services = std::move(services); }

  static constexpr std::int64_t CLOSE_RELAYOUT_MS = 100;
  static constexpr std::int64_t PROCESS_TIPS_DELAY_MS = 100;
  static constexpr int ROW_GAP = 4;

 private:
  struct Open {
    IViewPtr view;
    platform::DisplayObjectContainerPtr content;
  };
  using Table = std::map<IView*, Open>;

  static bool belongs(const IView& view, const std::vector<ViewClass>& list);
  void openFloating(const IViewPtr& view, const platform::DisplayObjectContainerPtr& content,
                    Table& table);
  bool closeFloating(IView& view, Table& table);
  void removeNormal(IView& view, bool loudly);
  void setFocus(IView* view);
  void later(std::int64_t ms, std::function<void()> fn);
  double usableWidth() const;
  double usableHeight() const;

  View* m_view;            // the view root, not owned
  platform::Loop* m_loop;  // the stage's loop
  std::vector<ViewClass> superViews;
  std::vector<ViewClass> freeViews;
  std::vector<ViewClassPair> coexistViews;
  std::vector<ViewClass> exclusiveViews;
  std::vector<ViewClass> inTownViews;
  std::vector<ViewClass> InterruptAutoWayViews;

  Table _views;
  Table _supers;
  Table _frees;
  std::vector<IView*> _viewsList;
  IView* m_focusView = nullptr;
  platform::SpritePtr m_mask;
  double m_maskAlpha = 0;
  Services m_services;
  platform::ListenerScope m_later;
};

}  // namespace core
