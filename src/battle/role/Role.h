#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/WarData.h"
#include "battle/display/ActionDataFormat.h"
#include "battle/display/CustomFrameClip.h"
#include "battle/display/RoleBmd.h"
#include "battle/role/Stunting.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace battle {

class Role;
using RolePtr = std::shared_ptr<Role>;

// The animated battle unit: a frame clip built from its sign's sheet descriptor, standing on
// a grid station with its foot point at its origin. It carries a shadow, a health bar with its
// name above, a job icon, the buffs it suffers (as tip text), the effects attached to it and a
// hot area for its tip. Each action plays one strip, calls back at its hit frame and reports
// its end through the stop handler.
class Role : public CustomFrameClip {
 public:
  static constexpr const char* LEFT = "left";
  static constexpr const char* RIGHT = "right";
  static constexpr const char* STANDBY = "standby";
  static constexpr const char* STAND = "stand";
  static constexpr const char* ATTACK = "attack";
  static constexpr const char* SKILL = "skill";
  static constexpr const char* MAGIC = "magic";
  static constexpr const char* STUNT = "stunt";
  static constexpr const char* ATTACKED = "attacked";
  static constexpr const char* DEFENSE = "defense";
  static constexpr const char* SQUAT = "squat";
  static constexpr const char* EFFECT = "effect";
  // The error of initHotArea for a unit without a standing format.
  static constexpr const char* HOT_AREA_ERROR =
      "角色状态未初始化，请检查逻辑代码逻辑！具体见Battle::renderSoldierItem";
  static constexpr double BAR_WIDTH = 60;
  static constexpr double FILL_WIDTH = 58;
  // The stop handler of "attack" runs this long after its stop frame shows.
  static constexpr std::int64_t ATTACK_REPORT_DELAY_MS = 200;

  using Callback = std::function<void()>;
  using TipHook = std::function<void(Role& unit, const std::string& text)>;

  // --- Class-wide: run when a unit lacks picture data; the battle window sets and removes it.
  static TipHook& onTip();
  // Role sign → sheet picture, read once per sign from the descriptor's content.
  static std::map<std::string, platform::BitmapDataPtr>& bitmapList();
  // Drops the outline cache (sheet → action → frame number → outline).
  static void clearStroke();

  Role(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate = 24,
       const std::string& sign = "", RoleBmdPtr descriptor = nullptr, double speed = 1);
  ~Role() override;

  // --- Set-up and teardown
  void init(const std::string& sign);
  void clear();
  void dispose();
  void startPlay();
  void hideAddon();
  void setDataFormat(const std::string& action, double cellWidth, double cellHeight,
                     double stripWidth, double stripHeight, platform::Point offset = {},
                     platform::Point regPoint = {}, int hitFrame = 0, double frameRate = 0,
                     int frameInterval = 0, FrameListPtr frames = nullptr);
  // Turns the unit away from its default facing when changed, and rebuilds the formats.
  virtual void changeFace(bool changed);
  // Sizes the hot area; the error text for a unit without a standing format, else "".
  std::string initHotArea();

  // --- Actions: a unit without a format for one does nothing and never calls back
  void standby(Callback callback = nullptr);
  void stand(Callback callback = nullptr);
  void attack(Callback callback);
  void magic(Callback callback);
  void stunt(Callback callback);
  void attacked(Callback callback);
  void defense(Callback callback);
  void squat(Callback callback);
  void effect(Callback callback);
  // Without a skill format the callback runs at once.
  void skill(Callback callback);
  // Whether the motion of `action`, played with stop frame 1, shows its hit frame: it has a
  // format and pictures, and its hit frame lies on a frame after its first.
  bool showsHitFrame(const std::string& action) const;

  // --- Shadow, health bar, name and job icon
  void showShadow();
  void hideShadow();
  void showBloodTrough();
  void hideBloodTrough();
  void updateBlood(int health);
  void hideBloodAndName();
  void hideRoleName();
  void showRoleJob();
  void updateRoleJob();
  void hideRoleJob();

  // --- Outline: a yellow edge around the frame just shown, drawn once per sheet, action and
  // frame, whose opacity swings between 0.3 and 0.8 from tick to tick
  void showStroke();
  void hideStroke();
  const platform::SpritePtr& stroke() const { return m_stroke; }

  // --- Shown by nothing: the unit draws no buff icons, momentum or state marks
  void showBuff() {}
  void hideBuff() {}
  void showMomentum(const platform::BitmapDataPtr&) {}
  void hideMomentum() {}
  void showBaTi() {}
  void hideBaTi() {}
  void showKuangBao() {}
  void hideKuangBao() {}

