#pragma once

#include "platform/render/gl/draw_queue.h"

namespace sudsway::platform::gl {

/// The part of the picture, from (0, 0) to (1, 1), where the sky is more than the horizon's colour, for a line of
/// sight that rises by `elevation` dotted with (x, y, 1) there.
Rect SkyArea(Vec3 elevation);

/// Draws the surfaces of a queue into the bound target, in as few calls as their order allows.
class WorldPainter {
public:
    WorldPainter(Device& device, const DrawQueue& queue) : device_(device), queue_(queue) {}

    /// Call once the queue is full.
    void Prepare();

    void DrawShadowCasters();
    /// Where the target was cleared to the horizon's colour, `overHorizon` leaves out what the fog hides in it.
    void DrawOpaque(LayerMask layers, bool overHorizon = false);
    /// Fills what is still empty above the horizon, within `pixels` of a target of `size`. Below it, the sky has the
    /// horizon's colour, which the target is cleared to.
    void DrawSky(const Rect& pixels, glm::ivec2 size);
    /// What is opaque but fades near the camera, over all that is opaque, and like it in as few calls as its looks
    /// allow. It hides what lies behind it as it would whole, the rest of its thing too.
    void DrawFading(LayerMask layers, bool overHorizon = false);
    void DrawBlended(LayerMask layers, bool overHorizon = false);

private:
    /// A surface as one pass draws it.
    struct Entry {
        const Surface* surface;
        Look look;
    };

    /// One call.
    struct Batch {
        Entry first;
        std::uint32_t firstIndex, indexCount, firstInstance, instanceCount;
    };

    enum class Kind { Opaque, Fading, Blended };

    void Select(LayerMask layers, Kind kind, bool overHorizon);
    /// Draws the batches from front to back, so that what is hidden is not shaded.
    void DrawFrontToBack();
    void GroupByLook();
    void BuildBatches();
    void DrawBatches(std::string_view shader);

    Device& device_;
    const DrawQueue& queue_;
    Geometry stream_;
    Buffer instanceBuffer_, uniformBuffer_;
    std::vector<Entry> entries_;
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace sudsway::platform::gl
