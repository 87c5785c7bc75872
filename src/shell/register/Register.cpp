/*
 * Runs the role creation form: choosing a role, filling in or checking the name, and handing both
 * to the start callback. configBaseUI() collects the controls and name lists, then init() attaches
 * the listeners and picks a random first role, so init() needs the roles that clear() drops.
 * m_index links the role to its given-name list, and m_typed stops a role change from overwriting
 * a typed name. An accepted start disables the start control until error() enables it again.
 */
#include "shell/register/Register.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "character/RoleType.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/FilterUtils.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "shell/effects/MovieEffect.h"
#include "shell/register/RegisterNames.h"
#include "shell/wordfilter/ShieldStr.h"

namespace shell {

namespace {

using character::RoleType;

// The roles in their fixed order, which is also the order of the random first choice.
const char* const kRoleSigns[] = {RoleType::JingLingNan, RoleType::JingLingNv, RoleType::RenLeiNan,
                                  RoleType::RenLeiNv,    RoleType::XiuLuoNan,  RoleType::XiuLuoNv};

constexpr double kEffectScaleX = 2.4;
constexpr double kEffectScaleY = 0.9;
constexpr double kEffectOffsetX = 5;
constexpr double kEffectOffsetY = 3;

bool isMale(const std::string& sign) { return sign.ends_with("Nan"); }

// Text of nothing but white space gives an empty string, which the start check refuses. Spaces
// inside a name stay.
std::string trimmed(const std::string& text) {
  constexpr const char* kWhite = " \t\n\r\f\v";
  const auto begin = text.find_first_not_of(kWhite);
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(kWhite) - begin + 1);
}

// Comparing bytes works for UTF-8, as the bytes of multi-byte characters lie outside '0' to '9';
// full-width digits are therefore not counted.
std::size_t asciiDigits(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::function<double()> defaultRandom() {
  // Held by shared pointer because copying a std::function copies its target: copies then advance
  // one sequence instead of repeating the same numbers.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

}  // namespace

int Register::textUnits(const std::string& text) {
  int units = 0;
  // Characters above 0xFFFF take a surrogate pair in UTF-16: two Chinese characters from the basic
  // plane and U+1F600 give 1 + 1 + 2 = 4.
  for (const char32_t c : platform::toUtf32(text)) units += c > 0xFFFF ? 2 : 1;
  return units;
}

Register::Register(platform::Stage& stage) : m_random(defaultRandom()), m_stage(&stage) {
  setSpriteInstance("Register");
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
}

Register::~Register() {
  clear();
  // The stage outlives the layout and its handlers capture this, so they must go before the object
  // does. The removal listener goes before baseClear(), so it cannot run during that call.
  m_stageListeners.clear();
  m_removedListener.clear();
  baseClear();
}

void Register::configBaseUI() {
  for (const char* sign : kRoleSigns) {
    m_roles.push_back(
        {sign, std::dynamic_pointer_cast<platform::MovieClip>(getChild(std::string("_") + sign))});
  }
  m_start = getChild("_start");
  m_randomControl = getChild("_random");
  m_error = std::dynamic_pointer_cast<platform::TextField>(getChild("_error"));
  m_nick = std::dynamic_pointer_cast<platform::TextField>(getChild("_nick"));
  m_list = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_list"));
  if (m_error) m_error->setText("");
  loopRoleSections();
  m_surnames = RegisterNames::surnames();
  m_maleNames = RegisterNames::maleNames();
  m_femaleNames = RegisterNames::femaleNames();
  startEffect();
  m_removedListener.listen(*_spriteInstance, platform::Event::REMOVED_FROM_STAGE,
                           [this](platform::Event& event) {
                             // Only the sprite's own removal counts. After it, the stage must
                             // neither keep the name field focused nor call this layout for taps
                             // and resizes.
                             if (event.target() != _spriteInstance.get()) return;
                             if (m_stage != nullptr && m_nick && m_stage->focus() == m_nick)
                               m_stage->setFocus(nullptr);
                             m_stageListeners.clear();
                           });
}

// The endless shine over the start control, which lets taps through.
void Register::startEffect() {
  if (!m_start) return;
  m_effect = MovieEffect::create(MovieEffect::EFFECT_BUTTON);
  m_effect->setMouseEnabled(false);
  m_effect->setMouseChildren(false);
  m_effect->setScaleX(kEffectScaleX);
  m_effect->setScaleY(kEffectScaleY);
  _spriteInstance->addChild(m_effect);
  const platform::Point at{m_start->x() - kEffectOffsetX, m_start->y() - kEffectOffsetY};
  m_effect->play(at, at, -1);
}

// Movies carry no code: the end of each role's section of the figure clip leads back to its
// label, so the chosen role's figure keeps playing.
void Register::loopRoleSections() {
  if (!m_list) return;
  const auto& labels = m_list->labels();
  std::weak_ptr<platform::MovieClip> weak = m_list;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // A section ends one frame before the next label, the last one with the clip, so labels must
    // be in frame order: labels at 1 and 11 in 20 frames give ends 10 and 20.
    const int end = i + 1 < labels.size() ? labels[i + 1].frame - 1 : m_list->totalFrames();
    if (end <= labels[i].frame) continue;
    // The clip holds this script, so capturing a shared pointer to the clip would form a cycle
    // that keeps it alive.
    m_list->addFrameScript(end, [weak, label = labels[i].name] {
      if (const auto list = weak.lock()) list->gotoAndPlay(label);
    });
  }
}

platform::DisplayObjectContainerPtr Register::content() const {
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance, launcher::Config::ScreenRX(),
                                                   launcher::Config::ScreenRY());
  }
  return m_content;
}

