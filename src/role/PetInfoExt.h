#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "crafting/Holes.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "role/PointBox.h"
#include "role/RefreshBox.h"

namespace character {
struct PlayerRoleInfo;
}
namespace shell {
class ITip;
class MovieEffect;
}  // namespace shell
namespace ui {
class Button;
class Label;
class ProgressBar;
}  // namespace ui

namespace role {

// The pet page of the character panel, the symbol `PetInfoExt` of the movie "RoleDetailInfo":
// the pet's name in its growth colour, its values with their tip areas (`…Back`), experience
// and growth bars, three growth rates, the five spirit-stone holes (in place of `_McHoles`) and
// the action buttons, whose clicks the panel takes. It owns one distribute and one wash dialog,
// which it opens over the panel.
class PetInfoExt : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  // Each growth point raises a rate by the pet kind's effect × this.
  static constexpr double GROW_FACTOR = 0.01;
  // The ascension glow's scale.
  static constexpr double GLOW_SCALE_X = 1.6;
  static constexpr double GLOW_SCALE_Y = 0.5;

  using HoleMap = std::map<std::string, crafting::Holes::Entries>;
  using UpLevelCallback = std::function<void(int hole, int stoneTableId)>;

  PetInfoExt();
  ~PetInfoExt() override;

  // Keeps the service, registers the twenty attribute tips and hands it to the holes.
  void setTip(shell::ITip* tip);
  // Rewrites every value, the fate-card tip and the rate and growth tips; null shows a blank
  // pet. The flag is not used.
  void updateRoleInfo(const character::PlayerRoleInfo* info, bool = false);

  const std::shared_ptr<ui::Button>& distribute() const { return m_distribute; }
  const std::shared_ptr<ui::Button>& batchDistribute() const { return m_batchDistribute; }
  const std::shared_ptr<ui::Button>& clean() const { return m_clean; }
  const std::shared_ptr<ui::Button>& btnPetFly() const { return m_btnPetFly; }
  const platform::TextFieldPtr& txtFlyTip() const { return m_txtFlyTip; }
  void setGrowPointDistributeVisible(bool on);
  // The player's free points become the distribute dialog's maximum.
  void updatGrowPoint(std::int32_t points);
  void showDistributeBox(const std::string& petId);
  void showCleanBox(const std::string& petId);
  void setOnBatchDistribute(PointBox::OkCallback callback);
  void setOnClean(RefreshBox::OkCallback callback);
  void setOnUpLevelLingShi(UpLevelCallback callback) { m_onUpLevelLingShi = std::move(callback); }
  void setOnGotoMosaic(std::function<void()> callback) { m_onGotoMosaic = std::move(callback); }
  // Keeps the hole lists by pet GUID; shows nothing by itself.
  void updateLingShiList(HoleMap holes) { m_holeMap = std::move(holes); }
  // Shows that pet's holes, five locked ones when the lists do not hold it.
  void renderCurrPetLingShi(const std::string& petId);
  static void renderHoles(crafting::Holes& holes, const std::optional<HoleMap>& map,
                          const std::string& petId);
  // The holes of the movie's "McHoles" in place of the pane's `_McHoles`, with an empty item
  // tooltip builder; an upgrade button reports its hole and the stone's table id.
  static std::shared_ptr<crafting::Holes> placeHoles(core::BaseSpritePane& pane,
                                                     const std::string& assetName,
                                                     std::function<void(int, int)> onUpLevel);
  void setVisibleBtnPetFlyEff(bool on);
  void clearBtnPetFlyEff();
  void setReadMode(bool on) { m_readMode = on; }
  bool readMode() const { return m_readMode; }

  const std::shared_ptr<crafting::Holes>& holes() const { return _holes; }
  const std::shared_ptr<PointBox>& pointBox() const { return m_pointBox; }
  const std::shared_ptr<RefreshBox>& refreshBox() const { return m_refreshBox; }
  const std::shared_ptr<shell::MovieEffect>& btnPetFlyEff() const { return m_glow; }
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }

  std::shared_ptr<ui::Button> _BtnMosaic;

 protected:
  void configBaseUI() override;

 private:
  void updateRates(const character::PlayerRoleInfo& record);
  void openBox(core::BaseSpritePane& box);
  std::shared_ptr<ui::Label> label(const char* name) const;

  shell::ITip* m_tip = nullptr;
  std::shared_ptr<PointBox> m_pointBox;
  std::shared_ptr<RefreshBox> m_refreshBox;
  std::shared_ptr<crafting::Holes> _holes;
  std::optional<HoleMap> m_holeMap;
  std::shared_ptr<shell::MovieEffect> m_glow;
  UpLevelCallback m_onUpLevelLingShi;
  std::function<void()> m_onGotoMosaic;
  bool m_readMode = false;
  platform::TextFieldPtr m_vodai;
  platform::TextFieldPtr m_warStrength;
  platform::TextFieldPtr m_roleName;
  platform::TextFieldPtr m_txtFlyTip;
  platform::DisplayObjectPtr m_btnVodai;
  std::shared_ptr<ui::Button> m_distribute;
  std::shared_ptr<ui::Button> m_batchDistribute;
  std::shared_ptr<ui::Button> m_clean;
  std::shared_ptr<ui::Button> m_btnPetFly;
  std::shared_ptr<ui::ProgressBar> m_exp;
  std::shared_ptr<ui::ProgressBar> m_grow;
  platform::ListenerScope m_listeners;
};

}  // namespace role
