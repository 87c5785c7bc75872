#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/text/declarations.h"
#include "shell/tip/ITip.h"

namespace shell {

// The one hover-tip box of the client. Registered targets show their contents in dark
// rounded boxes beside the pointer; the same service opens pinned boxes that close at the
// next stage tap, and one rising text above a control.
class Tip : public ITip {
 public:
  static constexpr int LEFT = -1;
  static constexpr int RIGHT = 1;

  // A registered target: its contents (null for an empty entry), fixed place and listeners.
  struct Record {
    std::vector<platform::DisplayObjectPtr> contents;
    std::optional<platform::Point> pos;
    bool topBase = true;
    platform::ListenerScope hover;  // over and out
    platform::ListenerScope move;
  };
  using Targets = std::map<platform::DisplayObjectPtr, Record>;

  // Made on first use and kept to the end of the run.
  static Tip& getInstance();
  // The stage offset the edge tests use; setting it closes the pinned box.
  static platform::Point offset();
  static void setOffset(platform::Point offset);

  void addTarget(const platform::DisplayObjectPtr& target, TipContent content = {}) override;
  void addTargetMoreTips(const platform::DisplayObjectPtr& target,
                         std::vector<TipContent> contents) override;
  void addFixedTarget(const platform::DisplayObjectPtr& target, TipContent content,
                      platform::Point position, bool topBase = true) override;
  void removeTarget(const platform::DisplayObjectPtr& target) override;
  void updateTarget() override;
  void hide() override;
  platform::SpritePtr clickToOpen(TipContent content) override;
  void hideOpened() override;
  void textTip(const platform::DisplayObjectPtr& target, const std::string& text,
               std::uint32_t color = 0xFFFF00) override;

  platform::Point stageOffset() const { return offset(); }
  void setOParent(platform::DisplayObjectContainerPtr layer) { m_parent = std::move(layer); }
  const platform::DisplayObjectContainerPtr& oParent() const { return m_parent; }
  const Targets& targets() const { return m_targets; }
  // The tip's own display container, which holds the contents while a hover box shows.
  const platform::SpritePtr& content() const { return m_box; }
  platform::DisplayObjectPtr addChild(platform::DisplayObjectPtr child);
  platform::DisplayObjectPtr addChildAt(platform::DisplayObjectPtr child, int index);
  // The side the hover box was last drawn on: 0 before the first, then LEFT or RIGHT.
  int side() const { return m_side; }
  bool hasOpened() const { return !m_pinned.empty(); }
  // The rising text's field.
  const platform::TextFieldPtr& risingText() const { return m_rising; }

 private:
  Tip();

  struct Pinned {
    platform::SpritePtr container;
    platform::DisplayObjectPtr content;
    platform::Point pointer;
    platform::ListenerScope stageClicks;
  };

  static platform::DisplayObjectPtr toDisplay(const TipContent& content);
  static platform::TextFieldPtr textContent(const std::string& html);
  // One shadowed box of w × h at x in graphics, as the hover box and pinned boxes draw it.
  static void drawBox(platform::Sprite& sprite, double x, double w, double h);
  static double boxWidth(const platform::DisplayObjectPtr& content);
  static double boxHeight(const platform::DisplayObjectPtr& content);

  void registerTarget(const platform::DisplayObjectPtr& target, Record record);
  void onOver(const platform::DisplayObjectPtr& target);
  void onOut(const platform::DisplayObjectPtr& target);
  void onMove(const platform::DisplayObjectPtr& target);
  void draw();
  void drawPinned(Pinned& pinned);
  void placePinned(Pinned& pinned);
  void closePinned(const platform::SpritePtr& container);
  void onRisingFrame();
  // Width and height of the area the edge tests use, offset included.
  static double edgeWidth(const platform::DisplayObjectPtr& layer);
  static double edgeHeight(const platform::DisplayObjectPtr& layer);

  platform::SpritePtr m_box;
  platform::DisplayObjectContainerPtr m_parent;
  Targets m_targets;
  platform::DisplayObjectPtr m_current;
  std::optional<platform::DisplayObjectPtr> m_shownFirst;
  int m_side = 0;
  std::vector<Pinned> m_pinned;  // open pinned boxes, the most recent last
  platform::TextFieldPtr m_rising;
  double m_angle = 0;
  platform::ListenerScope m_frameListener;
};

}  // namespace shell
