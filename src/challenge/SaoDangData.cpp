#include "challenge/SaoDangData.h"

#include "core/mvc/connection/Data.h"

namespace core {

std::shared_ptr<challenge::SaoDangData> Data::saoDang() {
  return createObject<challenge::SaoDangData>();
}

}  // namespace core
