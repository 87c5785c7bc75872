#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "town/TaskData.h"

namespace shell {
class ITip;
}
namespace ui {
class ScrollBar;
}

namespace town {

class QuestTree;

// The quest log window, the symbol "Quest" of the "Quest" movie: the accepted and acceptable
// tabs, the quest tree with its scroll bar and the detail pane of the quest chosen in it
// (title, description, requirements with their way-finding links, rewards) with the accept
// and abandon buttons.
class Quest : public core::TitleWindow, public core::IContent {
 public:
  using Groups = std::vector<TaskData::LogGroup>;

  static constexpr const char* _accepted = "accepted";
  static constexpr const char* _acceptable = "acceptable";
  static constexpr const char* Quest_ = "任务：";
  static constexpr const char* Requirement = "任务需求";
  static constexpr const char* Award = "任务奖励";
  // The area of the tree the scroll bar shows, and the height the window layer centres by.
  static constexpr double TREE_WIDTH = 130;
  static constexpr double TREE_HEIGHT = 260;
  static constexpr int HEIGHT = 430;

  Quest();
  ~Quest() override;

  // The wrapper that reports the symbol's width and a height of HEIGHT.
  platform::DisplayObjectContainerPtr content() const override;
  const std::string& currentLable() const { return m_currentLable; }

  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void setOnAccepted(std::function<void()> callback) { m_onAccepted = std::move(callback); }
  void setOnAcceptable(std::function<void()> callback) { m_onAcceptable = std::move(callback); }
  void setOnDetail(std::function<void(int)> callback) { m_onDetail = std::move(callback); }
  // Quest id, accepting town (always -1) and accepting NPC.
  void setOnAccept(std::function<void(int, int, int)> callback) {
    m_onAccept = std::move(callback);
  }
  void setOnAbort(std::function<void(int)> callback) { m_onAbort = std::move(callback); }
  void setOnWayFinding(std::function<void(const std::string&)> callback) {
    m_onWayFinding = std::move(callback);
  }
  // The hover texts of the accept and abandon buttons.
  void setTip(shell::ITip* tip);

  // Selects a tab: shown selected, the other normal, and its list asked for. The selected tab
  // only confirms itself.
  void openAcceptedLabel();
  void openAcceptableLabel();
  // Each draws its tab's list, emptying the detail pane first; a list for the other tab is
  // ignored. The tree then chooses the first quest, whose detail shows.
  void renderAccepted(const Groups& groups);
  void renderAcceptable(const Groups& groups);
  // The quest chosen in the tree becomes the shown one; then onDetail.
  void renderDetail(int questId);
  // Fills the detail pane with the quest of the table and its status.
  void showDetail(int questId);

  int questId() const { return m_questId; }
  int acceptNpcId() const { return m_acceptNpcId; }
  int commitNpcId() const { return m_commitNpcId; }
  const std::shared_ptr<QuestTree>& tree() const { return m_tree; }
  const std::shared_ptr<ui::ScrollBar>& scrollBar() const { return m_scrollBar; }
  // Unbinds the controls and the tree's rows and leaves the sprite registry.
  void clear();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void selectTab(const char* label);
  void render(const char* label, const Groups& groups);
  void clearDetail();
  void refreshScroll();
  void setHtml(const char* child, const std::string& html);

  std::string m_currentLable = _accepted;
  int m_questId = -1;
  int m_acceptNpcId = -1;
  int m_commitNpcId = -1;
  Groups m_acceptedList;
  Groups m_acceptableList;
  std::shared_ptr<QuestTree> m_tree;
  std::shared_ptr<ui::ScrollBar> m_scrollBar;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose = [] {};
  std::function<void()> m_onAccepted = [] {};
  std::function<void()> m_onAcceptable = [] {};
  std::function<void(int)> m_onDetail = [](int) {};
  std::function<void(int, int, int)> m_onAccept = [](int, int, int) {};
  std::function<void(int)> m_onAbort = [](int) {};
  std::function<void(const std::string&)> m_onWayFinding = [](const std::string&) {};
  platform::ListenerScope m_listeners;
};

}  // namespace town
