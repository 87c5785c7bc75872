#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace progress {

// The research window.
class QiShuView : public core::PlaceholderView {};

}  // namespace progress
