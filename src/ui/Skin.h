#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/Point.h"
#include "ui/declarations.h"

namespace ui {

// A value a skin field holds: empty, a flag, a number (colours too), a text, a point or an
// embedded image class.
using SkinValue =
    std::variant<std::monostate, bool, double, std::string, platform::Point, ImageClassPtr>;

// A skin class: its name, its base class and how to make an instance with a fallback skin.
class SkinClass {
 public:
  using Factory = std::function<SkinPtr(SkinPtr fallback)>;

  SkinClass(std::string name, const SkinClass* base, Factory factory)
      : m_name(std::move(name)), m_base(base), m_factory(std::move(factory)) {}

  const std::string& name() const { return m_name; }
  const SkinClass* base() const { return m_base; }
  SkinPtr create(SkinPtr fallback = nullptr) const { return m_factory(std::move(fallback)); }
  // This class or one derived from it is `other`.
  bool isA(const SkinClass& other) const;

 private:
  std::string m_name;
  const SkinClass* m_base;
  Factory m_factory;
};

// A control's look as named, typed fields that its class declares; names the class does not
// declare are asked of the fallback skin.
class Skin {
 public:
  explicit Skin(SkinPtr fallback = nullptr) : _defaultSkin(std::move(fallback)) {}
  virtual ~Skin() = default;
  Skin(const Skin&) = delete;
  Skin& operator=(const Skin&) = delete;

  static const SkinClass& skinClass();
  virtual const SkinClass& getSkinClass() const { return skinClass(); }
  bool isInstanceOf(const SkinClass& cls) const { return getSkinClass().isA(cls); }
  const SkinPtr& defaultSkin() const { return _defaultSkin; }

  double getNumber(const std::string& name) const;
  std::string getString(const std::string& name) const;
  std::uint32_t getColor(const std::string& name) const;
  // Raises std::invalid_argument naming the field when the lookup gives no class.
  ImageClassPtr getClass(const std::string& name) const;
  platform::Point getPoint(const std::string& name) const;

 protected:
  // The lookup: the declared value (nothing when it is empty), else the fallback's lookup,
  // else one error line through the kit's Log and nothing.
  std::optional<SkinValue> getObj(const std::string& name) const;
  // Declares a field of this skin's class; derived constructors add theirs.
  void declare(const std::string& name, SkinValue value) { m_fields[name] = std::move(value); }
  void declareImage(const std::string& name);

 private:
  std::map<std::string, SkinValue> m_fields;
  SkinPtr _defaultSkin;
};

}  // namespace ui
