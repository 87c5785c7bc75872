/*
 * Loads a scene's XML configuration and turns it into portals, buildings and a grid of walk cells.
 * loadXML fetches the bytes, read checks and stores them, and finish sets the final state and
 * answers those who queued through onComplete. Callers who ask after that are answered from the
 * stored state and error. An empty error string means success throughout.
 */
#include "scene/MapInfo.h"

#include <charconv>
#include <utility>

#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"

namespace scene {

namespace {

using platform::Xml;

// The largest configuration read: a full 1000 × 1000 grid is about 300 KB of text.
constexpr std::size_t kMaxBytes = 4 << 20;

// The result is a view into the argument's text, which must therefore outlive it.
std::string_view trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Decimal text with any fraction dropped; missing or non-numeric text gives 0.
int integer(std::string_view text) {
  text = trim(text);
  int value = 0;
  // Parsing stops at the first character that is no digit, so "12.7" gives 12; a number too large
  // for int counts as an error and gives 0.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
  return value;
}

int attributeInt(pugi::xml_node node, std::string_view name) {
  return integer(Xml::attribute(node, name));
}

// A hexadecimal item without prefix as 32 bits (longer items keep their low 32 bits); an
// empty item or one with any other character gives 0.
std::uint32_t hexItem(std::string_view item) {
  std::uint32_t value = 0;
  if (item.empty()) return 0;
  for (char c : item) {
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return 0;
    // Each digit moves the earlier ones up by four bits: "A3" becomes 10, then 10 × 16 + 3 = 163.
    value = (value << 4) | digit;
  }
  return value;
}

// The bits of the comma-separated items in order, most significant first; 0 past the end.
class BitReader {
 public:
  // Only a view is kept, so the text must stay alive while bits are read.
  explicit BitReader(std::string_view data) : m_data(data) {}

  int next() {
    if (m_left == 0) {
      // After the last item the position is one past the size, which ends the data; a position
      // equal to the size still reads one empty item as 32 zero bits.
      if (m_at > m_data.size()) return 0;
      std::size_t end = m_data.find(',', m_at);
      if (end == std::string_view::npos) end = m_data.size();
      // Every item yields 32 bits whatever its length, so a short one starts with zeros: "3" gives
      // thirty zeros and then two ones.
      m_word = hexItem(m_data.substr(m_at, end - m_at));
      m_at = end + 1;
      m_left = 32;
    }
    --m_left;
    return (m_word >> m_left) & 1;
  }

