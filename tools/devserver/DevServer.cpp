/*
 * Joins the web side and the game side of the server over one set of stores. The constructor
 * registers the web routes, applies the options to the stores and starts both sides; run() then
 * executes the work queued on m_io. A control request is checked in its web handler, posted to
 * m_io as a job that touches the game, and answered once the job reports back or CONTROL_WAIT is
 * over. Jobs posted before run() wait in the queue until it is called.
 */
#include "devserver/DevServer.h"

#include <charconv>
#include <future>
#include <memory>

#include <asio/post.hpp>

#include "devserver/ChatLineWriter.h"
#include "devserver/GameSession.h"
#include "devserver/Towns.h"
#include "platform/text/HtmlEscape.h"

namespace devserver {

namespace {

// How long a control request waits for the game side.
constexpr std::chrono::seconds CONTROL_WAIT{5};

}  // namespace

DevServer::DevServer(const Options& options, const platform::WallClock& clock)
    : m_log(options.log),
      m_accounts(options.db),
      m_customerService(options.db),
      m_resources(options.resources),
      m_versions(m_resources, options.resourceVersion),
      m_http(static_cast<std::uint16_t>(options.httpPort), m_log),
      m_game(m_io, static_cast<std::uint16_t>(options.gamePort), m_accounts, m_log,
             options.loginKey, clock) {
  // The handlers capture this, so they may be called only while the server object lives.
  m_http.route(std::string("/") + VersionLists::FOLDER + "/",
               [this](std::string_view name) { return m_versions.get(name); });
  m_http.route(RESOURCE_PREFIX, [this](std::string_view path) { return m_resources.get(path); });
  // The query scripts and controls answer at their exact path only: anything left over in rest is
  // a 404.
  m_http.routeWithQuery(
      CustomerService::VIEW_ANSWER, [this](std::string_view rest, std::string_view query) {
        return rest.empty() ? m_customerService.viewAnswer(query) : HttpResponse::error(404);
      });
  m_http.routeWithQuery(
      CustomerService::SUBMIT_QUESTION, [this](std::string_view rest, std::string_view query) {
        return rest.empty() ? m_customerService.submitQuestion(query) : HttpResponse::error(404);
      });
  m_http.routeWithQuery(LEVEL_CONTROL, [this](std::string_view rest, std::string_view query) {
    return rest.empty() ? raiseLevel(query) : HttpResponse::error(404);
  });
  m_http.routeWithQuery(FAMILY_WAR_CONTROL, [this](std::string_view rest, std::string_view query) {
    return rest.empty() ? setFamilyWarPhase(query) : HttpResponse::error(404);
  });
  m_http.routeWithQuery(WORLD_BOSS_CONTROL, [this](std::string_view rest, std::string_view query) {
    return rest.empty() ? openWorldBoss(query) : HttpResponse::error(404);
  });
  m_http.routeWithQuery(ANNOUNCE_CONTROL, [this](std::string_view rest, std::string_view query) {
    return rest.empty() ? announce(query) : HttpResponse::error(404);
  });
  // Turning the day takes no values, so a query of any kind is refused before the day moves.
  m_http.routeWithQuery(NEW_DAY_CONTROL, [this](std::string_view rest, std::string_view query) {
    if (!rest.empty()) return HttpResponse::error(404);
    return query.empty() ? turnDay() : HttpResponse::error(400);
  });
  // The options reach the stores before m_game.start(), so the game side starts with them already
  // in force.
  m_accounts.duels().setUnstoredActivity(options.duelActivity);
  m_accounts.setEntryAnnouncements(options.announce);
  m_accounts.families().setEntryFamily(options.joinFamily);
  m_accounts.setLeastLevel(options.leastLevel);
  m_accounts.setLeastSilver(options.leastSilver);
  m_accounts.setLeastIngots(options.leastIngots);
  m_accounts.setLeastVip(options.leastVip, options.leastVipExp);
  m_accounts.items().setSeedStones(options.stoneKit);
  m_accounts.homes().setStartWaterings(options.treeWaterings);
  m_accounts.nightmare().setOpen(options.nightmareOpen);
  m_accounts.nightmare().setDaily(options.nightmareDaily);
  m_accounts.families().setLeastBeads(options.leastEarthBeads);
  m_accounts.homes().setLeastBeads(options.leastBeads);
  // Without the option no phase is started here.
  if (options.familyWarPhase) {
    GameSession::startFamilyWarPhase(m_accounts, m_game.now(), *options.familyWarPhase);
  }
  GameSession::seedRankedRoles(m_accounts, options.rankedRoles);
  // The test is for the option being given and not for its value, so a start of 0 still opens the
  // boss.
  if (options.worldBossStart) {
    m_game.openWorldBoss(*options.worldBossStart, Options::WORLD_BOSS_SECONDS);
  }
  m_http.start();
  m_game.towns().addWalkers(options.walkers, Accounts::START_TOWN, WALKERS_X, WALKERS_Y);
  // The seeded second player stands in the starting town, so that a client there sees him
  // and can tap him.
  m_game.towns().stand({.guid = std::string(GameSession::SEEDED_GUID),
                        .name = std::string(GameSession::SEEDED_NAME),
                        .roleId = 1,
                        .townId = Accounts::START_TOWN,
                        .x = Accounts::START_X + SEEDED_OFFSET,
                        .y = Accounts::START_Y});
  m_game.start();
}

// Needs a "level" from 1 to MAX_LEVEL, written as a number to its last character: "30" passes,
// "30x" and "0" give 400. The "name" may be left out and is then passed on empty.
HttpResponse DevServer::raiseLevel(std::string_view query) {
  const auto values = CustomerService::parseQuery(query);
  if (!values || !values->count("level")) {
    return HttpResponse::error(400);
  }
  const std::string& text = values->at("level");
  int level = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (error != std::errc() || end != text.data() + text.size() || level < 1 ||
      level > Options::MAX_LEVEL) {
    return HttpResponse::error(400);
  }
  // Shared with the job, because this handler may give up first: the job can still run after the
  // wait ends and needs a live promise to set.
  auto done = std::make_shared<std::promise<bool>>();
  auto found = done->get_future();
  const auto named = values->find("name");
  std::string name = named != values->end() ? named->second : std::string();
  asio::post(m_io, [this, done, name = std::move(name), level] {
    done->set_value(m_game.raiseLevel(name, level));
  });
  // get() is reached only when the result is ready, as it would otherwise block past the limit. A
  // timeout and a false result both answer 404, and after a timeout the queued job can still raise
  // the level.
  if (found.wait_for(CONTROL_WAIT) != std::future_status::ready || !found.get()) {
    return HttpResponse::error(404);
  }
  return {200, "text/plain", "raised\n"};
}

// Accepts "phase" alone, from NO_PHASE to LAST_PHASE with both ends included. The size test counts
// distinct names, so "phase=1&phase=2" passes and sets 2.
HttpResponse DevServer::setFamilyWarPhase(std::string_view query) {
  const auto values = CustomerService::parseQuery(query);
  if (!values || values->size() != 1 || !values->count("phase")) return HttpResponse::error(400);
  const std::string& text = values->at("phase");
  int phase = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), phase);
  if (error != std::errc() || end != text.data() + text.size() ||
      phase < FamilyWarStore::NO_PHASE || phase > FamilyWarStore::LAST_PHASE) {
    return HttpResponse::error(400);
  }
  auto done = std::make_shared<std::promise<void>>();
  auto set = done->get_future();
  asio::post(m_io, [this, done, phase] {
    GameSession::setFamilyWarPhase(m_accounts, m_game.online(), m_game.now(), phase);
    done->set_value();
  });
  // 503 means only that the job was not done in time; it stays queued and can still set the phase.
  if (set.wait_for(CONTROL_WAIT) != std::future_status::ready) return HttpResponse::error(503);
  return {200, "text/plain", "phase " + std::to_string(phase) + "\n"};
}

