/*
 * Text goes to SDL's clipboard while its video subsystem is up; ownText keeps a copy of what was
 * set and answers when there is no video.
 */
#include "platform/desktop/clipboard.h"

#include <SDL.h>

#include "platform/scene/per_run.h"

namespace sudsway::platform {
namespace {

const PerRun<std::string> ownText;

}  // namespace

void Clipboard::SetText(const std::string& text) {
    *ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return *ownText;
    // SDL allocates the string, so SDL_free must release it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace sudsway::platform
