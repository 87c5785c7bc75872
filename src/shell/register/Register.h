#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "shell/register/IRegister.h"

namespace shell {

class MovieEffect;

// The character creation layout: the symbol "Register" of the "Register" asset movie with
// the six role controls, the name field `_nick`, the error text `_error`, the random-name
// control `_random`, the start control `_start` and the clip of role figures `_list`.
class Register : public core::BaseSpritePane, public IRegister {
 public:
  // Names longer than this many text units, or with more digits, are refused.
  static constexpr int MAX_NAME_LENGTH = 6;
  static constexpr int MAX_NAME_DIGITS = 4;
  static constexpr const char* NAME_EMPTY = "名称不能为空";
  static constexpr const char* NAME_TOO_LONG = "名字太长了";
  static constexpr const char* NAME_TOO_MANY_DIGITS = "名称不能包含4个以上的数字";
  static constexpr const char* NAME_ILLEGAL = "名字中含有非法字符";

  explicit Register(platform::Stage& stage);
  ~Register() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnStart(StartCallback callback) override { m_onStart = std::move(callback); }
  void error(const std::string& text) override;
  void init(int minWidth, int minHeight, int maxWidth, int maxHeight) override;
  void clear() override;
  platform::MovieClipPtr list() const override { return m_list; }

  // The role chosen now (an index of the fixed role order), -1 before init.
  int roleIndex() const { return m_index; }
  const std::string& roleSign() const;
  // Uniform numbers in [0, 1) for the random choices; replaceable for tests.
  void setRandom(std::function<double()> random) { m_random = std::move(random); }
  bool startTappable() const;

  // The text units (16-bit) of a UTF-8 text.
  static int textUnits(const std::string& text);

 protected:
  void configBaseUI() override;

 private:
  struct Role {
    std::string sign;
    platform::MovieClipPtr control;
  };

  void startEffect();
  void loopRoleSections();
  void chooseRole(int index);
  void randomName();
  void onTyped();
  void onStartTapped();
  void keepFocus(platform::Event& event);
  void center();
  void setStartTappable(bool on);
  std::size_t draw(std::size_t count);

  std::vector<Role> m_roles;
  std::vector<std::string> m_surnames;
  std::vector<std::string> m_maleNames;
  std::vector<std::string> m_femaleNames;
  int m_index = -1;
  bool m_typed = false;
  StartCallback m_onStart;
  std::function<double()> m_random;

  platform::DisplayObjectPtr m_start;
  platform::DisplayObjectPtr m_randomControl;
  platform::TextFieldPtr m_error;
  platform::TextFieldPtr m_nick;
  platform::MovieClipPtr m_list;
  std::shared_ptr<MovieEffect> m_effect;
  mutable platform::DisplayObjectContainerPtr m_content;

  platform::ListenerScope m_controlListeners;
  platform::ListenerScope m_stageListeners;
  platform::ListenerScope m_removedListener;
  platform::Stage* m_stage;  // outlives the layout
};

}  // namespace shell
