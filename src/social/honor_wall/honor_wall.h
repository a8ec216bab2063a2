#pragma once

#include "social/honor_wall/honor_records.h"
#include "social/player/social_data_store.h"

namespace sudsway::social {

/// The honor wall's requests, as routines to start on the core.
class HonorWallOps : public GenericResponseOps {
public:
    Sequence GetHonors(ReplyCallback<HonorWallResponse> onResponse, RefusalCallback onFailedResponse,
                       ErrorCallback onError) const;
    Sequence GrantHonor(int honorId, ReplyCallback<HonorWallGrantResponse> onResponse, RefusalCallback onFailedResponse,
                        ErrorCallback onError) const;
};

/// The honor wall with a refusal, which goes to `onFailed`, told apart from other errors.
class HonorWallInternal : public SocialDataStore {
public:
    static const HonorWallInternal& GetInstance();

    void GetHonors(Callback<const HonorWallResponse&> onSuccess, ErrorCallback onFailed, ErrorCallback onError) const;
    void GrantHonor(int honorId, Callback<> onSuccess, ErrorCallback onFailed, ErrorCallback onError) const;

private:
    HonorWallOps honorWallOps_;
};

/// Lists the honors that players have unlocked, and grants one to the local player.
class HonorWall {
public:
    static const HonorWall& Instance();

    void GetHonors(Callback<const HonorWallResponse&> onSuccess, const ErrorCallback& onError) const;
    void GrantHonor(int honorId, Callback<> onSuccess, const ErrorCallback& onError) const;

private:
    const HonorWallInternal& honorWallInternal_ = HonorWallInternal::GetInstance();
};

}  // namespace sudsway::social
