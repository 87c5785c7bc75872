#include <set>

#include <gtest/gtest.h>

#include "launcher/AssetsConfig.h"

namespace launcher {
namespace {

TEST(AssetsConfigTest, TableHoldsEveryAssetOnceWithItsFile) {
  const auto libs = platform::Xml::rows(AssetsConfig::Libs().root(), "lib");
  ASSERT_EQ(libs.size(), 122u);
  EXPECT_EQ(std::string(AssetsConfig::Libs().root().name()), "Libs");
  std::set<std::string> names;
  std::set<std::string> files;
  for (const auto& lib : libs) {
    names.insert(platform::Xml::attribute(lib, "name"));
    files.insert(platform::Xml::attribute(lib, "url"));
  }
  EXPECT_EQ(names.size(), 122u);
  EXPECT_EQ(files.size(), 121u);  // WorldNotice and Notice share one

  const std::pair<const char*, const char*> cases[] = {{"Template", "library.vmv"},
                                                       {"WorldNotice", "notice.vmv"},
                                                       {"Notice", "notice.vmv"},
                                                       {"ToolBar", "toolbar.vmv"},
                                                       {"InitLoading", "init_loading.vmv"},
                                                       {"TakeBibleRoad", "take_bible_road.vmv"},
                                                       {"FanilySignSelect", "familyselsign.vmv"},
                                                       {"msg_win", "farm_msg.vmv"},
                                                       {"Tip2", "tip2.vmv"},
                                                       {"FamilyInviteJoin", "familyInviteJoin.vmv"},
                                                       {"MingPaiShengJie", "mingpaishengjie.vmv"},
                                                       {"Lang", "lang.vmv"}};
  for (const auto& [name, file] : cases) EXPECT_EQ(AssetsConfig::fileOf(name), file) << name;
  EXPECT_EQ(AssetsConfig::fileOf("FamilySignSelect"), "");
}

}  // namespace
}  // namespace launcher
