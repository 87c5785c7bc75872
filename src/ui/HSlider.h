#pragma once

#include <optional>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "ui/BaseComponent.h"

namespace ui {

// A horizontal slider with a round knob; a tap or drag sets a value in minimum..maximum and
// dispatches "change".
class HSlider : public BaseComponent {
 public:
  ~HSlider() override;

  double minimum() const { return m_minimum; }
  void setMinimum(double v) { m_minimum = v; }
  double maximum() const { return m_maximum; }
  void setMaximum(double v) { m_maximum = v; }
  double snapInterval() const { return m_snapInterval; }
  void setSnapInterval(double v) { m_snapInterval = v; }
  // None until written or moved by the player.
  std::optional<double> value() const { return m_value; }
  // Clamps and places the knob; dispatches nothing.
  void setValue(double v);

  const SymbolPtr& knob() const { return m_knob; }
  const Slice9ImgPtr& track() const { return m_track; }
  // The slider's width less the knob's.
  double travel() const;
  bool dragging() const { return !m_dragListeners.empty(); }

  void setSize(double width, double height) override;
  void setDesignerParameter(const std::string& name, const std::string& value) override;

 protected:
  void init() override;
  void initSkin() override;

 private:
  void onPress(platform::Event& event);
  // A slider without travel yields its minimum instead of dividing by zero.
  void produce(double x);
  void endDrag();

  double m_minimum = 0;
  double m_maximum = 100;
  double m_snapInterval = 0;
  std::optional<double> m_value;
  SymbolPtr m_knob;
  Slice9ImgPtr m_track;
  platform::ListenerScope m_dragListeners;  // the stage's moves and release
};

}  // namespace ui
