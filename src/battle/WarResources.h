#pragma once

#include <array>
#include <string>

#include "launcher/declarations.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace battle {

// The classes of the battle asset library ("war_resources"), held for the battle code. The
// battle window binds the slots of `list` at its start and empties them at its clear; `Lib`
// belongs to the launcher. Values last for the run.
class WarResources {
 public:
  WarResources() = delete;

  static constexpr std::size_t SLOT_COUNT = 20;
  // The slots binding fills, in binding order.
  static const std::array<const char*, SLOT_COUNT>& list();

  // The loaded library; code that makes a symbol by name asks it.
  static launcher::FilePtr& Lib();

  // --- Slots of `list`: the library's class of that name, or null while unbound
  static platform::ClassDefinitionPtr& RoleTip();
  static platform::ClassDefinitionPtr& Critical();
  static platform::ClassDefinitionPtr& Block();
  static platform::ClassDefinitionPtr& BackAttackRight();
  static platform::ClassDefinitionPtr& BackAttackLeft();
  static platform::ClassDefinitionPtr& Dodge();
  static platform::ClassDefinitionPtr& DoubleAttack();
  static platform::ClassDefinitionPtr& TreeAttack();
  static platform::ClassDefinitionPtr& RoleJob();
  static platform::ClassDefinitionPtr& RedDigit();
  static platform::ClassDefinitionPtr& GreenDigit();
  static platform::ClassDefinitionPtr& LoseReport();
  static platform::ClassDefinitionPtr& ViewResult();
  static platform::ClassDefinitionPtr& Stations();
  static platform::ClassDefinitionPtr& DefenseBmd();
  static platform::ClassDefinitionPtr& EdgeUp();
  static platform::ClassDefinitionPtr& EdgeDown();
  static platform::ClassDefinitionPtr& Shadow();
  static platform::ClassDefinitionPtr& Buff();
  static platform::ClassDefinitionPtr& BigRedDigit();
  // The slot of a name of `list`; null for any other name.
  static platform::ClassDefinitionPtr* slot(const std::string& name);

  // --- Slots that binding never fills
  static platform::ClassDefinitionPtr& FaShiMomentum();
  static platform::ClassDefinitionPtr& BigHPDown();
  static platform::ClassDefinitionPtr& MonsterAttackedBmd();
  static platform::ClassDefinitionPtr& PlayerAttackedBmd();
  static platform::ClassDefinitionPtr& MomentumBmd();

  // --- Binding and emptying
  // Fills each slot of `list`, in order, from `Lib`; with no library set the slots stay as
  // they are. A name the library lacks stops binding there and its lookup's message is
  // returned; an empty text means every slot was bound.
  static std::string bind();
  // Every slot of `list` becomes null; `Lib` stays.
  static void empty();

  // --- Making objects of a slot's class
  // A new instance of a sprite, clip or button class; null for an empty slot.
  static platform::DisplayObjectPtr instance(const platform::ClassDefinitionPtr& definition);
  // The picture of a bitmap class; null for an empty slot.
  static platform::BitmapDataPtr bitmapData(const platform::ClassDefinitionPtr& definition);
};

}  // namespace battle
