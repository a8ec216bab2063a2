/*
 * Checks how nodes, components, scenes, time and events behave across frames, using small local
 * components that record what reaches them. Scene changes and destruction are requested at once
 * but carried out during a later Step, so the tests look both before and after stepping. A Ref
 * turns false when its object is gone, which is how survival is observed.
 */
#include <gmock/gmock.h>

#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/tween/node_tweens.h"
#include "support/test_app.h"

namespace sudsway::platform {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Appends its name and the hook to a trace shared with the test. The trace is held by reference
// and has to outlive the component, so the tests declare it ahead of the TestApp.
class Tracer final : public Component {
public:
    Tracer(Trace& trace, std::string name, int order = 0) : trace_(trace), name_(std::move(name)), order_(order) {}

private:
    int executionOrder() const override { return order_; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) { trace_.push_back(name_ + " " + hook); }

    Trace& trace_;
    std::string name_;
    int order_;
};

class Blank final : public Component {};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Scene, WakesWholeAndInOrderAndKeepsWhatIsKept) {
    Trace trace;
    // Order -1 puts "b" ahead of "a" in each hook although it is added later, while the inactive
    // "hidden" gets no hook at all. "built" comes first in the trace because waking waits until
    // the whole template has run.
    const Template first = [&](Node& root) {
        root.AddChild("a").Add<Tracer>(trace, "a");
        root.AddChild("b").Add<Tracer>(trace, "b", -1);
        root.AddChild("hidden").SetActive(false).Add<Tracer>(trace, "hidden");
        trace.push_back("built");
    };
    test::TestApp test({.scenes = {{"First", first}, {"Second", [](Node&) {}}}});
    Scene::OnActiveSceneChanged.Subscribe(&test.app, [&] { trace.push_back("changed"); });
    test.app.Start();
    test.Step();
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("built", "b awake", "a awake", "b enable", "a enable", "changed", "b start", "a start",
                            "b update", "a update", "b late", "a late"));

    test.app.scene().root().Find("b")->KeepAcrossScenes();
    // Index 1 is "Second". The kept "b" is not disabled, woken or started again; it just goes on
    // with its next update.
    Scene::Load(1);
    test.Step();
    EXPECT_THAT(trace, ElementsAre("a disable", "a destroy", "changed", "b update", "b late"));
    EXPECT_EQ(test.app.scene().nodeCount(), 2);
}

TEST(Scene, DestructionWaitsForTheFrameAndSparesWhatMovedOut) {
    test::TestApp test;
    const Ref<Node> parent = test.Spawn();
    const Ref<Node> child = parent->AddChild(), rescued = parent->AddChild();
    parent->Destroy();
    // Moving out from under the doomed parent before the frame runs saves this node, while its
    // sibling goes with the parent.
    rescued->SetParent(nullptr);
    EXPECT_TRUE(child);
    test.Step();
    EXPECT_FALSE(parent || child);
    EXPECT_FALSE(rescued->isDoomed());
    EXPECT_THROW(child->AddChild(), std::logic_error);
}

// Pairs four kinds of callback with three ways to destroy the component that owns it, twelve fresh
// apps in all. The callback is still running when its owner, event or scene is condemned, so the
// caller must not rely on them once it returns.
TEST(Scene, SurvivesDestructionFromInsideEveryKindOfCallback) {
    struct Wrecker final : Component {
        Event<> event;
        Sequence WreckLater(std::function<void()> wreck) {
            co_await NextFrame();
            wreck();
            co_await NextFrame();
            ADD_FAILURE() << "resumed after its owner was destroyed";
        }
    };
    using Wreck = std::function<void()>;
    const std::vector<std::function<void(Wrecker&, Wreck)>> ways = {
        [](Wrecker& w, Wreck wreck) {
            w.event.Subscribe(&w, wreck);
            w.Invoke(0, [&w] { w.event.Raise(); });
        },
        [](Wrecker& w, Wreck wreck) { TweenScale(w.node(), 2, 0.01f).OnComplete(&w, wreck); },
        [](Wrecker& w, Wreck wreck) { w.StartSequence(w.WreckLater(wreck)); },
        [](Wrecker& w, Wreck wreck) { w.InvokeRepeating("Wreck", 0, 0, wreck); },
    };
    const std::vector<std::function<void(Wrecker&)>> wrecks = {
        [](Wrecker& w) { w.Destroy(); },
        [](Wrecker& w) { w.node().SetActive(false).Destroy(); },
        [](Wrecker&) { Scene::Load(0); },
    };
    for (const auto& way : ways) {
        for (const auto& wreck : wrecks) {
            test::TestApp test({.scenes = {{"Empty", [](Node&) {}}}});
            const Ref<Wrecker> wrecker = test.Spawn().Add<Wrecker>();
            way(*wrecker, [&] { wreck(*wrecker); });
            test.Step(4);
            EXPECT_FALSE(wrecker);
        }
    }
}

