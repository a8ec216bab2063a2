#include "robustness/runs.h"

namespace sudsway::robustness {

void RunKills(const RunOptions&) {}
void RunUnsavable(const RunOptions&) {}

}  // namespace sudsway::robustness
