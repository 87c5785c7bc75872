#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}

namespace fatecard {

// One row of the soul exchange window: symbol "ExchangeInfo" of its movie with the soul's
// name and description in its colour, the exchange button and a stripe on even rows.
class MingHunExchangeInfo : public core::BaseSpritePane {
 public:
  MingHunExchangeInfo();
  ~MingHunExchangeInfo() override;

  const platform::SpritePtr& content() const { return _spriteInstance; }
  // Run with the row when its exchange button is clicked, greyed or not.
  void onClick(std::function<void(MingHunExchangeInfo&)> callback) { m_onClick = std::move(callback); }
  void setData(const std::string& name, const std::string& colour, const std::string& desc,
               int num, int id, int position);
  void updateStatus(bool enabled);
  void onRemove();

  int num() const { return _num; }
  int id() const { return _id; }
  bool enabled() const { return m_enabled; }
  // The hover-tip service the row's button registers with.
  void tip(shell::ITip* service) { m_tip = service; }

 protected:
  void configBaseUI() override;

 private:
  int _num = 0;
  int _id = 0;
  bool m_enabled = true;
  shell::ITip* m_tip = nullptr;
  std::function<void(MingHunExchangeInfo&)> m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
