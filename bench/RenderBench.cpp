// A frame of 500 moving sprites, half bitmaps and half text fields, at 800×480 headless.
// The second run gives every text field the game's black outline glow. BM_RenderFadingText
// draws twenty fading damage numbers a frame, as a battle's strikes leave them, first solid
// and then faded or tinted.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace {

using namespace platform;

// A 32 × 32 icon with a clear two-pixel margin, an opaque square and a half-transparent white
// centre, so drawing it needs blending. The colour comes without alpha: 0xCC3333 is filled as
// 0xFFCC3333.
BitmapDataPtr makeIcon(std::uint32_t color) {
  auto data = std::make_shared<BitmapData>(32, 32, true, 0);
  data->fillRect({2, 2, 28, 28}, 0xFF000000 | color);
  data->fillRect({8, 8, 16, 16}, 0x80FFFFFF);
  return data;
}

void BM_RenderMovingSprites(benchmark::State& state) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop, 800, 480);
  Renderer renderer;
  // The 250 bitmaps share these three icons, while each text field below has a string of its own.
  // Even values of i still reach all three: 0, 2 and 4 pick icons 0, 2 and 1.
  const std::vector<BitmapDataPtr> icons = {makeIcon(0xCC3333), makeIcon(0x33CC33),
                                            makeIcon(0x3333CC)};
  std::vector<SpritePtr> sprites;
  for (int i = 0; i < 500; ++i) {
    auto sprite = std::make_shared<Sprite>();
    if (i % 2 == 0) {
      sprite->addChild(std::make_shared<Bitmap>(icons[i % icons.size()]));
    } else {
      auto field = std::make_shared<TextField>();
      TextFormat format;
      format.size = 12;
      format.color = 0xF4DFA6;
      field->setDefaultTextFormat(format);
      field->setText("物品 " + std::to_string(i));
      field->setWidth(80);
      field->setHeight(20);
      if (state.range(0))
        field->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 5, 1)});
      sprite->addChild(field);
    }
    // Spreads the sprites without random numbers, so each run has the same layout: sprite 100
    // lands at 3700 % 760 = 660 across and 2300 % 450 = 50 down.
    sprite->setX((i * 37) % 760);
    sprite->setY((i * 23) % 450);
    stage->addChild(sprite);
    sprites.push_back(sprite);
  }
  // The first render happens before timing, and the redraw count is read after it, so the first
  // drawing of icons and text is left out of both.
  renderer.render(*stage);
  const std::uint64_t drawnBefore = renderer.redrawCount();
  bench::timeFrames(
      state,
      [&sprites](int index) {
        // The extra 1 makes index 0 move the sprites already. Sprite 20 starts at 740, goes to 741
        // on that step and wraps to 0 at index 19; the rows stay as laid out.
        for (std::size_t i = 0; i < sprites.size(); ++i)
          sprites[i]->setX(static_cast<double>((i * 37 + std::size_t(index) + 1) % 760));
      },
      [&] { benchmark::DoNotOptimize(renderer.render(*stage)); });
  bench::reportRedraws(state, renderer, drawnBefore);
}
BENCHMARK(BM_RenderMovingSprites)->ArgName("glow")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The argument picks the look: 0 sets no colour transform, 1 halves the alpha, and 2 halves the
// alpha and also adds 60 to red, so the tinted numbers are faded too.
void BM_RenderFadingText(benchmark::State& state) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop, 800, 480);
  Renderer renderer;
  ColorTransform look;
  look.alphaMultiplier = 0.5;
  if (state.range(0) == 2) look.redOffset = 60;
  std::vector<TextFieldPtr> numbers;
  for (int i = 0; i < 20; ++i) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.size = 18;
    format.color = 0xFF3030;
    field->setDefaultTextFormat(format);
    field->setText("-" + std::to_string(1000 + i * 37));
    field->setWidth(70);
    field->setHeight(26);
    if (state.range(0) != 0) field->setColorTransform(look);
    field->setX((i * 97) % 720);
    field->setY((i * 53) % 440);
    stage->addChild(field);
    numbers.push_back(field);
  }
  renderer.render(*stage);
  const std::uint64_t drawnBefore = renderer.redrawCount();
  bench::timeFrames(
      state,
      [&numbers](int index) {
        // All the fields share one height from the first step on and keep their own columns. They
        // move three pixels a step, from 3 at index 0 to 438 at index 145, then wrap to 1.
        for (const auto& field : numbers) field->setY(static_cast<double>(((index + 1) * 3) % 440));
      },
      [&] { benchmark::DoNotOptimize(renderer.render(*stage)); });
  bench::reportRedraws(state, renderer, drawnBefore);
}
BENCHMARK(BM_RenderFadingText)
    ->ArgName("solid_faded_tinted")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
