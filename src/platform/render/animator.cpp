/*
 * Plays keyed clips on nodes, one clip at a time. In the animation phase AnimationSystem has each
 * enabled animator Advance, which moves the clock, poses the nodes and goes on to the following
 * clip at the end. Triggers, switches and Play all pass through Begin, which resets the clock and
 * records where the new clip's nodes stand, as the start of the blend. ApplyPose then eases from
 * that record to the keys.
 */
#include "platform/render/animator.h"

#include "platform/log.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sudsway::platform {

class AnimationSystem final : public System {
public:
    std::vector<Animator*> animators;

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        // Enabling or disabling an animator changes this list, so nothing reached from Advance may
        // do that.
        for (Animator* animator : animators) animator->Advance(Time::Delta());
    }
};

void Animator::SetTrigger(std::string_view name) {
    Begin(name, blendSeconds);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const auto choice = std::ranges::find(switches, parameter, &Switch::parameter);
    if (choice == switches.end()) {
        Log::Warning("The animator of {} has no parameter \"{}\"", node().name, parameter);
        return;
    }
    // Saying the same again neither restarts the clip nor cuts short one that was triggered since.
    const auto [entry, isNew] = parameters_.try_emplace(choice->parameter, value);
    // Stores the new value and compares it with the old one in one go. The first call for a
    // parameter always passes, as there is no earlier value to compare with.
    if (!isNew && std::exchange(entry->second, value) == value) return;
    const std::string& clip = value ? choice->whenTrue : choice->whenFalse;
    if (clip != currentClip()) Begin(clip, blendSeconds);
}

void Animator::Play(std::string_view name) {
    // Posed at once, so that the cut shows without waiting for the next Advance.
    if (Begin(name, 0)) ApplyPose();
}

void Animator::Play(std::string_view name, bool loop) {
    Play(name);
    // Has to follow Play, because Begin clears the override. The comparison keeps an unknown name
    // from changing the clip that is still running.
    if (name == currentClip()) loop_ = loop;
}

std::string_view Animator::currentClip() const {
    return current_ < clips.size() ? clips[current_].name : std::string_view{};
}

float Animator::DurationOf(std::string_view name) const {
    const AnimationClip* clip = Find(name);
    return clip ? clip->duration : 0;
}

void Animator::OnEnable() {
    System::Get<AnimationSystem>().animators.push_back(this);
}

void Animator::OnDisable() {
    std::erase(System::Get<AnimationSystem>().animators, this);
}

const AnimationClip* Animator::Find(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

bool Animator::Begin(std::string_view name, float blend) {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        Log::Warning("The animator of {} has no clip \"{}\"", node().name, name);
        return false;
    }
    current_ = clip - clips.data();
    time_ = 0;
    loop_.reset();
    finished_ = false;
    blendLeft_ = blend;
    blendFrom_.clear();
    // Targets that are gone get an entry too, since ApplyPose finds the start of a track by its
    // index.
    for (const AnimationClip::Track& track : clip->tracks) {
        const Node* target = track.target.get();
        blendFrom_.push_back(target ? Pose{target->localPosition(), target->localRotation(), target->localScale()}
                                    : Pose{});
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (finished_ || current_ >= clips.size()) return;
    const AnimationClip& clip = clips[current_];
    // A clip without length can't repeat, so it counts as ended at once.
    const bool loops = loop_.value_or(clip.loop) && clip.duration > 0;
    // At 1.9 of 2 seconds, a step of 0.3 wraps round to 0.2 in a loop and otherwise stops at 2.
    // `speed` affects the clip only; the blend runs in plain seconds.
    time_ = loops ? Repeat(time_ + seconds * speed, clip.duration) : Clamp(time_ + seconds * speed, 0, clip.duration);
    blendLeft_ = std::max(blendLeft_ - seconds, 0.f);
    ApplyPose();

    if (loops || time_ < clip.duration) return;
    if (!clip.next.empty() && Begin(clip.next, blendSeconds)) return;
    // A clip shorter than its blend goes on being posed until the blend is over, or the nodes
    // would stop short of the last pose.
    finished_ = blendLeft_ == 0;
}

void Animator::ApplyPose() {
    const std::vector<AnimationClip::Track>& tracks = clips[current_].tracks;
    const bool blending = blendLeft_ > 0 && blendFrom_.size() == tracks.size();
    // Runs from 0 to 1 as the time left runs out: 0.03 left of 0.12 is 0.75, eased to about 0.84.
    const float share = glm::smoothstep(0.f, 1.f, InverseLerp(blendSeconds, 0, blendLeft_));

    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationClip::Track& track = tracks[i];
        Node* target = track.target.get();
        if (!target) continue;
        if (!track.position.keys.empty()) {
            const Vec3 position = track.position.Evaluate(time_);
            target->SetLocalPosition(blending ? Lerp(blendFrom_[i].position, position, share) : position);
        }
        if (!track.scale.keys.empty()) {
            const Vec3 scale = track.scale.Evaluate(time_);
            target->SetLocalScale(blending ? Lerp(blendFrom_[i].scale, scale, share) : scale);
        }
        if (track.euler.keys.empty()) continue;
        const Vec3 euler = track.euler.Evaluate(time_);
        if (blending) {
            // Blending goes through quaternions to turn the short way, which mixing Euler angles
            // doesn't ensure.
            target->SetLocalRotation(glm::slerp(blendFrom_[i].rotation, Euler(euler), share));
        } else {
            target->SetLocalEuler(euler);
        }
    }
}

}  // namespace sudsway::platform