void Register::error(const std::string& text) {
  if (m_error) m_error->setText(text);
  setStartTappable(true);
}

const std::string& Register::roleSign() const {
  static const std::string none;
  return m_index < 0 ? none : m_roles[static_cast<std::size_t>(m_index)].sign;
}

void Register::init(int, int, int, int) {
  const auto listen = [this](const platform::DisplayObjectPtr& target, const char* type,
                             std::function<void()> handler) {
    if (!target) return;
    m_controlListeners.listen(*target, type, [handler](platform::Event&) { handler(); });
  };
  for (std::size_t i = 0; i < m_roles.size(); ++i) {
    listen(m_roles[i].control, platform::MouseEvent::CLICK,
           [this, i] { chooseRole(static_cast<int>(i)); });
  }
  listen(m_nick, platform::Event::CHANGE, [this] { onTyped(); });
  listen(m_randomControl, platform::MouseEvent::CLICK, [this] {
    m_typed = false;
    randomName();
  });
  listen(m_start, platform::MouseEvent::CLICK, [this] { onStartTapped(); });

  m_stageListeners.clear();
  m_stageListeners.listen(*m_stage, platform::MouseEvent::CLICK,
                          [this](platform::Event& event) { keepFocus(event); });
  m_stageListeners.listen(*m_stage, platform::Event::RESIZE,
                          [this](platform::Event&) { center(); });
  if (m_nick) m_stage->setFocus(m_nick);

  // The artwork's role controls rest on their first frame until chosen.
  for (const Role& role : m_roles) {
    if (role.control) role.control->gotoAndStop(1);
  }
  // Must follow the reset above, which would otherwise put the chosen control back on its first
  // frame.
  chooseRole(static_cast<int>(draw(m_roles.size())));
  center();
}

// count must be above 0, or count - 1 wraps around. With 6 roles a draw of 0.5 gives index 3; the
// cap keeps a source that returns 1 from giving index 6.
std::size_t Register::draw(std::size_t count) {
  const auto index = static_cast<std::size_t>(std::floor(m_random() * static_cast<double>(count)));
  return std::min(index, count - 1);
}

void Register::chooseRole(int index) {
  // Choosing the current role again neither restarts its figure nor draws a new name.
  if (index == m_index) return;
  if (m_index >= 0 && m_roles[static_cast<std::size_t>(m_index)].control) {
    m_roles[static_cast<std::size_t>(m_index)].control->gotoAndStop(1);
  }
  // Set before randomName(), which reads the new role's sign through it.
  m_index = index;
  const Role& role = m_roles[static_cast<std::size_t>(index)];
  if (role.control) role.control->gotoAndStop(2);
  if (m_list) m_list->gotoAndPlay(role.sign);
  if (!m_typed) randomName();
}

