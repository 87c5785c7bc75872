/*
 * Configures FeatureWarView for ChessWar battles, taking the report offset from the TakeBibleWar
 * entry and the art from "chess/" under the map URL.
 */
#include "battle/view/ChessWarView.h"

#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"

namespace battle {

ChessWarView::ChessWarView()
    : FeatureWarView({.kind = WarType::ChessWar, .offsetKind = WarType::TakeBibleWar, .folder = [] {
                        return launcher::URI::mapUrl() + "chess/";
                      }}) {}

}  // namespace battle

namespace core {

std::shared_ptr<battle::ChessWarView> View::chessWar() {
  return createObject<battle::ChessWarView>();
}

}  // namespace core
