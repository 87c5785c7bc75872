#pragma once

#include <string>

namespace platform {

// The system clipboard's text. This default keeps the text in memory; the window layer
// puts the desktop's clipboard behind the same interface.
class Clipboard {
 public:
  virtual ~Clipboard();

  virtual void setText(const std::string& text) { m_text = text; }
  // "" when the clipboard holds no text.
  virtual std::string text() const { return m_text; }
  virtual void clear() { m_text.clear(); }

 private:
  std::string m_text;
};

}  // namespace platform
