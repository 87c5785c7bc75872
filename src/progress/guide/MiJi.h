#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "progress/guide/IMiJi.h"

namespace progress {

class MiJiExplain;
class MiJiMain;
class MiJiTypeBox;

// The daily guide window, the symbol "Win" of the "MiJi" movie: the category column stacked
// down from `_McMiJiType`, the two tabs `_BtnExplain` (the overview) and `_btnMain` (the
// explanation; frame 1 normal, 2 chosen), and the pages "MainMc" and "Explain" in place of
// their placeholders `_McMain` and `_McExplain`.
class MiJi : public core::TitleWindow, public IMiJi {
 public:
  static constexpr const char* ASSET = "MiJi";

  MiJi();
  ~MiJi() override;

  // --- IMiJi
  platform::DisplayObjectContainerPtr content() const override;
  void setOnSelectType(TypeCallback callback) override { m_onSelectType = std::move(callback); }
  void setOnSetMode(Callback callback) override { m_onSetMode = std::move(callback); }
  void setOnGoTo(EntryCallback callback) override;
  void setOnGoToExplain(EntryCallback callback) override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  int mode() const override { return m_mode; }
  const core::CustomObject::Record* selectType() const override;
  void showMain(const std::vector<MiJiInfo*>& list) override;
  void showExplain(const std::vector<MiJiInfo*>& list) override;
  void selectDefault() override;
  void explainSelectInfo(MiJiInfo& entry) override;
  void clear() override;

  // --- Read by tests
  const std::vector<std::shared_ptr<MiJiTypeBox>>& typeBoxes() const { return m_types; }
  const std::shared_ptr<MiJiMain>& mainPage() const { return m_main; }
  const std::shared_ptr<MiJiExplain>& explainPage() const { return m_explain; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onType(MiJiTypeBox& box);
  void onTab(int mode);
  void showList(const std::vector<MiJiInfo*>& list);

  int m_mode = MODE_MAIN;
  std::vector<std::shared_ptr<MiJiTypeBox>> m_types;
  MiJiTypeBox* m_chosen = nullptr;
  MiJiTypeBox* m_lit = nullptr;
  std::shared_ptr<MiJiMain> m_main;
  std::shared_ptr<MiJiExplain> m_explain;
  platform::MovieClipPtr m_tabExplain;
  platform::MovieClipPtr m_tabMain;
  mutable platform::DisplayObjectContainerPtr m_content;
  TypeCallback m_onSelectType;
  Callback m_onSetMode;
  Callback m_onClose;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
