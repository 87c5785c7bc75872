/*
 * Walks a session through a fixed list of guides: start skips the steps already reported and opens
 * the next, and done hands out that step's items and moves on. Both share one step index, so done
 * yields nothing before start has run.
 */
#include "devserver/GuideScript.h"

namespace devserver {

const std::vector<GuideScript::Step>& GuideScript::steps() {
  // Guide 1 points at the bag button and hands out two luck stones; guide 2 announces the
  // friend list.
  static const std::vector<Step> script{
      {.guideId = 1, .items = {{.tableId = 12040001, .count = 2}}},
      {.guideId = 2, .items = {}},
  };
  return script;
}

std::optional<int> GuideScript::start(const std::function<bool(int guideId)>& reported) {
  if (m_started) return std::nullopt;
  // Set before the search, so a second call opens nothing, whatever the first one found.
  m_started = true;
  while (m_step < steps().size() && reported(steps()[m_step].guideId)) ++m_step;
  if (m_step == steps().size()) return std::nullopt;
  return steps()[m_step].guideId;
}

std::optional<GuideScript::Finished> GuideScript::done(int guideId) {
  if (!m_started || m_step >= steps().size() || steps()[m_step].guideId != guideId) {
    return std::nullopt;
  }
  // Takes the items before the index moves on: finishing guide 1 gives its two stones and next 2,
  // finishing guide 2 gives neither items nor a next guide.
  Finished finished{steps()[m_step].items, std::nullopt};
  ++m_step;
  if (m_step < steps().size()) finished.next = steps()[m_step].guideId;
  return finished;
}

}  // namespace devserver
