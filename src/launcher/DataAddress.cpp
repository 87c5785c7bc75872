// The data root connects to the game server that the addresses name.
#include "core/mvc/connection/Data.h"
#include "launcher/URI.h"

namespace core {

void Data::init(View* view, Controller* ctrl) {
  DataBase::init(view, ctrl);
  registerTables();
  setDomainName(launcher::URI::domainName());
  connect(launcher::URI::ip(), launcher::URI::port());
}

}  // namespace core
