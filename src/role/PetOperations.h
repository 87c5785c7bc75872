#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {
class Controller;
class Data;
class View;
}  // namespace core

namespace role {

// The own pets' operations that the character panel and the pet window share, step for step:
// the checks, the yes/no boxes and the requests. Each finds the pet in the own store first
// where it needs it and does nothing when it is not there. Made for one call: the boxes'
// answers hold only the view and data roots, which live for the run.
class PetOperations {
 public:
  PetOperations(core::View& view, core::Controller& ctrl, core::Data& data)
      : m_view(view), m_ctrl(ctrl), m_data(data) {}

  // The player's unspent growth points.
  std::int64_t growPool() const;
  // Two boxes, then the release of the carried or the stored pet.
  void removePet(const std::string& guid) const;
  // One growth point after a box; `done` runs after the request.
  void distribute(const std::string& guid, const std::function<void()>& done) const;
  void batchDistribute(const std::string& guid, int points) const;
  // The wash after the dialog's own question.
  void clean(const std::string& guid, int option, const std::string& question) const;
  // Buys every closed carried-pet slot up to `slot` (counted from 0), the ingots checked
  // before the box.
  void openGrid(int slot) const;
  // The chat link parts of an own pet, empty when the pet is not there.
  std::vector<std::string> petLink(const std::string& guid) const;

 private:
  static void requestFreePlayerPet(core::Data& data, const std::string& guid);

  core::View& m_view;
  core::Controller& m_ctrl;
  core::Data& m_data;
};

}  // namespace role
