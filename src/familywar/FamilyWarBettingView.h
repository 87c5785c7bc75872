#pragma once

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace familywar {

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
  void close() override;
  void clear() override;

 private:
  core::DataListener m_onBracket;
};

}  // namespace familywar
