#pragma once

#include <string>

#include "platform/scene/component.h"

namespace sudsway::meta {

/// The game's front to the device's notifications. It lives for the app run, and opens the rental yard when one of
/// them opened the app.
class GameNotifications final : public Component {
public:
    /// `data` comes back when the notification opens the app.
    static void Send(std::string title, std::string body, std::string data, float delaySeconds);

private:
    static inline StaticRef<GameNotifications> instance_;

    void Awake() override;
    void Start() override;
};

}  // namespace sudsway::meta