TEST(Scene, AnExceptionInOneHookLeavesTheOthersRunning) {
    struct Thrower final : Component {
        void Update() override { throw std::runtime_error("broken"); }
    };
    Trace trace;
    test::TestApp test;
    test.expectedFaults = 1;
    test.Spawn().Add<Thrower>().node().Add<Tracer>(trace, "a");
    test.Step();
    EXPECT_THAT(trace, testing::Contains("a update"));
    EXPECT_TRUE(test.log.Contains("broken"));
}

TEST(Scene, FixedStepsFollowScaledAndCappedTime) {
    struct Counter final : Component {
        int steps = 0;
        void FixedUpdate() override { steps += Time::Delta() == Time::kFixedStep; }
    };
    test::TestApp test;
    Counter& counter = test.Spawn().Add<Counter>();
    test.Run(1);
    EXPECT_EQ(std::exchange(counter.steps, 0), 50);
    Time::SetScale(2);
    // One frame of 5 seconds at scale 2 would ask for 500 steps of 0.02; ten mean that just 0.2
    // seconds of game time were let through. SinceStartup ignores both scale and cap: 1 + 5 = 6.
    test.app.Step(5);
    EXPECT_EQ(counter.steps, 10);
    EXPECT_NEAR(Time::SinceStartup(), 6, 1e-6);
}

TEST(Node, CloneRedirectsInnerReferencesOnly) {
    struct Linked final : Component {
        Ref<Node> outside;
        std::vector<Ref<Blank>> parts;
        Event<> event;
    };
    test::TestApp test;
    Node &outside = test.Spawn(), &original = test.Spawn();
    Linked& linked = original.Add<Linked>();
    linked.outside = outside;
    linked.parts.emplace_back(original.AddChild("part").Add<Blank>());
    linked.event.Subscribe(&outside, [] {});

    // "part" lies inside the cloned tree, so the copy's reference moves to its own child, while
    // the node outside stays the same one. Listeners are not carried over.
    Node& copy = Clone(original, &original);
    const Linked& copied = copy.Require<Linked>();
    EXPECT_EQ(copy.childCount(), 1);
    EXPECT_EQ(copied.outside.get(), &outside);
    EXPECT_EQ(copied.parts.at(0).get(), copy.child(0).Get<Blank>());
    EXPECT_EQ(linked.parts.at(0).get(), original.child(0).Get<Blank>());
    EXPECT_FALSE(copied.event.hasListeners());
}

TEST(Node, TransformsAreLeftHandedAndSurviveReparenting) {
    test::TestApp test;
    Node& parent = test.Spawn().SetLocalPosition({1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    Node& child = parent.AddChild("child", Vec3{0, 0, 1});
    // The local offset (0, 0, 1) is scaled to 2, turned by 90 degrees onto +X and added to (1, 2,
    // 3).
    ExpectNear(child.position(), {3, 2, 3});
    ExpectNear(Euler({90, 0, 0}) * kForward, -kUp);
    ExpectNear(ToEuler(Euler({20, 130, -40})), {20, 130, 320});
    // Straight up and down are the delicate directions, since an up axis parallel to the view
    // gives no sideways axis.
    for (const Vec3& direction : {kUp, -kUp, kRight, Normalized({1, 2, -3})}) {
        ExpectNear(LookRotation(direction) * kForward, direction);
    }

    child.SetParent(nullptr);
    ExpectNear(child.localPosition(), {3, 2, 3});
    ExpectNear(child.forward(), kRight);
    ExpectNear(child.localScale(), Vec3{2});
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    test::TestApp test;
    auto event = std::make_unique<Event<int>>();
    Object first, second;
    auto dying = std::make_unique<Object>();
    Trace trace;
    // Within one raise the listener removes itself and another, destroys the owner of a third and
    // adds a new one that must wait for the next raise; that one then destroys the event while it
    // is being raised.
    event->Subscribe(&first, [&](int value) {
        trace.push_back(std::to_string(value));
        event->Unsubscribe(&first);
        event->Unsubscribe(&second);
        dying.reset();
        event->Subscribe(&first, [&] { event.reset(); });
    });
    event->Subscribe(&second, [&] { trace.push_back("unsubscribed"); });
    event->Subscribe(dying.get(), [&] { trace.push_back("destroyed"); });
    event->Raise(7);
    ASSERT_TRUE(event);
    event->Raise(8);
    EXPECT_FALSE(event);
    EXPECT_THAT(trace, ElementsAre("7"));
}

TEST(PerRun, EveryAppStartsAfreshAndRepeatsItsSeed) {
    static PerRun<float> value{0.35f};
    const auto run = [](std::uint64_t seed) {
        test::TestApp test({.seed = seed});
        // Leaves 1 behind, so a later run finds 0.35 only if the value is reset with each app.
        EXPECT_EQ(std::exchange(*value, 1), 0.35f);
        return Random::Game().Next();
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));
}

}  // namespace
}  // namespace sudsway::platform
