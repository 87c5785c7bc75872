#pragma once

// The town of the town-screen benchmarks: the stand-in first town of the development assets
// entered through the town view as the client enters it, every reply fed to the data root's
// framing as the frames the client would receive, and fifty other players announced by 104 who
// walk by 122. Each frame one of them gets a new goal, the scene ticks and the stage is drawn.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameBench.h"
#include "TownFixture.h"
#include "character/RoleType.h"
#include "core/protocols/DataUtils.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/render/Renderer.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/FramePool.h"
#include "scene/MapInfo.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "scene/ObjectEnum.h"
#include "scene/SceneClasses.h"
#include "support/ReplyFrame.h"
#include "town/NPCType.h"
#include "town/PlayerBaseAttrEnum.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"

namespace bench {

class TownScreen : public ::town::testing::TownFixture {
 public:
  static constexpr int kOthers = 50;
  static constexpr int kTown = 1;
  // The others stand and walk on the band of rows below the town's back wall.
  static constexpr int kBandTop = 180;
  static constexpr int kBandSpan = 290;

  // Sets up the town; `enter` asks for the entry, which the town screen then answers.
  template <class Enter>
  explicit TownScreen(Enter enter) {
    namespace fs = std::filesystem;
    const auto copied = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (const char* folder : {"assets/map", "assets/roles"}) {
      fs::copy(fs::path(VORN_ASSET_DIR) / folder, dir / "package" / folder, copied);
    }
    // The background's and the strips' classes, as the client session registers them.
    scene::SceneClasses::registerAll(*launcher::File::globalApplicationDomain());
    scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(readFile(VORN_DEV_CONFIG));
    character::RoleType::init();
    ::town::NPCType::init();

    loop.advance(201);  // past the repeat guard of the entry request
    enter(*this);
    feed(103, enterReply(0, kTown));
    feed(104, baseAttr(kPlayerId));
    loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
    waitFor([this] { return this->town->inMap() && scene()->lowLayer()->numChildren() > 0; });
    // The game's scene switch closes the start-up loading window; this view has no game services.
    view->getView<launcher::InitLoadingView>()->close();
    for (int i = 0; i < kOthers; ++i) feed(104, announcement(i));
    // Every figure has walked once, so that the strips of both actions are in.
    for (int i = 0; i < kOthers; ++i) feed(122, move(i, 1));
    waitFor([] { return !scene::FramePool::loading() && scene::FramePool::queued() == 0; });
    loop.advance(scene::MapSprite::TICK_MS);
    renderer.render(*stage);
  }
  void TestBody() override {}

  // The town stands with its background and every other player shown.
  bool standing() const {
    return town->inMap() && scene()->lowLayer()->numChildren() > 0 &&
           scene()->players().size() == kOthers + 1;
  }
  // Frame `index`: its player's next goal, one scene tick and a drawing of the stage.
  void frame(int index) {
    feed(122, move(index % kOthers, index / kOthers));
    loop.advance(scene::MapSprite::TICK_MS);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }
  // Times a frame per iteration and reports the figures on the scene.
  void run(benchmark::State& state) {
    if (!standing()) {
      state.SkipWithError("the town did not stand");
      return;
    }
    int index = 0;
    const std::uint64_t drawnBefore = renderer.redrawCount();
    timeFrames(
        state, [](int) {}, [&] { frame(index++); });
    reportRedraws(state, renderer, drawnBefore);
    state.counters["figures"] = static_cast<double>(scene()->avatarLayer()->numChildren());
  }

  const std::shared_ptr<::town::TownMapView>& townView() const { return town; }
  std::shared_ptr<::town::TownMap> scene() const { return town->town(); }
  using TownFixture::player;
  using TownFixture::view;
  using TownFixture::waitFor;

 private:
  static std::string guidOf(int i) { return "bench-" + std::to_string(1000 + i); }
  static float design(int scenePixels) {
    return static_cast<float>(scenePixels / scene::MapStatic::Scale);
  }
  // Reply 104: name, role and place of other player i.
  static platform::ByteArray announcement(int i) {
    using Attr = ::town::PlayerBaseAttrEnum;
    platform::ByteArray body = littleEndian();
    guid(body, guidOf(i));
    body.writeUnsignedInt(1U << Attr::NAME | 1U << Attr::ROLE_ID | 1U << Attr::POSITION);
    std::string name = "行者" + std::to_string(i);
    name.resize(core::DataUtils::SIZE32, '\0');
    body.writeUTFBytes(name);
    body.writeInt(1 + i % 6);  // the six player roles of the development table
    body.writeFloat(design(crowdColumn(i)));
    body.writeFloat(design(crowdRow(i, kBandTop, kBandSpan)));
    return body;
  }
  // Reply 122: other player i walks to the far side of the view on odd rounds, back on even.
  static platform::ByteArray move(int i, int round) {
    platform::ByteArray body = littleEndian();
    guid(body, guidOf(i));
    body.writeByte(scene::ObjectEnum::PLAYER);
    body.writeByte(0);
    body.writeFloat(design(round % 2 ? crowdFarColumn(i) : crowdColumn(i)));
    body.writeFloat(design(crowdRow(i, kBandTop, kBandSpan)));
    return body;
  }
  // The frame as the socket would deliver it, routed at once.
  void feed(int number, const platform::ByteArray& body) {
    const std::vector<std::uint8_t> bytes = support::replyFrame(number, body.bytes());
    platform::ByteArray input(bytes.data(), bytes.size());
    input.setEndian(platform::Endian::Little);
    data.readFrames(input);
  }

  platform::Renderer renderer;
};

}  // namespace bench
