#include "robustness/runs.h"

namespace sudsway::robustness {

void RunUnsavable(const RunOptions&) {}

}  // namespace sudsway::robustness