  // --- Buffs, shown as the tip text buffTip
  void addBuff(const WarValues::Buff* buff);
  void removeBuff(const WarValues::Buff* buff);
  const std::vector<WarValues::Buff>& buffs() const { return m_buffs; }

  // --- Attached effects
  void removeFirstStunt(const std::string& sign);
  void removeBeStunt(const std::string& sign);
  void removeBeStuntExclude(const std::vector<WarValues::Buff>& buffs);
  void removeAllStunt();
  void removeAllFirstStunt();

  // --- Properties
  const std::string& sign() const { return m_sign; }
  const std::string& face() const { return m_face; }
  void setFace(const std::string& face);
  const std::string& defaultFace() const { return m_defaultFace; }
  const std::string& currentAction() const { return m_action; }
  void setStopFrame(int frame);
  // The hit frame of formats whose own is 0.
  void setTargetActionFrame(int frame) { m_targetActionFrame = frame; }
  void setAddonFrameRate(double rate);
  void setStopHandler(std::function<void(const std::string& action)> handler) {
    m_stopHandler = std::move(handler);
  }
  const std::string& roleName() const { return m_roleName; }
  void setRoleName(const std::string& name);
  int totalBlood() const { return m_totalBlood; }
  void setTotalBlood(int total) { m_totalBlood = total; }
  platform::Point bloodTroughPosition() const { return m_bloodTroughPosition; }
  void setBloodTroughPosition(const platform::Point& position) { m_bloodTroughPosition = position; }
  bool isAttacker() const { return m_isAttacker; }
  void setIsAttacker(bool attacker);
  const platform::SpritePtr& hotArea() const { return m_hotArea; }
  const ActionDataFormat* format(const std::string& action) const;
  const platform::ShapePtr& bloodTrough() const { return m_bloodTrough; }
  const std::shared_ptr<platform::TextField>& nameField() const { return m_nameField; }
  const platform::BitmapPtr& shadow() const { return m_shadow; }
  const platform::MovieClipPtr& roleJob() const { return m_roleJob; }

  // --- Set and read by the playback
  std::string station;
  int leftHealth = 0;
  int hurtBlood = 0;
  bool hurtOne = false;
  bool continuousHurt = false;
  std::string id;
  std::string originSign;
  std::string roleJobSign;
  bool isPlayer = false;
  std::string originStunt;
  int slaveIndex = 0;
  WarValues::Target slaveAttrs;
  double myScaleX = 1;
  double myScaleY = 1;
  std::string buffTip;
  bool hasDie = false;
  platform::Point attackedEffectPosition{0, -60};
  platform::Point defenseEffectPosition{0, -60};
  std::map<std::string, Stunting> firstStunt;
  std::map<std::string, Stunting> beStunt;
  std::map<std::string, Stunting> commonStunt;

 protected:
  // The facing-changed flag and the facing text; no formats.
  void turn(bool changed);
  void setHotAreaSize(double width, double height);
  void setDefaultFace(const std::string& face) { m_defaultFace = face; }
  void setShadowScale(const platform::Point& scale) { m_shadowScale = scale; }
  bool faceChanged() const { return m_faceChanged; }
  void setFaceChanged(bool changed) { m_faceChanged = changed; }
  void setDefaultFrameRate(double rate) { m_defaultFrameRate = rate; }

 private:
  void startAction(const std::string& name, Callback callback);
  void registerStopAction();
  void rebuildBuffTip();
  void removeStunt(std::map<std::string, Stunting>& stunts, const std::string& sign);
  void strokeStep();
  platform::SpritePtr drawStroke() const;

  std::string m_sign;
  double m_hotWidth = 90;
  double m_hotHeight = 140;
  std::string m_defaultFace = RIGHT;
  std::string m_face = RIGHT;
  bool m_faceChanged = false;
  std::string m_action = STAND;
  double m_defaultFrameRate;
  int m_stopFrame = 1;
  std::function<void(const std::string&)> m_stopHandler;
  int m_targetActionFrame = 0;
  int m_hitRegistered = 0;
  int m_totalBlood = 0;
  platform::BitmapDataPtr m_sheet;
  RoleBmdPtr m_descriptor;
  platform::BitmapPtr m_shadow;
  platform::Point m_shadowScale{1, 1};
  platform::ShapePtr m_bloodTrough;
  platform::MovieClipPtr m_roleJob;
  double m_speed = 1;
  std::vector<WarValues::Buff> m_buffs;
  std::string m_roleName;
  std::shared_ptr<platform::TextField> m_nameField;
  platform::SpritePtr m_hotArea;
  platform::Point m_bloodTroughPosition;
  bool m_isAttacker = false;
  std::map<std::string, ActionDataFormat> m_formats;
  platform::SpritePtr m_stroke;
  double m_strokeAlpha = 0.2;
  bool m_strokeRising = true;
};

}  // namespace battle
