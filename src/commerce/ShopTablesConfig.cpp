#include "commerce/ShopTablesConfig.h"

#include "launcher/Config.h"

namespace commerce {

void ShopTablesConfig::init() { ShopTables_XML = launcher::Config::section("ShopTables"); }

}  // namespace commerce
