#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "crafting/PetRecruitItem.h"
#include "crafting/PetRecruitPhone.h"
#include "crafting/PetRecruitPhoneView.h"
#include "devserver/Accounts.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "platform/render/Window.h"
#include "platform/text/TextField.h"
#include "scene/MapNpcAvatar.h"
#include "shell/paging/PageGrid.h"
#include "support/Tap.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "town/npc/NPCDialog.h"
#include "town/npc/NPCDialogView.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

using apptest::pumpUntil;

constexpr int kZooKeeper = 4;

std::string slotText(const town::NPCDialog& dialog, int number) {
  const auto slot = dialog.slot(number);
  if (!slot || !slot->visible()) return {};
  return std::dynamic_pointer_cast<platform::TextField>(slot->getChildByName("_Content"))->text();
}

// An account seeded with three pets in eleven slots and 1000 coins, the development server as
// a child process and the client in this process, headless, on the manual clock: a tap on the
// zoo's keeper opens his dialog, whose recruit service opens the recruit window on the zoo's
// states; a tap on 青鸾's button recruits it for 500 coins, the server stores the state and
// gives the pet, and the window shows it recruited with 4/11 pets. Writes its screenshot of the
// window next to the test.
TEST(RecruitEndToEndTest, TheZooKeepersServiceRecruitsAPetThatTheServerStores) {
  apptest::DevServerRun run;
  std::string role;
  {
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-recruiter", "招募者", 1);
    ASSERT_TRUE(made.role);
    role = made.role->guid;
    seeded.setStats(role, {.level = 1, .silver = 1000});
    seeded.pets(role);  // the two starting pets
    seeded.setPetSlots(role, devserver::Accounts::MAX_PET_SLOTS);
    devserver::PetRow extra;
    extra.name = "小狐狸";
    extra.tableId = 1;
    extra.model = 1;
    ASSERT_TRUE(seeded.addPet(role, extra));
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-recruiter"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(apptest::enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const std::shared_ptr<town::TownMap> scene = view.townMap()->town();
  ASSERT_EQ(scene->npcs().count(kZooKeeper), 1u) << "the zoo's keeper stands";
  ASSERT_TRUE(pumpUntil(loop, [] {
    return character::PetData::getPetNum(character::PetData::PET_VECTOR_LIST) == 3;
  })) << run.log();
  loop.advance(2000);

  const auto dialog = view.npcDialog();
  for (int attempt = 0; attempt < 5 && !dialog->inStage(); ++attempt) {
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    support::tapCentre(stage, *scene->npcs().at(kZooKeeper));
    pumpUntil(loop, [&] { return dialog->inStage(); });
  }
  ASSERT_TRUE(dialog->inStage()) << run.log();
  const auto layout = dialog->layoutObject();
  ASSERT_EQ(slotText(*layout, 1), "宠物招募");
  support::tapCentre(stage, *layout->slot(1));

  const auto phone = view.petRecruitPhone();
  ASSERT_TRUE(pumpUntil(loop, [&] { return phone->inStage() && phone->layoutObject(); }))
      << run.log();
  EXPECT_FALSE(dialog->inStage());
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return run.log().find("ENTER_BUILDING(action:8) of building 4 of " + role) != std::string::npos;
  })) << run.log();
  const auto window = phone->layoutObject();
  const auto label = [&](const char* name) {
    return std::dynamic_pointer_cast<ui::Label>(window->getChild(name))->text();
  };
  EXPECT_EQ(label("_TxtMyPetNum"), "3/11");
  std::shared_ptr<crafting::PetRecruitItem> qingLuan;
  for (const auto& item : window->grid()->itemList()) {
    const auto cell = std::dynamic_pointer_cast<crafting::PetRecruitItem>(item);
    if (cell->entry() && cell->entry()->tableId == 4) qingLuan = cell;
  }
  ASSERT_TRUE(qingLuan);
  ASSERT_TRUE(qingLuan->recruitable());
  loop.advance(250);  // past the repeat guard of the zoo entry
  support::tapCentre(stage, *qingLuan->getChild("_BtnRecruit"));

  ASSERT_TRUE(pumpUntil(loop, [&] { return label("_TxtMyPetNum") == "4/11"; })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return qingLuan->entry() && qingLuan->entry()->hadRecruit; }))
      << run.log();
  EXPECT_TRUE(qingLuan->getChild("_McHadRecruit")->visible());
  EXPECT_EQ(core::Controller::getInstance().playerCtrl()->coins(), 500);
  EXPECT_NE(run.log().find("PET_RECRUIT_ACTION recruiting 4 at 1"), std::string::npos) << run.log();
  {
    devserver::Accounts stored(run.accounts());
    EXPECT_EQ(stored.recruits().states(role)[1], devserver::RecruitStore::RECRUITED);
    EXPECT_EQ(stored.pets(role).size(), 4u);
    EXPECT_EQ(stored.stats(role).silver, 500);
  }
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_RECRUIT_SCREENSHOT));
  phone->close();
  scene->clear();
}

}  // namespace
