/*
 * Passes loading news on to optional callbacks, skipping those left empty.
 */
#include "core/mvc/window/LoadResponder.h"

namespace core {

void LoadResponder::Progress::operator()(const std::string& name, int percent, int index, int count,
                                         const std::string& speed) const {
  // Progress's constructors fill at most one of the four, so the order of the tests does not
  // matter. With m_two set, index, count and speed are dropped.
  if (m_two)
    m_two(name, percent);
  else if (m_three)
    m_three(name, percent, index);
  else if (m_four)
    m_four(name, percent, index, speed);
  else if (m_five)
    m_five(name, percent, index, count, speed);
}

void LoadResponder::lCallback() const {
  if (callback) callback();
}

void LoadResponder::lProgress(const std::string& name, int percent, int index, int count,
                              const std::string& speed) const {
  progress(name, percent, index, count, speed);
}

void LoadResponder::lError(const std::string& name) const {
  if (error) error(name);
}

}  // namespace core
