#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A class asked of a domain that neither it nor its parents define.
class ClassNotFoundError : public std::runtime_error {
 public:
  ClassNotFoundError(const std::string& className, const std::string& domainName)
      : std::runtime_error("Class " + className + " not found in " + domainName) {}
};

}  // namespace platform
