#include "social/social_settings.h"

#include "platform/scene/app.h"

namespace sudsway::social {

const SocialSettings& SocialSettings::Current() {
    static const SocialSettings none;
    const SocialSettings* provided = FindService<SocialSettings>();
    return provided ? *provided : none;
}

}  // namespace sudsway::social
