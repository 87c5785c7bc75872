#pragma once

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "shell/processtips/IProcessTips.h"

namespace shell {

// The progress prompt's window: the symbol "ProcessTipsMc" of the "ProcessTips" movie with
// the icon clip `_Icon`, the texts `_Title` and `_Content`, the action link `_Action` (a clip
// with the text `_Text`) and the close button `_Close`.
class ProcessTips : public core::BaseSpritePane, public IProcessTips {
 public:
  ProcessTips();

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setVisible(bool visible) override;
  void setOParent(platform::DisplayObjectContainerPtr parent) override {
    _parent = std::move(parent);
  }
  void setOnClose(std::function<void(int kind)> callback) override {
    m_onClose = std::move(callback);
  }
  void setOnAction(std::function<void(const ProcessTipsRecordPtr&)> callback) override {
    m_onAction = std::move(callback);
  }
  void render(const ProcessTipsRecordPtr& record) override;
  void reposition(int stageWidth, int stageHeight, int width, int height,
                  platform::Point offset) override;

 protected:
  void configBaseUI() override;

 private:
  void leave();
  void onCloseTap();
  void onActionTap();

  platform::DisplayObjectContainerPtr _parent;
  ProcessTipsRecordPtr _data;
  bool _visible = true;
  std::function<void(int kind)> m_onClose;
  std::function<void(const ProcessTipsRecordPtr&)> m_onAction;
  platform::ListenerScope m_listeners;
};

}  // namespace shell
