/*
 * Fills a request's header from the core's current session, and takes the time of its making as
 * the request id.
 */
#include "social/transport/social_base_data.h"

#include "sdk/utils.h"
#include "sdk/vellum_core.h"
#include "social/transport/sdk_core.h"

namespace sudsway::social {

SocialBaseData::SocialBaseData() : requestId(sdk::Utils::Timestamp()) {
    FillBaseData(RequireCore().GetCurrentSession().start_time);
}

void SocialBaseData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("request_id", requestId);
}

}  // namespace sudsway::social
