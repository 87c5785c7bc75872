/*
 * Passes one progress report to whichever callback form is stored, dropping the arguments it does
 * not take.
 */
#include "launcher/ListProgress.h"

namespace launcher {

void ListProgress::operator()(int count, int index, int percent, const std::string& speed) const {
  if (m_four)
    m_four(count, index, percent, speed);
  else if (m_three)
    m_three(index, percent, speed);
  else if (m_two)
    m_two(index, percent);
}

}  // namespace launcher
