#pragma once

#include <gmock/gmock.h>

#include "app/posted.h"
#include "core/flow/game_manager.h"
#include "meta/cars/washable_car.h"
#include "meta/game_fixture.h"
#include "meta/rental/rentable_car_data.h"
#include "platform/effects/paint.h"
#include "playtest/autopilot.h"

namespace sudsway::meta {

/// The whole game, with what the tests of the car wash and of the yard share.
class CarTest : public GameTest {
protected:
    static WashableCar& FirstCar() { return *Scene::Find<WashableCar>(Search::IncludeInactive); }
    static float MudLeft() { return FirstCar().channelCounter->Ratio(ChannelCounter::Channel::Alpha); }
    static bool IsInYard() { return Scene::Current().buildIndex() == core::kRentalScene; }

    /// Waits for a wash to begin, and steers until the car is clean.
    void WashByHand() {
        session.Until([] { return FirstCar().carWasStarted(); }, "the wash to begin");
        for (int frame = 0; frame < 90 * 60 && FirstCar().carWasStarted(); ++frame) {
            playtest::SteerFrame(session, playtest::Style::Idle);
        }
        ASSERT_FALSE(FirstCar().carWasStarted()) << "mud left: " << MudLeft();
    }

    std::size_t EventCount(std::string_view name) {
        // The SDK sends its events in batches.
        session.Wait(15);
        return test::PostedEvents(session.publisher().received(), name).size();
    }
};

}  // namespace sudsway::meta
