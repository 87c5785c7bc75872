/*
 * Declares the tip box as an ITip reached through getInstance(), together with the layer it is
 * given. That layer starts out null and comes from outside through setOParent(). TipView::tip()
 * sets it when it finds none, so code that calls getInstance() directly may still get a null
 * oParent().
 */
#pragma once

#include "shell/ITip.h"

namespace shell {

// The one hover-tip box of the client.
class Tip : public ITip {
 public:
  static Tip& getInstance();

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

  void setOParent(platform::DisplayObjectContainerPtr layer) { m_parent = std::move(layer); }
  const platform::DisplayObjectContainerPtr& oParent() const { return m_parent; }

 private:
  platform::DisplayObjectContainerPtr m_parent;
};

}  // namespace shell
