/*
 * Drives sequences, timers, tasks and the main-thread queue through a TestApp whose frames of 1/60
 * second are advanced by hand. Routines suspend at co_await and go on during Step or Run, or once
 * a TaskSource is settled. Counters and result texts then show what ran, and when.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/scene/main_thread.h"
#include "platform/scene/task.h"
#include "platform/scene/time.h"
#include "platform/scene/timer.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

class Ticker final : public Component {
public:
    int ticks = 0;

    Sequence Tick(float interval) {
        while (true) co_await TickOnce(interval);
    }
    Sequence TickOnce(float interval) {
        co_await Seconds(interval);
        ++ticks;
    }
    Sequence Restart() {
        co_await TickOnce(0.1f);
        // Stops the very sequence that is running, so the body must survive that call to start its
        // successor.
        StopSequence("Restart");
        StartSequence("Restart", Restart());
    }
};

struct Worker : Object {
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }
};

Task<std::string> Describe(Task<int> input) {
    try {
        const int value = co_await input;
        co_return std::to_string(value);
    } catch (const std::exception& failure) {
        co_return failure.what();
    }
}

TEST(Sequence, StopsByNameAndWithItsNodeWhileDelayedCallsGoOn) {
    test::TestApp test;
    Ticker& ticker = test.Spawn().Add<Ticker>();
    ticker.StartSequence("Tick", ticker.Tick(0.3f));
    ticker.StartSequence("Tick", ticker.Tick(0.3f));
    // 0.3 seconds take 18 frames, so 17 leave the count at zero and the next one ticks both
    // sequences, which share a name without replacing each other.
    test.Step(17);
    EXPECT_EQ(ticker.ticks, 0);
    test.Step();
    EXPECT_EQ(std::exchange(ticker.ticks, 0), 2);

    ticker.StopSequence("Tick");
    ticker.StartSequence("Restart", ticker.Restart());
    test.Run(0.5);
    EXPECT_EQ(std::exchange(ticker.ticks, 0), 5);

    // Calls fall due at 0, 0.11 and so on up to 0.99, ten in the second, and they outlast the
    // inactive node. A surviving sequence would add single ticks to the 1000.
    ticker.InvokeRepeating("Add", 0, 0.11f, [&] { ticker.ticks += 100; });
    ticker.node().SetActive(false);
    test.Run(1);
    EXPECT_EQ(ticker.ticks, 1000);
}

TEST(Timer, UpdatesAheadOfCompletionAndCanBeStoppedFromItsUpdate) {
    test::TestApp test;
    std::vector<float> seen;
    // Frames end at 1/60, 2/60 and 3/60; the last, 0.05, is past the end and is reported as 0.04,
    // ahead of the completion's -1.
    StartTimer(
        test.app, 0.04f, [&] { seen.push_back(-1); }, [&](float elapsed) { seen.push_back(elapsed); });
    SequenceHandle stopped;
    // With no duration the timer would complete in its first frame, but the update runs first and
    // stops it.
    stopped = StartTimer(
        test.app, 0, [] { ADD_FAILURE(); }, [&](float) { stopped.Stop(); });
    test.Run(1);
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-4f), {1 / 60.f, 2 / 60.f, 0.04f, -1.f}));
}

TEST(Task, HandsItsValueOrFailureToEveryWaiter) {
    test::TestApp test;
    Worker worker;
    TaskSource<int> good, bad;
    const Task<int> doubled = worker.Double(good.task());
    const auto first = Describe(doubled), second = Describe(doubled), failed = Describe(worker.Double(bad.task()));
    EXPECT_FALSE(first.isDone());
    good.SetResult(21);
    EXPECT_FALSE(good.SetResult(1));
    bad.SetFailure(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_EQ(first.result() + second.result() + failed.result(), "4242refused");

    test.expectedFaults = 1;
    worker.Double(bad.task()).Forget();
}

TEST(Task, EndsWithItsOwnerItsTokenOrTheApp) {
    test::TestApp test;
    TaskSource<int> slow, never;
    // The temporary Worker dies at the end of this statement, which cancels its unfinished task.
    const auto orphan = Describe(std::make_unique<Worker>()->Double(never.task()));
    CancellationSource timeout;
    timeout.CancelAfter(0.5);
    const CancellationSource linked = CancellationSource::Linked(timeout.token());
    const auto abandoned = Describe(slow.task().WithCancellation(linked.token()));
    const Task<> delay = Delay(1), cut = Delay(1, linked.token());
    Describe(never.task()).Forget();

    test.Run(0.5);
    EXPECT_EQ(orphan.result(), OperationCancelled().what());
    EXPECT_EQ(abandoned.result(), OperationCancelled().what());
    EXPECT_TRUE(cut.hasFailed());
    EXPECT_FALSE(slow.isDone() || delay.isDone());
    test.Run(0.5);
    EXPECT_NO_THROW(delay.result());
}

TEST(MainThreadQueue, DeliversInAFrameAndNeverAfterTheApp) {
    int calls = 0;
    MainThreadQueue queue;
    {
        test::TestApp test;
        queue = MainThreadQueue::Current();
        std::jthread([&] { queue.Post([&] { ++calls; }); }).join();
        EXPECT_EQ(calls, 0);
        test.Step();
    }
    // The queue outlives the app here, and a post with no app left is dropped.
    queue.Post([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sudsway::platform
