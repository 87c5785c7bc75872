/*
 * Takes a battle unit from picture data to motion. A descriptor or a subclass fills the formats
 * through setDataFormat; an action call then goes to startAction, which picks the format,
 * registers the hit callback and starts the clip, and the stop frame's action halts it and
 * reports. Shadow, bar, name, job icon and outline are children placed around the picture, and
 * updateBlood brings bar, name, icon and buff tip up to date together. Sheets, outlines and the
 * tip hook belong to the run context and are shared by its units.
 */
#include "battle/role/Role.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/WarResources.h"
#include "battle/display/TakeOff.h"
#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace battle {

namespace {

using StrokeCache =
    std::map<platform::BitmapDataPtr, std::map<std::string, std::map<int, platform::SpritePtr>>>;

// One per run context, so a new context starts with no hook, sheets or outlines.
struct State {
  Role::TipHook onTip;
  std::map<std::string, platform::BitmapDataPtr> sheets;
  std::unique_ptr<StrokeCache> strokes;
};

constexpr std::uint32_t kStrokeEdge = 0xFFFF00;
constexpr std::uint32_t kStrokeInside = 0xFFFFFF;
constexpr double kStrokeLow = 0.3;
constexpr double kStrokeHigh = 0.8;
constexpr double kStrokeStep = 0.1;

State& state() { return core::RunContext::current().get<State>(); }

// The descriptor's strip behind each action a descriptor gives.
struct DescriptorAction {
  const char* action;
  RoleBmd::Strip (RoleBmd::*strip)() const;
};
// SKILL is not listed because attack1 is optional; changeFace adds it separately.
constexpr DescriptorAction kDescriptorActions[] = {
    {Role::STANDBY, &RoleBmd::standBy},
    {Role::ATTACK, &RoleBmd::attack},
    {Role::ATTACKED, &RoleBmd::attacked},
};

std::string field(const WarValues::Buff& buff, const char* name) {
  return core::CustomObject::field(buff, name);
}

}  // namespace

Role::TipHook& Role::onTip() { return state().onTip; }

std::map<std::string, platform::BitmapDataPtr>& Role::bitmapList() { return state().sheets; }

void Role::clearStroke() { state().strokes.reset(); }

Role::Role(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate,
           const std::string& sign, RoleBmdPtr descriptor, double speed)
    : CustomFrameClip(loop, frameRate),
      m_defaultFrameRate(frameRate),
      m_sheet(std::move(sheet)),
      m_speed(speed),
      m_nameField(std::make_shared<platform::TextField>()),
      m_hotArea(std::make_shared<platform::Sprite>()) {
  m_nameField->setSelectable(false);
  m_nameField->setAutoSize(platform::TextFieldAutoSize::Left);
  platform::TextFormat format;
  format.size = 20;
  format.color = 0xFFFFFF;
  m_nameField->setDefaultTextFormat(format);
  m_nameField->setFilters(
      {std::make_shared<platform::DropShadowFilter>(0, 45, 0x000000, 1, 2, 2, 10, 1)});
  setTickHook([] {});
  // With a descriptor, its sheet replaces the one passed in. Otherwise a sign is only noted in
  // originSign and given to the tip hook.
  if (descriptor) {
    m_descriptor = std::move(descriptor);
    auto& sheets = bitmapList();
    auto& held = sheets[sign];
    // content() copies the whole sheet at each call, so the first unit of a sign stores the copy
    // and later ones share it. The shared pointer also lets them share outlines, which are keyed
    // by sheet.
    if (!held) held = m_descriptor->content();
    m_sheet = held;
    // The default facing has to be known before changeFace, which derives the current facing from
    // it. Called from this constructor, changeFace is Role's own version even for a subclass.
    m_defaultFace = m_descriptor->defaultFace();
    m_bloodTroughPosition = m_descriptor->bloodTroughPosition();
    m_shadowScale = m_descriptor->shadowScale();
    changeFace(false);
  } else if (!sign.empty() && onTip()) {
    originSign = sign;
    // Calls a copy, so the hook may replace or clear the class-wide one while it runs.
    const TipHook hook = onTip();
    hook(*this, sign);
  }
  addChild(m_hotArea);
}

Role::~Role() = default;

// --- Set-up and teardown

void Role::init(const std::string& sign) {
  m_sign = sign;
  // The icon is created before the bar is shown, because showBloodTrough ends in updateBlood,
  // which sets the icon's position.
  showShadow();
  showRoleJob();
  showBloodTrough();
}

