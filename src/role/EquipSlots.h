#pragma once

#include <memory>
#include <string>

namespace items {
class BoxGrid;
class IBox;
}
namespace shell {
class ITip;
}

namespace role {

// What the own and the inspected character panels share of their equipment slots and figures.
struct EquipSlots {
  // The slot controller of equipment slot `slot` over its widget: the slot name as the empty
  // tip, and a click on a held item opens its tip until the next click.
  static std::unique_ptr<items::BoxGrid> make(int slot, std::shared_ptr<items::IBox> box,
                                              shell::ITip& tip);
  // The address of a role's or a pet's figure movie.
  static std::string rolePicture(const std::string& sign);
};

}  // namespace role
