/*
 * Checks how ApplicationDomain finds a class by name through its chain of parents, and how
 * PlacedInstance passes children and size to a control. Domains are built from the outermost
 * inwards, and definitions that share a class name are told apart by the name their factory puts
 * on the sprite.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ClassNotFoundError.h"
#include "platform/movie/PlacedInstance.h"

namespace platform {
namespace {

// The lambda keeps its own copy of tag, because the factory runs long after this call has
// returned.
ClassDefinition::Factory makes(std::string tag) {
  return [tag](const PlacedInstance&) {
    auto s = std::make_shared<Sprite>();
    s->setName(tag);
    return s;
  };
}

TEST(ApplicationDomainTest, ParentIsAskedFirstAndChildrenFallBackToIt) {
  auto game = ApplicationDomain::create("game");
  auto movie = ApplicationDomain::create("login", game);
  auto inner = ApplicationDomain::create("inner", movie);
  game->registerClass("Button", makes("game Button"));
  movie->registerClass("Button", makes("movie Button"));
  movie->registerClass("MC", makes("movie MC"));

  // Both game and movie define Button. The outermost definition wins, even when movie itself is
  // asked.
  EXPECT_EQ(inner->createInstance("Button")->name(), "game Button");
  EXPECT_EQ(movie->getDefinition("Button"), game->getDefinition("Button"));
  EXPECT_EQ(inner->createInstance("MC")->name(), "movie MC");
  EXPECT_TRUE(inner->hasDefinition("MC"));
  EXPECT_FALSE(game->hasDefinition("MC"));

  // MC goes with movie, the only domain that had it, while inner still reaches Button in game.
  movie->clear();
  EXPECT_FALSE(inner->hasDefinition("MC"));
  EXPECT_TRUE(inner->hasDefinition("Button"));
}

TEST(ApplicationDomainTest, AMissingClassNamesTheClassAndTheDomain) {
  auto game = ApplicationDomain::create("game");
  auto movie = ApplicationDomain::create("login", game);
  EXPECT_EQ(movie->findDefinition("Nope"), nullptr);
  try {
    movie->getDefinition("Nope");
    FAIL() << "no error";
  } catch (const ClassNotFoundError& e) {
    // The message names the domain that was asked, not the parent that was searched as well.
    EXPECT_STREQ(e.what(), "Class Nope not found in login");
  }
  EXPECT_THROW(movie->createInstance("Nope"), ClassNotFoundError);
}

TEST(ApplicationDomainTest, PlacedInstanceGivesItsChildrenAndScalesToThePlacedSize) {
  auto child = std::make_shared<Shape>();
  child->graphics().beginFill(0);
  child->graphics().drawRect(0, 0, 50, 20);
  PlacedInstance placed;
  placed.placed = true;
  placed.children = {child};
  placed.width = 100;
  placed.scaleY = 3;
  auto control = std::make_shared<Sprite>();
  placed.adoptInto(*control);
  EXPECT_EQ(control->getChildAt(0), child);
  // A placed width of 100 over a child 50 wide gives scaleX 2. No height is set, so scaleY stays
  // at the given 3.
  EXPECT_DOUBLE_EQ(control->scaleX(), 2);
  EXPECT_DOUBLE_EQ(control->scaleY(), 3);
  EXPECT_DOUBLE_EQ(control->width(), 100);
}

}  // namespace
}  // namespace platform
