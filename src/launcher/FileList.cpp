/*
 * Loads a list of paths strictly one after another. loadList registers a ListRun under a new id
 * and starts index 0; a File's onComplete starts the next, and the last one hands all files to the
 * callback. A failed file ends the list, and the paths after it are not loaded. The map of running
 * lists is shared by the run and owns the ListRuns; an entry is erased before the final callback,
 * so isListRunning is already false inside it.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "core/RunContext.h"
#include "launcher/File.h"
#include "launcher/NativeOperator.h"
#include "platform/core/Loop.h"

namespace launcher {

namespace {

// One running list; the map below owns it until the list ends.
struct ListRun {
  int id = 0;
  std::vector<std::string> paths;
  std::vector<FilePtr> files;
  File::ListCallback callback;
  ListProgress progress;
  File::IndexCallback oneCompleted;
  File::IndexCallback error;
  bool cancelled = false;
};

struct Runs {
  std::map<int, std::shared_ptr<ListRun>> running;
  int counter = 0;
};

Runs& runs() { return core::RunContext::current().get<Runs>(); }
std::map<int, std::shared_ptr<ListRun>>& lists() { return runs().running; }
int& counter() { return runs().counter; }

int percentOf(std::uint64_t loaded, std::uint64_t total) {
  if (total == 0) return 0;
  // 3 of 7 gives 42.86 and is floored to 42; the cap holds 120 of 100 at 100.
  const double percent = std::floor(double(loaded) / double(total) * 100.0);
  return static_cast<int>(std::min(percent, 100.0));
}

void startIndex(const std::shared_ptr<ListRun>& run, int index) {
  const FilePtr file = File::create();
  run->files.push_back(file);
  // The run owns its files and they own these callbacks, so a shared pointer would form a cycle.
  const std::weak_ptr<ListRun> weak = run;
  const int last = static_cast<int>(run->paths.size()) - 1;
  file->onComplete = [weak, index, last] {
    const std::shared_ptr<ListRun> list = weak.lock();
    if (!list) return;
    // The last file does not reach oneCompleted: with three paths it gets 0 and 1, then callback
    // runs. The local list keeps the run alive after the erase.
    if (list->cancelled || index == last) {
      lists().erase(list->id);
      if (!list->cancelled && list->callback) list->callback(list->files);
      return;
    }
    if (list->oneCompleted) list->oneCompleted(index);
    startIndex(list, index + 1);
  };
  file->onProgress = [weak, index](std::uint64_t total, std::uint64_t loaded,
                                   const std::string& speed) {
    const std::shared_ptr<ListRun> list = weak.lock();
    if (list && !list->cancelled && list->progress)
      list->progress(static_cast<int>(list->paths.size()), index, percentOf(loaded, total), speed);
  };
  file->onError = [weak, index] {
    const std::shared_ptr<ListRun> list = weak.lock();
    if (!list) return;
    lists().erase(list->id);
    // A stopped list reports nothing: its caller has moved on.
    if (!list->cancelled && list->error) list->error(index);
  };
  file->load(run->paths[static_cast<std::size_t>(index)]);
}

}  // namespace

int File::loadList(const std::vector<std::string>& paths, ListCallback callback,
                   ListProgress progress, IndexCallback oneCompleted, IndexCallback error) {
  auto run = std::make_shared<ListRun>();
  run->id = ++counter();
  run->paths = paths;
  run->callback = std::move(callback);
  run->progress = std::move(progress);
  run->oneCompleted = std::move(oneCompleted);
  run->error = std::move(error);
  // Registered before the first load, because the callbacks hold only weak references and need the
  // entry to keep the run alive.
  lists()[run->id] = run;
  if (paths.empty()) {
    // Nothing to load: the list completes on the loop, as a loaded one would.
    NativeOperator::loop().post(
        [weak = std::weak_ptr<ListRun>(run)] {
          const std::shared_ptr<ListRun> list = weak.lock();
          if (!list) return;
          lists().erase(list->id);
          if (!list->cancelled && list->callback) list->callback(list->files);
        },
        "file completion");
  } else {
    startIndex(run, 0);
  }
  return run->id;
}

void File::stopLoadList(int id) {
  const auto it = lists().find(id);
  // Only marks the list: the file under way still runs to its end, and until then isListRunning
  // stays true.
  if (it != lists().end()) it->second->cancelled = true;
}

bool File::isListRunning(int id) { return lists().count(id) != 0; }

}  // namespace launcher
