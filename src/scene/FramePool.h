#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launcher/declarations.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "scene/FrameData.h"

namespace scene {

class FramePool;
using FramePoolPtr = std::shared_ptr<FramePool>;

// The cells and header of one frame strip (action and sign), loaded once per key and cache.
// Strips load one at a time, for all pools together, first in first out. A try that fails,
// or that does not finish within LOAD_TIMEOUT_MS, is tried again 100 ms later; the third
// failed try, or an address that is refused, completes the pool with the placeholder cell.
// Completion raises one event named by the key, with or without success; a per-scene pool
// dropped with its scene before its load ends completes without success.
class FramePool : public platform::EventDispatcher, public std::enable_shared_from_this<FramePool> {
 public:
  static constexpr int MAX_TRIES = 3;
  static constexpr std::int64_t RETRY_DELAY_MS = 100;
  static constexpr std::int64_t LOAD_TIMEOUT_MS = 20000;

  // The pool of action/sign in the permanent cache (cache true) or the per-scene cache;
  // a new pool is stored and its load queued at once. Needs the "Map" library.
  static FramePoolPtr getInstance(const std::string& action, const std::string& sign,
                                  bool cache = true);
  // Disposes and forgets every pool of the per-scene cache; those still loading complete
  // without success.
  static void destroyTempCache();
  // Called once at start-up; it changes nothing.
  static void startupGC() {}
  // The placeholder cell ("MapBMDPlayer" of the "Map" library), taken with the first pool.
  static const platform::BitmapDataPtr& BODY_BMP_DATA();
  // The pool made without a key: the placeholder cell, the default header, never loaded.
  static FramePoolPtr makeDefault();
  // Whether a load holds the slot, and how many pools wait behind it.
  static bool loading();
  static std::size_t queued();

  FramePool();
  ~FramePool() override;

  // Drops the cells of a pool of two cells or more; the placeholder is never released. The
  // cells stay alive while a figure still shows them.
  void dispose();

  std::vector<platform::BitmapDataPtr> frames;
  FrameData data;
  // The key (action/sign + movie suffix) and the completion event's name; cleared after a
  // successful load once its handlers have run.
  std::string url;
  std::string sign;
  std::string action;
  bool loadComplete = false;

 private:
  static void next();
  void start();
  void onLoaded();
  void onTryFailed(const std::string& why);
  void complete(bool success);
  void abandon();

  int m_errors = 0;
  std::string m_address;
  launcher::FilePtr m_file;
  platform::ListenerScope m_timers;  // the retry delay and the try's time-out
};

}  // namespace scene
