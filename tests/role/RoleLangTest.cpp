#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"
#include "role/AssetLoadLang.h"
#include "role/PetAttrLang.h"
#include "role/RoleDetailInfoLang.h"
#include "role/RoleInfoViewLang.h"
#include "role/RoleViewLang.h"

namespace role {
namespace {

class RoleLangTest : public ::testing::Test {
 protected:
  core::RunContext context;
};

TEST_F(RoleLangTest, TextsAreEmptyBeforeTheTableAndReadByTheirIdsAfter) {
  EXPECT_EQ(RoleViewLang::PET_LEVEL(), "");
  EXPECT_EQ(RoleInfoViewLang::NOT_ENOUGH_POINT(), "");
  core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
    <Lang id="14"><text><![CDATA[宠物等级]]></text></Lang>
    <Lang id="130"><text><![CDATA[武器]]></text></Lang>
    <Lang id="1104"><text><![CDATA[正在加载宠物信息]]></text></Lang>
    <Lang id="3351"><text><![CDATA[确定放生$<1>吗？]]></text></Lang>
    <Lang id="3071"><text><![CDATA[攻击$<1> 防御$<2> 生命$<3>]]></text></Lang>
  </Langs></Language>)"));
  EXPECT_EQ(RoleViewLang::PET_LEVEL(), "宠物等级");
  EXPECT_EQ(RoleViewLang::WuQi(), "武器");
  EXPECT_EQ(RoleViewLang::FaBao(), RoleViewLang::WuQi());
  EXPECT_EQ(AssetLoadLang::LOAD_PET_INFO(), "正在加载宠物信息");
  EXPECT_EQ(core::Lang::sprintf(RoleDetailInfoLang::FreeConfirm(), "小白"), "确定放生小白吗？");
  EXPECT_EQ(core::Lang::sprintf(PetAttrLang::GROW_POINT_REWARD(), 150, 120, 800),
            "攻击150 防御120 生命800");
}

}  // namespace
}  // namespace role
