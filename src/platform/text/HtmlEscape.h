#pragma once

#include <string>
#include <string_view>

namespace platform {

// Makes outside text safe to put into HTML text or an attribute value: &, <, >, " and '
// become entities.
std::string escapeHtml(std::string_view text);

}  // namespace platform
