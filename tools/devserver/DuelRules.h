#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/DuelStore.h"
#include "platform/core/declarations.h"

namespace devserver {

// The pet duel's line-up operations as the server applies them: each request kind of 402
// changes the line-up and is answered with the 403 of its change kind; the state push 404 is
// written from the stored line-up.
class DuelRules {
 public:
  // The five fields of request 402.
  struct Request {
    int kind = 0;
    int from = -1;
    std::string guid;
    int to = -1;
    int skill = -1;
  };

  // Applies a line-up request of a role owning `pets` (their GUIDs); the body of its 403, or
  // none when the request is refused (a slot outside 0..9 or closed, a pet not the role's or
  // standing elsewhere, a slot without what the request moves). The line-up changes only
  // when the request is taken.
  static std::optional<platform::ByteArray> apply(DuelStore::LineUp& lineUp, const Request& request,
                                                  const std::vector<std::string>& pets);
  // A 404 with the cells (bit 1), the current pet and monster group (bits 2, 3) and the
  // passed waves (bit 4).
  static platform::ByteArray state(const DuelStore::LineUp& lineUp, int petIndex, int monsterIndex,
                                   const std::vector<int>& passed);
};

}  // namespace devserver