// Both values are required and each may run from 0 to WORLD_BOSS_SECONDS. They are checked one by
// one and not against each other.
HttpResponse DevServer::openWorldBoss(std::string_view query) {
  const auto values = CustomerService::parseQuery(query);
  if (!values || values->size() != 2 || !values->count("start") || !values->count("last")) {
    return HttpResponse::error(400);
  }
  int seconds[2] = {0, 0};
  const char* names[2] = {"start", "last"};
  for (int i = 0; i < 2; ++i) {
    const std::string& text = values->at(names[i]);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds[i]);
    if (error != std::errc() || end != text.data() + text.size() || seconds[i] < 0 ||
        seconds[i] > Options::WORLD_BOSS_SECONDS) {
      return HttpResponse::error(400);
    }
  }
  auto done = std::make_shared<std::promise<void>>();
  auto set = done->get_future();
  // The capture copies the whole array, so the job does not depend on this call's stack.
  asio::post(m_io, [this, done, seconds] {
    m_game.openWorldBoss(seconds[0], seconds[1]);
    done->set_value();
  });
  if (set.wait_for(CONTROL_WAIT) != std::future_status::ready) return HttpResponse::error(503);
  return {200, "text/plain", "world boss open\n"};
}

HttpResponse DevServer::announce(std::string_view query) {
  const auto values = CustomerService::parseQuery(query);
  if (!values || values->size() != 2 || !values->count("channel") || !values->count("text")) {
    return HttpResponse::error(400);
  }
  const std::string& number = values->at("channel");
  int channel = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), channel);
  // Escaping comes before the length test, so the limit applies to the bytes that are sent. A
  // character that grows into an entity uses up more of the 128.
  const std::string text = platform::escapeHtml(values->at("text"));
  // A text over the limit is refused here, whereas ChatLineWriter would cut it.
  if (error != std::errc() || end != number.data() + number.size() ||
      !GameSession::announcedChannel(channel) || text.empty() ||
      text.size() > ChatLineWriter::MAX_TEXT) {
    return HttpResponse::error(400);
  }
  auto done = std::make_shared<std::promise<void>>();
  auto sent = done->get_future();
  asio::post(m_io, [this, done, channel, text] {
    GameSession::announce(m_game.online(), channel, text);
    done->set_value();
  });
  if (sent.wait_for(CONTROL_WAIT) != std::future_status::ready) return HttpResponse::error(503);
  return {200, "text/plain", "announced on channel " + std::to_string(channel) + "\n"};
}

