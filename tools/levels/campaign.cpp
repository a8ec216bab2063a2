/*
 * Appends the chapters in turn, so their order here is the order of play.
 */
#include "levels/campaign.h"

namespace sudsway::plans {

Plans Campaign() {
    Plans all;
    for (const Plans& chapter : {FirstSteps(), Variations(), Mastery()})
        all.insert(all.end(), chapter.begin(), chapter.end());
    return all;
}

}  // namespace sudsway::plans
