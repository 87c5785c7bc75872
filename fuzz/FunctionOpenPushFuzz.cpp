#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "hud/FcuntionOpenType.h"
#include "hud/GuideData.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"

namespace {

// Every unlock id switches on without a window, so that each input reaches the switch-on step.
std::string unlockRows() {
  std::string rows = "<Config><FunctionOpens>";
  for (int id = -1; id <= 40; ++id) {
    rows += "<FunctionOpen id=\"" + std::to_string(id) + "\" icon=\"-1\" level=\"1\"/>";
  }
  return rows + "</FunctionOpens></Config>";
}

}  // namespace

// The unlock push (1000) read from its raw body, twice, as a fresh run's tutorial data reads it:
// a body that ends early is the reader's normal way out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  static const std::string rows = unlockRows();
  core::RunContext run;
  auto stage = std::make_shared<platform::Stage>(loop, 800, 480);
  core::Data data(loop);
  core::View view(stage.get());
  view.init(&data, &core::Controller::getInstance());
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(rows);
  hud::FcuntionOpenType::init();
  const auto guide = data.createObject<hud::GuideData>();
  for (int pass = 0; pass < 2; ++pass) {
    platform::ByteArray body(bytes, size);
    body.setEndian(platform::Endian::Little);
    try {
      guide->FunctionOpen(body);
    } catch (const platform::EndOfDataError&) {
    }
  }
  return 0;
}
