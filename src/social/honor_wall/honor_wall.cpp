/*
 * Sends the honor wall's two requests and sorts their outcomes into callbacks. HonorWall passes a
 * call on to HonorWallInternal, which wraps the callbacks, has HonorWallOps build the routine and
 * starts it on the core. A reply goes through HandleResponse to the success or error callback, and
 * a refusal goes through MessageTo to `onFailed`.
 */
#include "social/honor_wall/honor_wall.h"

namespace sudsway::social {

Sequence HonorWallOps::GetHonors(ReplyCallback<HonorWallResponse> onResponse, RefusalCallback onFailedResponse,
                                 ErrorCallback onError) const {
    return Post<HonorWallResponse>(Urls().HonorWallEp, SocialBaseData(), kNoTimeout, std::move(onResponse),
                                   std::move(onFailedResponse), std::move(onError));
}

Sequence HonorWallOps::GrantHonor(int honorId, ReplyCallback<HonorWallGrantResponse> onResponse,
                                  RefusalCallback onFailedResponse, ErrorCallback onError) const {
    HonorWallGrantRequest request;
    request.id = honorId;
    return Post<HonorWallGrantResponse>(Urls().HonorWallGrantEp, request, kNoTimeout, std::move(onResponse),
                                        std::move(onFailedResponse), std::move(onError));
}

const HonorWallInternal& HonorWallInternal::GetInstance() {
    static const HonorWallInternal instance;
    return instance;
}

void HonorWallInternal::GetHonors(Callback<const HonorWallResponse&> onSuccess, ErrorCallback onFailed,
                                  ErrorCallback onError) const {
    // A reply without data becomes an empty list, so the success callback need not deal with a
    // missing one.
    const auto onHonors = [onSuccess](const std::optional<HonorWallResponse>& honors) {
        Notify(onSuccess, honors.value_or(HonorWallResponse()));
    };
    // Captures by copy, because the routine can call this after GetHonors has returned and its
    // parameters are gone.
    const auto onResponse = [=](const GenericResponse<HonorWallResponse>& reply) {
        HandleResponse(reply, onHonors, onError);
    };
    StartOnCore(honorWallOps_.GetHonors(onResponse, MessageTo(std::move(onFailed)), onError));
}

void HonorWallInternal::GrantHonor(int honorId, Callback<> onSuccess, ErrorCallback onFailed,
                                   ErrorCallback onError) const {
    // The granted reply has no fields to pass on, so success is told without an argument.
    const auto onGranted = [onSuccess](const std::optional<HonorWallGrantResponse>&) { Notify(onSuccess); };
    const auto onResponse = [=](const GenericResponse<HonorWallGrantResponse>& reply) {
        HandleResponse(reply, onGranted, onError);
    };
    StartOnCore(honorWallOps_.GrantHonor(honorId, onResponse, MessageTo(std::move(onFailed)), onError));
}

const HonorWall& HonorWall::Instance() {
    static const HonorWall instance;
    return instance;
}

void HonorWall::GetHonors(Callback<const HonorWallResponse&> onSuccess, const ErrorCallback& onError) const {
    // One callback serves as both `onFailed` and `onError`, so callers at this level cannot tell a
    // refusal from another error. Use HonorWallInternal where that matters.
    honorWallInternal_.GetHonors(std::move(onSuccess), onError, onError);
}

void HonorWall::GrantHonor(int honorId, Callback<> onSuccess, const ErrorCallback& onError) const {
    honorWallInternal_.GrantHonor(honorId, std::move(onSuccess), onError, onError);
}

}  // namespace sudsway::social
