#pragma once

#include <string>

namespace platform {

// Implemented by game classes placed as controls in movie symbols: after the factory has
// built the control, the loader hands it the designer's name=value pairs one by one, in the
// manifest's order, and the control applies each through its public setters.
class DesignerParameters {
 public:
  virtual void setDesignerParameter(const std::string& name, const std::string& value) = 0;

 protected:
  ~DesignerParameters() = default;
};

}  // namespace platform
