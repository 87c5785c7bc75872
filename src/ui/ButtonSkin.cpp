/*
 * Declares the picture names and nine-slice points that buttons ask for by string at run time. The
 * strings have to match those in the button's style table exactly, so a rename must be made in
 * both places.
 */
#include "ui/ButtonSkin.h"

namespace ui {

ButtonSkin::ButtonSkin(SkinPtr fallback) : TAVOSkin(std::move(fallback)) {
  for (const char* image : {"NormalButtonBg", "NormalButtonBgLight", "NormalButtonBgDown",
                            "TableButtonBg", "TableButtonBgLight", "TableButtonBgDown",
                            "RedButtonBg", "RedButtonBgLight", "RedButtonBgDown", "GrayButtonBg",
                            "GrayButtonBgLight", "GrayButtonBgDown", "UnableButtonBg"}) {
    declareImage(image);
  }
  // In each pair P1 lies above and to the left of P2.
  declare("NormalButtonP1", platform::Point{25, 12});
  declare("NormalButtonP2", platform::Point{85, 28});
  declare("SpecialButtonP1", platform::Point{16, 8});
  declare("SpecialButtonP2", platform::Point{50, 14});
  declare("SpecialButtonP1_Red", platform::Point{24, 12});
  declare("SpecialButtonP2_Red", platform::Point{82, 29});
  declare("SpecialButtonP1_Red_Light", platform::Point{25, 17});
  declare("SpecialButtonP2_Red_Light", platform::Point{86, 33});
}

const SkinClass& ButtonSkin::skinClass() {
  // Built once, on the first call; the lambda makes a skin instance around a given fallback.
  static const SkinClass cls("ButtonSkin", &TAVOSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<ButtonSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
