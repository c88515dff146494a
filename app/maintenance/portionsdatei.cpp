#include "app/maintenance/portionsdatei.h"

namespace Portionsdatei {

bool lies(const QString&, std::vector<std::int32_t>&) { return false; }

} // namespace Portionsdatei
