#pragma once

#include "core/mvc/PlaceholderView.h"

namespace progress {

// The research window.
class QiShuView : public core::PlaceholderView {};

}  // namespace progress