 private:
  std::string_view m_data;
  std::size_t m_at = 0;
  std::uint32_t m_word = 0;
  int m_left = 0;
};

}  // namespace

void MapInfo::onComplete(Callback callback, ErrorCallback onError) {
  // A settled map answers through a delay rather than inside this call, and the state is looked at
  // again when the delay ends. Before that, the pair waits in the queue for finish.
  if (m_state == State::Loaded || m_state == State::Failed) {
    m_later.delay(
        launcher::NativeOperator::loop(),
        [this, callback = std::move(callback), onError = std::move(onError)] {
          if (m_state == State::Loaded) {
            if (callback) callback(shared_from_this());
          } else if (onError) {
            onError(m_error);
          }
        },
        LoadedCallbackDelayMs);
    return;
  }
  m_waiters.push_back({std::move(callback), std::move(onError)});
}

MapInfo::WalkBounds MapInfo::walkBounds() const {
  const int margin = static_cast<int>(CellSize);
  // One cell is left free at each side: with cells 18.75 wide, 100 columns give 18 to 1856 across.
  return {margin, static_cast<int>(mapW * CellSize - CellSize), margin, mapH * CellSize - CellSize};
}

void MapInfo::loadXML(std::function<void()> onFailed) {
  m_state = State::Loading;
  // The handlers hold this pointer, so the object stays alive until the read has ended.
  const auto self = shared_from_this();
  auto failed = [self, onFailed](const std::string& text) {
    launcher::Log::error(0, "scene configuration ", self->urlXML, " failed: ", text);
    // Runs before finish, so the state is still Loading here and the waiters have not yet been
    // told.
    if (onFailed) onFailed();
    self->finish(text);
  };
  launcher::NativeOperator::getResourceBuffer(
      urlXML,
      [self, failed](const platform::ByteArray& bytes) {
        const std::string error = self->read(bytes.data(), bytes.length());
        if (error.empty()) {
          self->finish(error);
          return;
        }
        // A broken stored copy would fail every retry: the next read downloads it again.
        launcher::NativeOperator::heal(self->urlXML);
        failed(error);
      },
      {}, failed);
}

void MapInfo::finish(const std::string& error) {
  const auto self = shared_from_this();
  // State and error are set before any waiter runs, so a callback that looks at the map finds the
  // final result.
  m_state = error.empty() ? State::Loaded : State::Failed;
  m_error = error;
  // The list is emptied first: a callback that calls onComplete again takes the delayed path and
  // cannot disturb this loop.
  const std::vector<Waiter> waiters = std::exchange(m_waiters, {});
  for (const Waiter& waiter : waiters) {
    if (error.empty()) {
      if (waiter.callback) waiter.callback(self);
    } else if (waiter.onError) {
      waiter.onError(error);
    }
  }
}

// Returns an empty string on success, else the reason. Rows are gathered in local lists, and
// members are assigned only after the checks, so a refused configuration leaves the earlier
// contents in place.
std::string MapInfo::read(const void* data, std::size_t size) {
  if (size > kMaxBytes) return "the configuration is larger than " + std::to_string(kMaxBytes);
  const Xml document = Xml::parse(data, size);
  if (!document) return "the configuration does not parse: " + document.error();
  const pugi::xml_node root = document.root();
  const pugi::xml_node mapData = Xml::child(root, "mapData");
  if (!mapData) return "the configuration has no mapData";
  const int width = integer(Xml::text(Xml::child(mapData, "wCount")));
  const int height = integer(Xml::text(Xml::child(mapData, "hCount")));
  // Missing or non-numeric counts arrive as 0 and are refused here, before a grid is allocated
  // from them.
  if (width < 1 || width > MaxCells || height < 1 || height > MaxCells) {
    return "the walk grid of " + std::to_string(width) + " × " + std::to_string(height) +
           " cells is refused";
  }

  std::vector<PortalInfo> readPortals;
  for (const pugi::xml_node row : Xml::rows(Xml::child(root, "portalList"), "portal")) {
    PortalInfo portal;
    portal.x = static_cast<int>(attributeInt(row, "x") * MapStatic::Scale - 30);
    portal.y = static_cast<int>(attributeInt(row, "y") * MapStatic::Scale - 20);
    portal.type = attributeInt(row, "type");
    // A portal with type 0 or none takes the map's own type; after that, only mission portals are
    // kept.
    if (portal.type == 0) portal.type = type;
    if (portal.type == PortalInfo::TypeMission) readPortals.push_back(portal);
  }

  std::vector<BuildInfo> readBuilds;
  for (const pugi::xml_node row : Xml::rows(Xml::child(root, "builds"), "build")) {
    BuildInfo build;
    build.id = attributeInt(row, "id");
    build.x = attributeInt(row, "x");
    build.y = attributeInt(row, "y");
    build.nx = attributeInt(row, "nx");
    build.ny = attributeInt(row, "ny");
    build.toX = attributeInt(row, "toX");
    build.toY = attributeInt(row, "toY");
    // Only when both target values are 0 does the building's own position stand in; a target of
    // (0, 40) is kept.
    if (build.toX == 0 && build.toY == 0) {
      build.toX = build.x;
      build.toY = build.y;
    }
    const std::string picture =
        AssetPath::join(MapStatic::FolderMap() + "build/", Xml::attribute(row, "url"));
    // An empty joined path leaves the address empty instead of giving it a bare version suffix.
    if (!picture.empty()) build.url = picture + "?v=" + MapStatic::getVersion()(picture);
    // A building without these attributes starts hidden but reacts to the mouse, since a missing
    // value reads as 0.
    build.defaultVisible = attributeInt(row, "show") == 1;
    build.hasMouse = attributeInt(row, "notmouse") == 0;
    readBuilds.push_back(std::move(build));
  }

  portals = std::move(readPortals);
  builds = std::move(readBuilds);
  mapW = width;
  mapH = height;
  barriers = decodeBarriers(Xml::text(Xml::child(mapData, "data")), width, height);
  return {};
}

// Fills the grid row by row, one bit a cell, with no padding between rows except at width 50. For
// width 4 and height 2, "A5000000" starts with the bits 1010 0101: row 0 becomes 1, 0, 1, 0, and
// row 1 is read as 0, 1, 0, 1 before it is cleared.
MapInfo::Barriers MapInfo::decodeBarriers(std::string_view data, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  Barriers grid(height, std::vector<std::uint8_t>(width, 0));
  BitReader bits(trim(data));
  // A 50-cell row is stored in 100 bits.
  const int skipped = width == 50 ? 50 : 0;
  for (auto& row : grid) {
    for (auto& cell : row) cell = static_cast<std::uint8_t>(bits.next());
    // The unused half of each stored row must be read past, or the next row would start 50 bits
    // too early.
    for (int i = 0; i < skipped; ++i) bits.next();
  }
  // The bottom row ends up all zero whatever the data says; the test covers a height of 0, where
  // there is no last row.
  if (!grid.empty()) grid.back().assign(width, 0);
  return grid;
}

}  // namespace scene
