#pragma once

#include <memory>
#include <string>

#include "platform/display/Matrix.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "ui/BaseComponent.h"

namespace ui {

// The window frame placed in window symbols: a nine-slice body, a title strip, a title
// plate, the title field "title" (a child of its symbol) and the close symbol
// "TitleWindowClose", whose click dispatches a bubbling "close" from the dialog box.
class DialogBox : public BaseComponent {
 public:
  static constexpr const char* TITLE_POS_LEFT = "left";
  static constexpr const char* TITLE_POS_CENTER = "center";

  DialogBox();

  void setSize(double width, double height) override;

  std::string text() const;
  void setText(const std::string& text);
  const std::string& titlePos() const { return _titlePos; }
  void setTitlePos(const std::string& pos);
  bool showClose() const { return _showClose; }
  void setShowClose(bool on);
  bool showTitleBackground() const { return _showTitleBackground; }
  void setShowTitleBackground(bool on);
  bool showBgInside() const { return _showBgInside; }
  void setShowBgInside(bool on);
  bool showHelp() const { return _showHelp; }
  void setShowHelp(bool) {}
  int fontSize() const { return _fontSize; }
  // Always sets 27, whatever is given.
  void setFontSize(double size);

  void onClose(platform::Event& event);
  void onHelp(platform::Event& event);
  void repositionTitle();

  void setDesignerParameter(const std::string& name, const std::string& value) override;

  std::shared_ptr<platform::TextField> title;
  platform::DisplayObjectPtr _floor;

  const Slice9ImgPtr& bodyLeft() const { return _bg; }
  const Slice9ImgPtr& bodyCenter() const { return _bg1; }
  const platform::SpritePtr& strip() const { return _topBg; }
  const SymbolPtr& closeSymbol() const { return _close; }
  const SymbolPtr& header() const { return _header; }
  const SymbolPtr& headerCenter() const { return _headerCenter; }

 protected:
  void init() override;
  void initSkin() override;

 private:
  // Puts `plate` just below the title and the close symbol.
  void placeBelowTitle(const platform::DisplayObjectPtr& plate);
  void removeIfChild(const platform::DisplayObjectPtr& child);
  void drawStrip();

  Slice9ImgPtr _bg;
  Slice9ImgPtr _bg1;
  bool _showClose = true;
  bool _showHelp = false;
  bool _showBgInside = true;
  bool _showTitleBackground = true;
  platform::TextFormat _format;
  int _fontSize = 27;
  platform::BitmapDataPtr _topBgBitmapData;
  platform::BitmapDataPtr _topBgFullBitmapData;
  platform::SpritePtr _topBg;
  SymbolPtr _close;
  SymbolPtr _header;
  SymbolPtr _headerCenter;
  std::string _titlePos = TITLE_POS_LEFT;
  platform::Matrix _matrix;
};

}  // namespace ui
