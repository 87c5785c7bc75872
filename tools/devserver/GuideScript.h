#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace devserver {

// The tutorial the development server plays to a session: each step opens one guide (push
// 1001) and, once the client reports it done (request 1002), hands out its items (push 308)
// and opens the next. Guide ids are rows of the stand-in `Guides` section. A role's reports
// are kept by the session, so that a later session starts after the last one reported.
class GuideScript {
 public:
  struct Item {
    int tableId = 0;
    int count = 0;
  };
  struct Step {
    int guideId = 0;
    std::vector<Item> items;
  };

  // The script's steps in order.
  static const std::vector<Step>& steps();

  // The guide to open first: the first step whose guide `reported` does not name; none once
  // every step is reported, and for an empty script.
  std::optional<int> start(const std::function<bool(int guideId)>& reported);
  // The step that a report of that guide finishes, once: its items go out and `next` is the
  // guide to open after it. None when the guide is not the one open.
  struct Finished {
    std::vector<Item> items;
    std::optional<int> next;
  };
  std::optional<Finished> done(int guideId);

 private:
  std::size_t m_step = 0;
  bool m_started = false;
};

}  // namespace devserver