// Goes further than dispose: it also takes off the attached effects, clears the clip and drops the
// stop handler.
void Role::clear() {
  dispose();
  removeAllStunt();
  CustomFrameClip::clear();
  m_stopHandler = nullptr;
}

// Releases only this unit's hold on the sheet; bitmapList keeps its own for other units of the
// sign. With the formats gone, action calls do nothing, except that skill still runs its callback
// at once.
void Role::dispose() {
  m_sheet.reset();
  m_descriptor.reset();
  m_roleJob.reset();
  if (m_bloodTrough) m_bloodTrough->graphics().clear();
  if (m_hotArea) {
    takeOff(m_hotArea);
    m_hotArea->graphics().clear();
    m_hotArea.reset();
  }
  m_formats.clear();
}

// Frame 1 is the default stop frame, so play starts past it and the motion ends when frame 1 comes
// round.
void Role::startPlay() { playFromFrame(2); }

void Role::hideAddon() {
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Role::setDataFormat(const std::string& action, double cellWidth, double cellHeight,
                         double stripWidth, double stripHeight, platform::Point offset,
                         platform::Point regPoint, int hitFrame, double frameRate,
                         int frameInterval, FrameListPtr frames) {
  // Overwrites an existing format in place. The mirror flag isFilpH is not set here but in
  // startAction.
  ActionDataFormat& format = m_formats[action];
  format.smallWidth = cellWidth;
  format.smallHeight = cellHeight;
  format.bigWidth = stripWidth;
  format.bigHeight = stripHeight;
  format.offset = offset;
  format.regPoint = regPoint;
  format.targetActionFrame = hitFrame;
  // A rate of 7 at speed 2 is stored as 14. A rate of 0 stays 0 at any finite speed, which
  // startAction reads as the unit's default rate.
  format.frameRate = frameRate * m_speed;
  format.frameInterval = frameInterval;
  format.frames = std::move(frames);
}

void Role::turn(bool changed) {
  m_faceChanged = changed;
  // A default other than RIGHT counts as left, so its opposite is RIGHT.
  const std::string other = m_defaultFace == RIGHT ? LEFT : RIGHT;
  m_face = changed ? other : m_defaultFace;
}

void Role::changeFace(bool changed) {
  turn(changed);
  // Without a descriptor only the facing changes; formats set by hand keep their registration
  // points.
  if (!m_descriptor) return;
  const auto take = [this, changed](const char* action, const RoleBmd::Strip& strip) {
    // The point is mirrored with the picture: x -25.5 becomes 25.5 when turned, so the foot point
    // stays at the origin.
    const platform::Point reg{changed ? -strip.regPoint.x : strip.regPoint.x, strip.regPoint.y};
    setDataFormat(action, strip.minWidth, strip.minHeight, strip.maxWidth, strip.maxHeight,
                  strip.clipOffset, reg, strip.action, strip.frameRate);
  };
  for (const DescriptorAction& entry : kDescriptorActions)
    take(entry.action, ((*m_descriptor).*entry.strip)());
  // Without this strip no SKILL format exists, and skill() then calls back at once.
  if (const auto skill = m_descriptor->attack1()) take(SKILL, *skill);
}

std::string Role::initHotArea() {
  if (!m_formats.count(STANDBY)) return HOT_AREA_ERROR;
  if (!m_hotArea) return "";
  auto& g = m_hotArea->graphics();
  g.clear();
  // Alpha 0 gives the area a shape without showing it.
  g.beginFill(0x000000, 0);
  // Stands on the foot point: the default 90 by 140 covers x -45 to 45 and y -140 to 0. The half
  // width is a whole number, so 91 also starts at -45.
  g.drawRect(-double(int(m_hotWidth) >> 1), -m_hotHeight, m_hotWidth, m_hotHeight);
  g.endFill();
  m_hotArea->setCacheAsBitmap(false);
  return "";
}

void Role::setHotAreaSize(double width, double height) {
  m_hotWidth = width;
  m_hotHeight = height;
}

// --- Actions

void Role::standby(Callback callback) { startAction(STANDBY, std::move(callback)); }
void Role::stand(Callback callback) { startAction(STAND, std::move(callback)); }
void Role::attack(Callback callback) { startAction(ATTACK, std::move(callback)); }
void Role::magic(Callback callback) { startAction(MAGIC, std::move(callback)); }
void Role::stunt(Callback callback) { startAction(STUNT, std::move(callback)); }
void Role::attacked(Callback callback) { startAction(ATTACKED, std::move(callback)); }
void Role::defense(Callback callback) { startAction(DEFENSE, std::move(callback)); }
void Role::squat(Callback callback) { startAction(SQUAT, std::move(callback)); }
void Role::effect(Callback callback) { startAction(EFFECT, std::move(callback)); }

void Role::skill(Callback callback) {
  // startAction would return without calling back, and a caller waiting for the hit would wait on.
  if (!m_formats.count(SKILL)) {
    if (callback) callback();
    return;
  }
  startAction(SKILL, std::move(callback));
}

bool Role::showsHitFrame(const std::string& action) const {
  const ActionDataFormat* found = format(action);
  if (!found || (!m_sheet && !found->frames)) return false;
  // Must choose the hit frame just as startAction does, or the answer would not match what is
  // played. Frame 1 does not count, since play starts at frame 2.
  const int hit = found->targetActionFrame != 0 ? found->targetActionFrame : m_targetActionFrame;
  return hit >= 2 && hit <= frameCount(*found);
}

void Role::startAction(const std::string& name, Callback callback) {
  const auto found = m_formats.find(name);
  if (found == m_formats.end()) return;
  // Asking for the current action again only resumes it, and the new callback is dropped. A new
  // unit's action is already STAND, so a first stand() also ends here.
  if (m_action == name) {
    play();
    return;
  }
  m_action = name;
  ActionDataFormat& format = found->second;
  // The format's own frame wins: 10 stays 10, while 0 with a unit setting of 5 gives 5. If both
  // are 0, no callback is registered.
  const int hit = format.targetActionFrame != 0 ? format.targetActionFrame : m_targetActionFrame;
  // Clears the previous action's hit frame first, so a callback not yet reached cannot fire during
  // this action.
  removeFrameAction(m_hitRegistered);
  if (callback && hit > 0) addFrameAction(hit, std::move(callback));
  m_hitRegistered = hit;
  // The mirror flag is taken from the facing at the start, so a turn during an action reaches it
  // at the next start that gets this far.
  format.isFilpH = m_faceChanged;
  setFrameInterval(format.frameInterval);
  if (format.frameRate == 0) recordFrameRate(m_defaultFrameRate);
  // With neither sheet nor ready frames nothing plays and no stop is registered; the hook is told
  // the action's name. The action already counts as current.
  if (!m_sheet && !format.frames) {
    if (const TipHook hook = onTip()) hook(*this, name);
    return;
  }
  analyze0(m_sheet, format);
  registerStopAction();
  startPlay();
}

void Role::registerStopAction() {
  // Stop frame 0 means no stop: the action is neither halted nor reported from here.
  if (m_stopFrame == 0) return;
  addFrameAction(m_stopFrame, [this] {
    stop();
    if (!m_stopHandler) return;
    // Handler and action name are copied because the handler may start another action or replace
    // itself, which changes both members while it runs.
    const auto handler = m_stopHandler;
    const std::string action = m_action;
    // The delayed report stands on its own, so a unit let go meanwhile still reports.
    if (action == ATTACK)
      loop().setTimeout([handler, action] { handler(action); }, ATTACK_REPORT_DELAY_MS);
    else
      handler(action);
  });
}

// --- Shadow, health bar, name and job icon

void Role::showShadow() {
  // An existing shadow is kept as it is, so a new shadow scale takes effect only after hideShadow.
  if (m_shadow) return;
  const auto picture = WarResources::bitmapData(WarResources::Shadow());
  m_shadow = std::make_shared<platform::Bitmap>(picture, platform::PixelSnapping::Auto, true);
  m_shadow->setScaleX(m_shadowScale.x);
  m_shadow->setScaleY(m_shadowScale.y);
  const platform::Point& centre = appliedRegPoint();
  const double w = picture ? picture->width() * m_shadowScale.x : 0;
  const double h = picture ? picture->height() * m_shadowScale.y : 0;
  // Centres the scaled picture on the registration point: 40 wide at scale 1.5 is 60, so it starts
  // 30 to the left. Without a picture both sizes are 0.
  m_shadow->setX(centre.x - w / 2);
  m_shadow->setY(centre.y - h / 2);
  // Index 0 puts the shadow behind the unit's other children.
  addChildAt(m_shadow, 0);
}

void Role::hideShadow() {
  takeOff(m_shadow);
  m_shadow.reset();
}

void Role::showBloodTrough() {
  if (!m_bloodTrough) m_bloodTrough = std::make_shared<platform::Shape>();
  // Bar and name go on together, and only when the bar has no parent, so repeated calls just
  // refresh the bar.
  if (!m_bloodTrough->parent()) {
    addChild(m_bloodTrough);
    addChild(m_nameField);
  }
  updateBlood(leftHealth);
}

// Keeps both objects, so updateBlood can go on redrawing the bar while it is off the unit.
void Role::hideBloodTrough() {
  if (!m_bloodTrough || !m_bloodTrough->parent()) return;
  takeOff(m_nameField);
  takeOff(m_bloodTrough);
}

// Stores the health even when there is no bar yet; showBloodTrough draws from it later.
void Role::updateBlood(int health) {
  leftHealth = health;
  if (!m_bloodTrough) return;
  auto& g = m_bloodTrough->graphics();
  g.clear();
  g.beginFill(0x000000, 0.7);
  g.drawRoundRect(0, 0, BAR_WIDTH, 6, 6, 6);
  g.endFill();
  // Health outside 0..maximum (a report may send either) fills the bar at most once.
  const double share = m_totalBlood != 0 ? static_cast<double>(leftHealth) / m_totalBlood : 0;
  double w = FILL_WIDTH * std::clamp(share, 0.0, 1.0);
  // Any health above 0 shows at least one pixel: 1 of 300 gives 0.19 and becomes 1, while 100 of
  // 300 gives 19.33 and becomes 19. A total of 0 leaves the bar empty.
  w = (w > 0 && w < 1) ? 1 : std::floor(w);
  if (w > 0) {
    platform::Matrix box;
    box.createGradientBox(FILL_WIDTH, 4, std::numbers::pi / 2);
    g.beginGradientFill(platform::GradientType::Linear, {0xFFAAAA, 0xFF0000}, {1, 1}, {0, 255},
                        box);
    g.drawRoundRect(1, 1, w, 4, 4, 4);
    g.endFill();
  }
  // The scale is set before the width is read for centring; at scale 1 the bar, 60 wide, starts at
  // x -30.
  m_bloodTrough->setScaleX(myScaleX);
  m_bloodTrough->setScaleY(myScaleY);
  m_bloodTrough->setX(-std::floor(m_bloodTrough->width() / 2));
  // Only the y of the position is used, rounded down: -95.25 becomes -96.
  m_bloodTrough->setY(std::floor(m_bloodTroughPosition.y));
  m_nameField->setX(-m_nameField->width() / 2);
  // The name is placed from the bar and the icon from the name, so this order has to stay.
  m_nameField->setY(m_bloodTrough->y() - m_nameField->height() + 3);
  updateRoleJob();
  rebuildBuffTip();
}

// Switches visibility off instead of taking the objects off, so a later showBloodTrough does not
// make them visible again.
void Role::hideBloodAndName() {
  if (m_bloodTrough) m_bloodTrough->setVisible(false);
  m_nameField->setVisible(false);
}

void Role::hideRoleName() { m_nameField->setVisible(false); }

void Role::showRoleJob() {
  if (isPlayer || roleJobSign.empty()) return;
  // The clip is made once and stopped at the frame for the sign held then; a later change of
  // roleJobSign does not reach it until dispose drops it.
  if (!m_roleJob) {
    m_roleJob = std::dynamic_pointer_cast<platform::MovieClip>(
        WarResources::instance(WarResources::RoleJob()));
    if (!m_roleJob) return;
    m_roleJob->gotoAndStop(roleJobSign);
  }
  addChild(m_roleJob);
}

void Role::updateRoleJob() {
  if (!m_roleJob) return;
  // Centres the icon on the name's left edge.
  m_roleJob->setX(m_nameField->x() - m_roleJob->width() / 2);
  m_roleJob->setY(m_nameField->y() + m_roleJob->height() / 2);
}

void Role::hideRoleJob() {
  if (isPlayer) return;
  takeOff(m_roleJob);
}

// --- Outline

void Role::showStroke() {
  auto& strokes = state().strokes;
  if (!strokes) strokes = std::make_unique<StrokeCache>();
  // Nothing is drawn here; the outline appears with the next tick.
  setTickHook([this] { strokeStep(); });
}

// The cached outlines stay for the next showStroke; only clearStroke drops them.
void Role::hideStroke() {
  setTickHook(nullptr);
  takeOff(m_stroke);
  m_stroke.reset();
}

void Role::strokeStep() {
  // Each frame has its own outline, so the last one comes off before the current frame's goes on.
  takeOff(m_stroke);
  auto& strokes = state().strokes;
  if (!strokes) strokes = std::make_unique<StrokeCache>();
  // The three lookups create empty entries on the way, so a null sprite means this frame has not
  // been drawn yet.
  platform::SpritePtr& cached = (*strokes)[m_sheet][m_action][currentFrame()];
  if (!cached) cached = drawStroke();
  m_stroke = cached;
  addChild(m_stroke);
  m_strokeAlpha += m_strokeRising ? kStrokeStep : -kStrokeStep;
  // The tolerance absorbs rounding: the first step, 0.2 + 0.1, gives slightly more than 0.3, and a
  // bare comparison would miss such a turning point and overshoot by a step.
  if (m_strokeAlpha <= kStrokeLow + 1e-9) m_strokeRising = true;
  if (m_strokeAlpha >= kStrokeHigh - 1e-9) m_strokeRising = false;
  // Set at each tick, because a cached outline still has the opacity of its last showing.
  m_stroke->setAlpha(m_strokeAlpha);
}

// Marks where each row and each column enters and leaves the figure, by the pixels' colour.
platform::SpritePtr Role::drawStroke() const {
  auto outline = std::make_shared<platform::Sprite>();
  const auto& frame = picture()->bitmapData();
  const int width = static_cast<int>(picture()->width());
  const int height = static_cast<int>(picture()->height());
  auto& g = outline->graphics();
  const auto pixel = [&g](int x, int y, std::uint32_t colour, double alpha) {
    g.beginFill(colour, alpha);
    g.drawRect(x, y, 1, 1);
    g.endFill();
  };
  const auto scan = [&](int lines, int length, bool rows) {
    for (int line = 0; line < lines; ++line) {
      // Starting at 1 counts as outside, so a figure that touches the border still gets an edge
      // pixel there.
      std::uint32_t previous = 1;
      for (int i = 0; i < length; ++i) {
        const int x = rows ? i : line;
        const int y = rows ? line : i;
        const std::uint32_t p = frame ? frame->getPixel(x, y) : 0;
        // For a line of colours 0, 0, c, c, 0, with c above 1, the edge falls on index 2, where
        // the figure begins, and on index 4, the first empty pixel after it. Index 3 is drawn
        // fully transparent.
        if ((previous <= 1 && p > 0) || (previous > 1 && p == 0))
          pixel(x, y, kStrokeEdge, 1);
        else if (p > 0)
          pixel(x, y, kStrokeInside, 0);
        previous = p;
      }
    }
  };
  // Rows find the left and right edges and columns the upper and lower ones; either pass alone
  // would leave gaps along level or upright sides.
  scan(height, width, true);
  scan(width, height, false);
  outline->setFilters({std::make_shared<platform::DropShadowFilter>(0, 45, 0xCCCC00, 1, 1, 1, 10),
                       std::make_shared<platform::GlowFilter>(0xFFFF00, 1, 5, 5, 1)});
  outline->setX(picture()->x());
  outline->setY(picture()->y());
  // A turned figure is drawn mirrored about its registration point; so is its outline.
  outline->setScaleX(picture()->scaleX() < 0 ? -1 : 1);
  outline->setScaleY(picture()->scaleY() < 0 ? -1 : 1);
  return outline;
}

// --- Buffs

void Role::addBuff(const WarValues::Buff* buff) {
  if (!buff) return;
  const std::string id = field(*buff, "id");
  const bool listed = std::any_of(m_buffs.begin(), m_buffs.end(),
                                  [&](const WarValues::Buff& b) { return field(b, "id") == id; });
  // Buffs are told apart by id alone: a second one with a listed id changes nothing, even if its
  // other fields differ.
  if (!listed) {
    WarValues::Buff copy;
    // Only these five fields are kept, so buffs() returns no others.
    for (const char* key : {"id", "url", "desc", "name", "skillaffect"})
      copy[key] = field(*buff, key);
    m_buffs.push_back(std::move(copy));
  }
  rebuildBuffTip();
}

// Removes the first entry with the same id, whatever its other fields; an unknown id leaves the
// list as it was.
void Role::removeBuff(const WarValues::Buff* buff) {
  if (!buff) return;
  const std::string id = field(*buff, "id");
  const auto it = std::find_if(m_buffs.begin(), m_buffs.end(),
                               [&](const WarValues::Buff& b) { return field(b, "id") == id; });
  if (it != m_buffs.end()) m_buffs.erase(it);
  rebuildBuffTip();
}

void Role::rebuildBuffTip() {
  buffTip = m_buffs.empty() ? "无" : "";
  for (const WarValues::Buff& buff : m_buffs) {
    const std::string affect = field(buff, "skillaffect");
    // Keeps repeated texts to one line. The test is for a substring, so "A" after "AB" adds
    // nothing, and neither does an empty text.
    if (buffTip.find(affect) == std::string::npos) buffTip += affect + "\n";
  }
}

// --- Attached effects

void Role::removeStunt(std::map<std::string, Stunting>& stunts, const std::string& sign) {
  const auto it = stunts.find(sign);
  if (it == stunts.end() || it->second.sign != sign) return;
  // The entry leaves the map before remove() runs, so the map no longer holds it if that call
  // leads back here.
  Stunting held = std::move(it->second);
  stunts.erase(it);
  held.remove();
}

void Role::removeFirstStunt(const std::string& sign) { removeStunt(firstStunt, sign); }

void Role::removeBeStunt(const std::string& sign) { removeStunt(beStunt, sign); }

void Role::removeBeStuntExclude(const std::vector<WarValues::Buff>& buffs) {
  // The signs are copied first, because removeBeStunt erases from the map and would invalidate the
  // loop's iterator.
  std::vector<std::string> signs;
  for (const auto& [sign, stunting] : beStunt) signs.push_back(sign);
  for (const std::string& sign : signs) {
    // An effect belongs to the buff whose url equals its sign. With effects a and b and a list
    // naming only a, b goes, together with the first held buff whose url is b.
    const auto named = [&sign](const WarValues::Buff& b) { return field(b, "url") == sign; };
    if (std::any_of(buffs.begin(), buffs.end(), named)) continue;
    removeBeStunt(sign);
    const auto listed = std::find_if(m_buffs.begin(), m_buffs.end(), named);
    if (listed != m_buffs.end()) {
      // A copy, since removeBuff erases the element that a direct pointer would refer to.
      const WarValues::Buff buff = *listed;
      removeBuff(&buff);
    }
  }
}

void Role::removeAllFirstStunt() {
  std::vector<std::string> signs;
  for (const auto& [sign, stunting] : firstStunt) signs.push_back(sign);
  for (const std::string& sign : signs) removeFirstStunt(sign);
}

void Role::removeAllStunt() {
  removeAllFirstStunt();
  std::vector<std::string> signs;
  for (const auto& [sign, stunting] : beStunt) signs.push_back(sign);
  for (const std::string& sign : signs) removeBeStunt(sign);
  // These effects are let go through release() and not remove(), from a local map, so commonStunt
  // is already empty while they go.
  auto common = std::move(commonStunt);
  commonStunt.clear();
  for (auto& [sign, stunting] : common) stunting.release();
}

// --- Properties

void Role::setFace(const std::string& face) { changeFace(face != m_defaultFace); }

// Takes effect at once, also for the action in play: the old frame's action is removed before the
// new one is registered. Passing 0 leaves no stop.
void Role::setStopFrame(int frame) {
  removeFrameAction(m_stopFrame);
  m_stopFrame = frame;
  registerStopAction();
}

// Counts from the default rate, so calls do not add up: 24 with 6 gives 30, however often it is
// called.
void Role::setAddonFrameRate(double rate) { setFrameRate(m_defaultFrameRate + rate); }

void Role::setRoleName(const std::string& name) {
  m_roleName = name;
  m_nameField->setText(name);
}

void Role::setIsAttacker(bool attacker) {
  m_isAttacker = attacker;
  // Set here as well because an override of changeFace may leave the facing text alone, as
  // BossRole's does.
  m_face = attacker ? RIGHT : LEFT;
  changeFace(m_defaultFace != m_face);
}

// The pointer refers into the map: it survives later setDataFormat calls, which may change its
// contents, but not dispose.
const ActionDataFormat* Role::format(const std::string& action) const {
  const auto it = m_formats.find(action);
  return it == m_formats.end() ? nullptr : &it->second;
}

}  // namespace battle
