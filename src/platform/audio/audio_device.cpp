#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_mixer.h"
#include "platform/log.h"
#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

/// About 23 ms: soon enough to belong to its hit, and safe on a machine that is busy drawing.
constexpr int kBufferSamples = 1024;

/// A mixer that the sound card pulls from.
class AudioDevice {
public:
    AudioMixer mixer;

    ~AudioDevice() {
        if (isOpen_) {
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();
        }
        if (isInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        isInitialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No changes are allowed, so SDL converts to whatever the card wants.
        isOpen_ = isInitialised_ &&
                  Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0;
        if (isOpen_) Mix_HookMusic(&Fill, &mixer);
        return isOpen_;
    }

private:
    static void Fill(void* mixer, Uint8* stream, int bytes) {
        static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    bool isInitialised_ = false;
    bool isOpen_ = false;
};

}  // namespace

bool OpenAudioDevice() {
    if (FindService<AudioMixer>()) return true;
    const auto device = std::make_shared<AudioDevice>();
    if (!device->Open()) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return false;
    }
    App::Current().Provide<AudioMixer>({device, &device->mixer});
    return true;
}

}  // namespace sudsway::platform
