/*
 * Draws a whole window of controls and checks it in two ways: by reading single pixels of the
 * rendered surface, and by tapping the places where the controls appear. Both go through the same
 * helpers, which turn a point inside a control into a stage point, so the checks follow the layout
 * made in SetUp. Pixels are only as fresh as the last render call; a test that changes a control
 * has to render again before it reads a colour.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include <cairo.h>
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/DialogBox.h"
#include "ui/HSlider.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/Slice3Img.h"
#include "ui/Slice9Img.h"
#include "ui/Symbol.h"

namespace {

using ui::CustomComponent;

struct Rgb {
  int r, g, b;
};

// Within 2 of each channel, for the rounding of the scaled and composited pictures.
bool near(const Rgb& a, const Rgb& b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// GoogleTest prints the arguments of a failed EXPECT_PRED2 through this, so a mismatch shows both
// colours as numbers.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The kit's stand-in pictures: sliced ones are 1.6 × their hue in the centre, framed ones
// 1.4 × inside the frame.
constexpr Rgb kNormalButtonCentre{64, 192, 255};
constexpr Rgb kRedButtonCentre{255, 64, 64};
constexpr Rgb kBlueBodyCentre{48, 144, 255};
constexpr Rgb kGrooveCentre{80, 80, 96};
constexpr Rgb kKnobInside{255, 255, 56};
constexpr Rgb kUntickedInside{112, 196, 238};
constexpr Rgb kTickedInside{56, 255, 255};
// 1.6 × the hue (30, 90, 90) gives (48, 144, 144).
constexpr Rgb kDialogCentre{48, 144, 144};
constexpr Rgb kThumb{0xD8, 0xB0, 0x60};
// Must match the 0xC04040 that SetUp paints on the even rows of the list.
constexpr Rgb kStripe{0xC0, 0x40, 0x40};

// A settings-like window on the 800×480 stage: a titled dialog box with a check box, a
// progress bar, a slider, a scrolled list and two buttons, all from the kit's skins.
class ScreenshotTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    // A failed ASSERT in the base set-up only returns from that function; without this check the
    // code below would go on with a stage that may not exist.
    if (HasFatalFailure()) return;
    window = std::make_shared<platform::Sprite>();
    window->setX(200);
    window->setY(60);
    stage->addChild(window);

    dialog = CustomComponent::create<ui::DialogBox>();
    dialog->setSize(400, 360);
    dialog->setText("控件");
    window->addChild(dialog);

    check = place(CustomComponent::create<ui::CheckBox>(), 40, 100, 140, 30);
    check->setText("音效");
    progress = place(CustomComponent::create<ui::ProgressBar>(), 40, 150, 220, 20);
    progress->setPos(60);
    slider = place(CustomComponent::create<ui::HSlider>(), 40, 190, 236, 36);
    slider->setValue(30);

    list = std::make_shared<platform::Sprite>();
    // Five rows of 40 px make 200 px of content, more than the 150 px shown, so there is something
    // to scroll. Rows 0, 2 and 4 are red, the others pale.
    for (int i = 0; i < 5; ++i) {
      list->graphics().beginFill(i % 2 ? 0xE0D0A0 : 0xC04040, 1);
      list->graphics().drawRect(0, i * 40, 60, 40);
      list->graphics().endFill();
    }
    list->setX(290);
    list->setY(100);
    window->addChild(list);
    scroll = ui::ScrollBar::create();
    scroll->setShowWidth(60);
    scroll->setShowHeight(150);
    scroll->setTarget(list);

    ok = place(CustomComponent::create<ui::Button>(), 60, 290, 100, 45);
    ok->setText("确定");
    cancel = place(CustomComponent::create<ui::Button>(), 240, 290, 100, 45);
    cancel->setText("取消");
    cancel->setStyle("red");

    renderer.setBackground(0xFF202830);
  }

  // Positions are relative to the window, not the stage. The control comes back with its own type,
  // so the result can be stored straight in the typed member.
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> control, double x, double y, double w, double h) {
    control->setX(x);
    control->setY(y);
    control->setSize(w, h);
    window->addChild(control);
    return control;
  }

  // rgbAt reads the surface as last drawn, so this has to run after each change whose colours are
  // to be checked.
  void render() {
    renderer.invalidate();
    renderer.render(*stage);
  }
  // Takes a stage point as a surface pixel, dropping any fraction. The stride counts bytes, so the
  // row offset is added to the byte pointer before the cast to 32-bit pixels. There is no range
  // check: the point has to lie on the rendered surface.
  Rgb rgbAt(platform::Point p) const {
    cairo_surface_t* s = renderer.surface();
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                             y * cairo_image_surface_get_stride(s));
    // The top byte is alpha and is left out of the result: 0xFFC04040 reads as (192, 64, 64).
    const std::uint32_t v = row[x];
    return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
  }
  // The stage point of a point of `object`.
  static platform::Point at(const platform::DisplayObjectPtr& object, double x, double y) {
    return object->localToGlobal({x, y});
  }
  // Half the size is counted from the object's origin, so this is the centre only for objects
  // whose drawing starts at (0, 0).
  static platform::Point centreOf(const platform::DisplayObjectPtr& object) {
    return at(object, object->width() / 2, object->height() / 2);
  }
  // Press and release fall on the same point, with no move between them, so the target sees a tap
  // and not a drag.
  void tap(platform::Point p) {
    stage->input().pointerDown(p.x, p.y);
    stage->input().pointerUp(p.x, p.y);
  }

  platform::Renderer renderer;
  platform::SpritePtr window;
  ui::DialogBoxPtr dialog;
  std::shared_ptr<ui::CheckBox> check;
  std::shared_ptr<ui::ProgressBar> progress;
  std::shared_ptr<ui::HSlider> slider;
  platform::SpritePtr list;
  std::shared_ptr<ui::ScrollBar> scroll;
  ui::ButtonPtr ok;
  ui::ButtonPtr cancel;
};

TEST_F(ScreenshotTest, ControlsAreDrawnFromTheKitSkins) {
  render();
  // The points are worked out from the live controls. For the groove, x = 190 lies well past the
  // fill, which ends near 220 × 0.6 = 132.
  struct Probe {
    const char* what;
    platform::Point point;
    Rgb colour;
  } probes[] = {
      {"dialog body centre", at(dialog, 200, 240), kDialogCentre},
      {"normal button face", at(ok, 30, 16), kNormalButtonCentre},
      {"red button face", at(cancel, 30, 16), kRedButtonCentre},
      {"unticked box", centreOf(check->icon()), kUntickedInside},
      {"progress filled part", at(progress->body(), 60, progress->body()->height() / 2),
       kBlueBodyCentre},
      {"progress groove past the fill", at(progress, 190, progress->track()->height() / 2),
       kGrooveCentre},
      {"slider knob", centreOf(slider->knob()), kKnobInside},
      {"scroll thumb", centreOf(scroll->getChildByName("_ScrollIcon")), kThumb},
      {"first list row", at(list, 30, 20), kStripe},
  };
  for (const auto& p : probes) {
    EXPECT_PRED2(near, rgbAt(p.point), p.colour)
        << p.what << " at " << p.point.x << "," << p.point.y;
  }

  EXPECT_NEAR(progress->body()->width(), 220 * 0.6, 1);
  // The list is masked to the 150 px it shows: its fourth row is hidden.
  EXPECT_FALSE(near(rgbAt(at(list, 30, 170)), kStripe));

  // Counts pixels in a range of gold tones instead of comparing single ones, because the glyph
  // shapes depend on the font. The dialog's centre colour cannot count, as its red of 48 is far
  // below 200.
  int titleInk = 0;
  const platform::Point title = at(dialog->title, 0, 0);
  for (int y = 0; y < dialog->title->height(); ++y)
    for (int x = 0; x < dialog->title->width(); ++x) {
      const Rgb c = rgbAt({title.x + x, title.y + y});
      if (c.r > 200 && c.g > 180 && c.b > 120 && c.b < 200) ++titleInk;
    }
  EXPECT_GT(titleInk, 30) << "the title is drawn in its gold";

  // VORN_UI_SCREENSHOT_PNG=<repo>/docs/ui-controls.png refreshes the picture kept in docs/.
  if (const char* out = std::getenv("VORN_UI_SCREENSHOT_PNG")) {
    // Runs only when the variable is set, and saves the picture rendered at the start of this
    // test.
    EXPECT_EQ(platform::writePng(renderer.surface(), out), "");
  }
}

TEST_F(ScreenshotTest, TapsOnTheScreenshotReachEachControl) {
  int okTaps = 0, cancelTaps = 0, progressTaps = 0, closes = 0, changes = 0;
  // Filled in by the click listener, so it tells whether the box had already switched when the
  // listener ran, not merely after the tap.
  bool tickedOnTap = false;
  ok->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++okTaps; });
  cancel->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++cancelTaps; });
  check->addEventListener(platform::MouseEvent::CLICK,
                          [&](platform::Event&) { tickedOnTap = check->checked(); });
  progress->addEventListener(platform::MouseEvent::CLICK,
                             [&](platform::Event&) { ++progressTaps; });
  slider->addEventListener("change", [&](platform::Event&) { ++changes; });
  // The listener sits on the window, the dialog's parent, so a close sent from inside the dialog
  // is counted only if it bubbles up.
  window->addEventListener(platform::Event::CLOSE, [&](platform::Event&) { ++closes; });

  tap(centreOf(ok));
  EXPECT_EQ(okTaps, 1);
  // Checking the other button's count as well shows that a tap reaches its target and no
  // neighbour.
  EXPECT_EQ(cancelTaps, 0);
  tap(centreOf(cancel));
  EXPECT_EQ(cancelTaps, 1);
  EXPECT_EQ(okTaps, 1);

  tap(centreOf(check->icon()));
  EXPECT_TRUE(tickedOnTap);
  // The tick has to be drawn again before its new colour can be read.
  render();
  EXPECT_PRED2(near, rgbAt(centreOf(check->icon())), kTickedInside);

  tap(centreOf(progress));
  EXPECT_EQ(progressTaps, 1);

  // The slider stands at 30, so this point, beyond 80 % of the travel, is to the right of the
  // knob, and the tap has to raise the value. The y of 18 is half the slider's height of 36.
  const platform::Point onTrack = at(slider, slider->travel() * 0.8 + 18, 18);
  tap(onTrack);
  EXPECT_EQ(changes, 1);
  EXPECT_GT(*slider->value(), 30);
  render();
  // The probe point comes from the knob's new place, so the colour matches only if the picture
  // moved along with the value.
  EXPECT_PRED2(near, rgbAt(centreOf(slider->knob())), kKnobInside)
      << "the knob moved under the tap";

  // The arrows push the list the way they point.
  const double listY = list->y();
  tap(centreOf(scroll->getChildByName("_UpBtn")));
  EXPECT_LT(list->y(), listY);
  tap(centreOf(scroll->getChildByName("_DownBtn")));
  // The exact comparison requires both arrows to move the list by the same step.
  EXPECT_EQ(list->y(), listY);

  tap(centreOf(dialog->closeSymbol()));
  EXPECT_EQ(closes, 1) << "the close symbol's bubbling close";
}

}  // namespace
