#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace familywar {

class FamilyWarBetting;

// The family war bracket window: the tournament's pairs round by round, with a guess or view
// button on each pair, the rules and the bet record. Every bracket push opens or refreshes it
// once an opener has hooked it onto that push.
class FamilyWarBettingView : public core::SubView {
 public:
  FamilyWarBettingView();
  ~FamilyWarBettingView() override;

  // Makes this window the only listener of the bracket push; an opener calls it before asking
  // the server for the bracket. Closing the window takes the hook off again.
  void hookBracket();

  // Opens the window, or refreshes it when it is open.
  void show() override;
  // Takes the window off the layer, drops it and closes the bet dialog.
  void close() override;
  void clear() override;

  // A pair's button: sets the bet dialog's flag and round, then asks for the pair's stakes;
  // each answer opens the dialog.
  void onView(const std::string& a, const std::string& b, int flag, int step);
  // Asks for the own bet record; each answer shows it in the open window.
  void onViewRecord();

  const std::shared_ptr<FamilyWarBetting>& layoutObject() const { return m_layout; }

 private:
  void open();
  void refresh();
  void onRecord();

  std::shared_ptr<FamilyWarBetting> m_layout;
  core::DataListener m_onBracket;
  core::DataListener m_onGuessInfo;
  core::DataListener m_onRecord;
};

}  // namespace familywar