HttpResponse DevServer::turnDay() {
  auto done = std::make_shared<std::promise<std::int64_t>>();
  auto turned = done->get_future();
  // The count is read in the same job that turns the day, so the log and the reply both give the
  // state right after this turn.
  asio::post(m_io, [this, done] {
    m_game.turnDay();
    m_log.write("turned the day: " + std::to_string(m_accounts.daysTurned()) + " days on");
    done->set_value(m_accounts.daysTurned());
  });
  if (turned.wait_for(CONTROL_WAIT) != std::future_status::ready) return HttpResponse::error(503);
  return {200, "text/plain", std::to_string(turned.get()) + " days on\n"};
}

// Blocks its thread and runs the posted jobs on it until stop() takes effect.
void DevServer::run() { m_io.run(); }

// Returns once the game has handled the move. It waits without a limit, so call it from a thread
// other than the one in run(), and while run() is working; on that thread the job could not start
// until the wait ended.
void DevServer::clockMoved() {
  std::promise<void> done;
  // The promise can be captured by reference here, as this call does not leave before the job has
  // set it.
  asio::post(m_io, [this, &done] {
    m_game.clockMoved();
    done.set_value();
  });
  done.get_future().wait();
}

// Only queues the shutdown and returns, so the sides are stopped by the thread in run(). m_io
// stops last; run() returns after this job, and jobs still queued behind it are not run.
void DevServer::stop() {
  asio::post(m_io, [this] {
    m_http.stop();
    m_game.stop();
    m_io.stop();
  });
}

}  // namespace devserver
