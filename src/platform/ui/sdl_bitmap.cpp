/*
 * Turns an SDL surface of whatever pixel format into a Bitmap, taking ownership of the surface
 * even when the conversion fails.
 */
#include "platform/ui/sdl_bitmap.h"

#include <SDL.h>

namespace sudsway::platform {

Bitmap TakeSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};

    Bitmap bitmap{rgba->w, rgba->h};
    bitmap.pixels.reserve(rgba->w * rgba->h);
    // SDL's first row is the top one; copying backwards puts the bottom row first.
    for (int y = rgba->h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace sudsway::platform
