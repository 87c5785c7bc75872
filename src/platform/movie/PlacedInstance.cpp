#include "platform/movie/PlacedInstance.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

void PlacedInstance::adoptInto(DisplayObjectContainer& target) const {
  for (const DisplayObjectPtr& child : children) target.addChild(child);
  if (width)
    target.setWidth(*width);
  else
    target.setScaleX(scaleX);
  if (height)
    target.setHeight(*height);
  else
    target.setScaleY(scaleY);
}

}  // namespace platform
