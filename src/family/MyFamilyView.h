#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace family {

class MyFamily;
struct FamilyMember;

// The own family window, and the family operations the other family windows call: the member
// actions of the members window's menu, the logo picker's choice and the window tabs.
class MyFamilyView : public core::SubView {
 public:
  MyFamilyView();
  ~MyFamilyView() override;

  // Also starts listening to the results that close the window (dismissed, left, expelled).
  void settle(const std::string& className, core::View* view, core::Controller* ctrl,
              core::Data* data, core::SuperBase* base) override;

  // Redraws the open window; otherwise asks for the own family's detail and members and opens.
  void show() override;
  // Redraws the window from the model.
  void update();
  // Takes the window off the window layer and drops it.
  void close() override;
  // Drops the window and closes the logo picker.
  void clear() override;

  void onDonate();
  void onClifford();
  void onRecruit();
  void onShop();
  void onFamilyEvent();
  // Travels to the family city, unless the player is there or has none yet.
  void onLand();
  void onExit();
  void onChangeNotice(const std::string& text);

  // --- Member actions; they work whether the window is open or not.
  void onLookUp(const FamilyMember& member);
  void onAddFriend(const FamilyMember& member);
  void onBecomeLeader(const FamilyMember& member);
  void onBecomeElders(const FamilyMember& member);
  void onBecomeMember(const FamilyMember& member);
  void onDrivenOut(const FamilyMember& member);

  // The logo picker's choice of the own family's logo.
  void onSelect(int logo);
  // Remembers the applicants tab's glow and applies it to the open window.
  void setRecruitShine(bool on);
  bool recruitShine() const { return _recruitShine; }
  // Puts the event log's content into the open window's event panel.
  void addFamilyEvent(const platform::DisplayObjectPtr& content);

  const std::shared_ptr<MyFamily>& layoutObject() const { return m_layout; }

 private:
  void open();
  void onDetailBack();
  void onUplevel();
  void callBackLevelUp();
  void onDissolve();
  void onChangeName();
  void onChangeKT();
  void onChangeLogo();
  void onLogoBack();
  void onResult();
  void askAbout(const std::string& text, const FamilyMember& member,
                void (*operation)(const std::string& guid));

  std::shared_ptr<MyFamily> m_layout;
  bool _serverback = false;
  bool _recruitShine = false;
  core::DataListener m_onDetailBack;
  core::DataListener m_onLevelUp;
  core::DataListener m_onLogoBack;
  core::DataListener m_onResult;
};

}  // namespace family
