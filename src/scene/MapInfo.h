#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "scene/BuildInfo.h"
#include "scene/PortalInfo.h"

namespace scene {

// The record of one scene: kind, name, file addresses, sound and, once its "config.xml" has
// been read, its mission portals, buildings and walk grid. MapInfoManager makes and keeps it.
class MapInfo : public std::enable_shared_from_this<MapInfo> {
 public:
  using Barriers = std::vector<std::vector<std::uint8_t>>;
  using Callback = std::function<void(const std::shared_ptr<MapInfo>& info)>;
  using ErrorCallback = std::function<void(const std::string& text)>;

  // The side of a walk-grid cell in scene pixels (25 design units).
  static constexpr double CellSize = 18.75;
  // The largest walk grid read, in cells per side.
  static constexpr int MaxCells = 1000;
  // Delay before a loaded record answers a new requester.
  static constexpr int LoadedCallbackDelayMs = 10;

  int type = 0;
  std::string name;
  std::string url;  // the background movie; also names the scene's span graph
  std::string urlMini;
  std::string urlXML;
  std::string urlSound;
  std::vector<PortalInfo> portals;
  std::vector<BuildInfo> builds;
  int mapW = 0;
  int mapH = 0;
  // mapH rows of mapW cells from the top left: 1 walkable, 0 blocked.
  Barriers barriers;

  // Answers once the configuration is read: 10 ms later when it is already, else when it
  // arrives; every requester waiting then is answered. When the load fails each waiting
  // requester's onError gets the reason (a record that failed reports it 10 ms later).
  void onComplete(Callback callback, ErrorCallback onError = {});
  bool loaded() const { return m_state == State::Loaded; }

  // Where figures may walk, in scene pixels on every screen: x from 18 to the whole part of
  // mapW × 18.75 − 18.75, y from 18 to mapH × 18.75 − 18.75.
  struct WalkBounds {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    double maxY = 0;
  };
  WalkBounds walkBounds() const;

  // Fetches "config.xml" through the resource cache and reads it. On a failed fetch or read
  // onFailed runs (the manager drops the record), then every waiting requester hears of it; a
  // copy that does not read is healed in the cache, so the next try downloads it again.
  void loadXML(std::function<void()> onFailed);

  // Reads a configuration document into the record: portals, buildings, then the walk grid.
  // On a document that does not parse, lacks mapData or has a grid side outside 1 to MaxCells
  // the record is left as it was and the reason is returned; "" on success.
  std::string read(const void* data, std::size_t size);

  // The walk grid of a comma-separated list of 32-bit hexadecimal items, bits most significant
  // first, rows packed from the top left (a 50-cell row takes 50 of 100 bits). Missing bits
  // and items that are not hexadecimal are blocked cells; the bottom row is always blocked.
  static Barriers decodeBarriers(std::string_view data, int width, int height);

 private:
  enum class State { Idle, Loading, Loaded, Failed };
  struct Waiter {
    Callback callback;
    ErrorCallback onError;
  };

  void finish(const std::string& error);

  State m_state = State::Idle;
  std::string m_error;
  std::vector<Waiter> m_waiters;
  platform::ListenerScope m_later;
};

}  // namespace scene
