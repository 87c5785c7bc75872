#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace items {

// The bag window.
class PackageView : public core::PlaceholderView {};

}  // namespace items