void Register::randomName() {
  if (!m_nick || m_index < 0 || m_surnames.empty()) return;
  const auto& given = isMale(roleSign()) ? m_maleNames : m_femaleNames;
  if (given.empty()) return;
  // A surname and two separate given-name draws are joined, so the same piece can occur twice. The
  // whole name is then selected, so typing replaces it.
  std::string name = m_surnames[draw(m_surnames.size())];
  name += given[draw(given.size())];
  name += given[draw(given.size())];
  m_nick->setText(name);
  m_nick->setSelection(0, m_nick->length());
}

void Register::onTyped() {
  m_typed = true;
  if (!m_error) return;
  m_error->setText(textUnits(m_nick->text()) > MAX_NAME_LENGTH ? NAME_TOO_LONG : "");
}

// The checks run in order and the first failure picks the text: 12345678 is refused as too long,
// 12345 for its five digits.
void Register::onStartTapped() {
  if (!m_nick || m_index < 0) return;
  const std::string name = trimmed(m_nick->text());
  const char* refusal = nullptr;
  if (name.empty()) {
    refusal = NAME_EMPTY;
  } else if (textUnits(name) > MAX_NAME_LENGTH) {
    refusal = NAME_TOO_LONG;
  } else if (asciiDigits(name) > MAX_NAME_DIGITS) {
    refusal = NAME_TOO_MANY_DIGITS;
  } else if (ShieldStr::getInstance().hasShieldStr1(name)) {
    refusal = NAME_ILLEGAL;
  }
  if (refusal != nullptr) {
    if (m_error) m_error->setText(refusal);
    return;
  }
  // Must come before the callback, which may call error() at once when the request was not sent;
  // disabling afterwards would leave the control off.
  setStartTappable(false);
  if (m_onStart) m_onStart(name, RoleType::getRoleId(roleSign()));
}

// A tap elsewhere returns the focus to the name field with the caret at the end; a tap on the
// field itself is left alone, keeping its caret.
void Register::keepFocus(platform::Event& event) {
  if (!m_nick || m_stage == nullptr || event.target() == m_nick.get()) return;
  m_stage->setFocus(m_nick);
  m_nick->setSelection(m_nick->length(), m_nick->length());
}

void Register::center() {
  if (m_stage == nullptr) return;
  const auto box = content();
  const auto holder = box->parent();
  const double parentX = holder ? holder->x() : 0;
  const double parentY = holder ? holder->y() : 0;
  // The position is relative to the parent, so the parent's offset is subtracted and the fraction
  // cut: stage 1000, content 801 and parent at 20 give 99.5 - 20 = 79.5, so 79.
  _spriteInstance->setX(std::trunc((m_stage->stageWidth() - box->width()) / 2 - parentX));
  _spriteInstance->setY(std::trunc((m_stage->stageHeight() - box->height()) / 2 - parentY));
}

void Register::setStartTappable(bool on) {
  auto control = std::dynamic_pointer_cast<platform::InteractiveObject>(m_start);
  if (!control) return;
  control->setFilters(on ? std::vector<platform::BitmapFilterPtr>{}
                         : core::FilterUtils::grayFilterArr());
  control->setMouseEnabled(on);
  if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(control)) {
    // Disabling only the container would let its children still take taps.
    container->setMouseChildren(on);
  }
}

bool Register::startTappable() const {
  const auto control = std::dynamic_pointer_cast<platform::InteractiveObject>(m_start);
  return control && control->mouseEnabled();
}

void Register::clear() {
  // Listeners go first, because the role handlers hold indexes into m_roles. m_index returns to -1
  // with the roles, so roleSign() gives an empty text instead of reading past the list.
  m_controlListeners.clear();
  m_onStart = nullptr;
  if (m_error) m_error->setText("");
  if (m_nick) m_nick->setText("");
  m_surnames.clear();
  m_maleNames.clear();
  m_femaleNames.clear();
  m_roles.clear();
  m_index = -1;
  if (m_effect) {
    m_effect->clear();
    if (const auto holder = m_effect->parent()) holder->removeChild(m_effect);
    m_effect.reset();
  }
}

}  // namespace shell
