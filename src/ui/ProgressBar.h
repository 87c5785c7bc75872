#pragma once

#include <string>

#include "ui/TxtComponent.h"

namespace ui {

// A horizontal bar whose coloured body grows with pos out of total, over a groove.
class ProgressBar : public TxtComponent {
 public:
  double pos() const { return m_pos; }
  // Clamped to 0..total.
  void setPos(double pos);
  double total() const { return m_total; }
  // Negative becomes 0; pos is not clamped again.
  void setTotal(double total);
  const std::string& barColor() const { return m_barColor; }
  // "蓝色" blue, "绿色" green, any other name the third fill.
  void setBarColor(const std::string& name);
  bool showTxt() const { return m_showTxt; }
  void setShowTxt(bool on);
  bool showBorder() const { return m_showBorder; }
  void setShowBorder(bool on);

  const Slice3ImgPtr& track() const { return m_track; }
  const Slice3ImgPtr& body() const { return m_body; }

  void setSize(double width, double height) override;
  void setDesignerParameter(const std::string& name, const std::string& value) override;

 protected:
  void init() override;
  void initSkin() override;

 private:
  void refresh();

  double m_pos = 55;
  double m_total = 100;
  std::string m_barColor = "蓝色";
  bool m_showTxt = false;
  bool m_showBorder = true;
  Slice3ImgPtr m_track;
  Slice3ImgPtr m_body;
};

}  // namespace ui
