/*
 * Drives a VariableJoystick with simulated touches on a small canvas and checks its direction, its
 * handle and its background. The fixture builds the objects and wires the joystick to them; Press
 * and Drag convert a canvas point to window coordinates, hand it to Input and step one frame,
 * because the joystick reads touches once per frame. Expected values follow from the finger's
 * offset divided by the background's radius of 100. Each test sets the joystick's options before
 * its first frame.
 */
#include "engine/input/VariableJoystick.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::input::JoystickType;
using engine::input::VariableJoystick;
using engine::ui::RectTransform;

// Used to flip y, so it has to equal the height of the engine's screen or every converted point
// would be shifted.
constexpr float screenHeight = 720.0f;
constexpr float backgroundRadius = 100.0f; // the background is 200 canvas units wide

// Canvas points (y up) as the window reports them (y down); the canvas scale is 1.
glm::vec2 Screen(glm::vec2 canvasPoint) {
    return {canvasPoint.x, screenHeight - canvasPoint.y};
}

bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::distance(a, b) < 1e-3f;
}

// A full-screen joystick area with its background centred at (300, 200) and a handle.
class VariableJoystickTest : public testing::Test {
protected:
    // The member initialisers have already created the objects, backRect and the joystick when
    // this body runs. The background and handle are wired here, before any test steps a frame.
    VariableJoystickTest() {
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<RectTransform>();
        area.AddComponent<RectTransform>().Stretch();
        area.AddComponent<engine::ui::Image>().color.a = 0.0f;
        // Anchored to the lower left corner of an area that fills the canvas, so anchoredPosition
        // reads directly as canvas coordinates.
        backRect.anchorMin = backRect.anchorMax = glm::vec2(0.0f);
        backRect.anchoredPosition = {300, 200};
        backRect.sizeDelta = {2 * backgroundRadius, 2 * backgroundRadius};
        back.AddComponent<engine::ui::Image>();
        knob.AddComponent<RectTransform>().sizeDelta = {80, 80};
        joystick.background = &backRect;
        joystick.handle = knob.GetComponent<RectTransform>();
    }

    void Frame() { engine.Step(1.0f / 60.0f); }
    // Presses at a canvas point and runs the frame that sees it.
    void Press(glm::vec2 at) {
        input.PressTouch(0, Screen(at));
        Frame();
    }
    // Needs finger 0 to be down already, since Input ignores moves of other fingers.
    void Drag(glm::vec2 to) {
        input.MoveTouch(0, Screen(to));
        Frame();
    }
    glm::vec2 Value() { return joystick.Direction(); }

    testsupport::TempDir dir;
    // The engine comes after the folder it uses and before everything made from it. The objects
    // below also depend on their order, as each child takes its parent's transform.
    engine::Engine engine{{dir.Path(), 1}};
    engine::input::Input& input = engine.Module<engine::input::Input>();
    GameObject& canvas = engine.CreateGameObject("Canvas");
    GameObject& area = engine.CreateGameObject("Joystick", &canvas.transform);
    GameObject& back = engine.CreateGameObject("Background", &area.transform);
    RectTransform& backRect = back.AddComponent<RectTransform>();
    GameObject& knob = engine.CreateGameObject("Handle", &back.transform);
    VariableJoystick& joystick = area.AddComponent<VariableJoystick>();
};

TEST_F(VariableJoystickTest, FloatingBackgroundAppearsUnderTheFingerAndTheOffsetIsTheInput) {
    joystick.joystickType = JoystickType::Floating;
    // The first frame hides the floating background; it is still active before that.
    Frame();
    EXPECT_FALSE(back.activeSelf());

    Press({700, 400});
    EXPECT_TRUE(back.activeSelf());
    EXPECT_TRUE(Near(backRect.PivotInCanvas(), {700, 400}));
    // The background was centred on the finger, so the press alone has no offset.
    EXPECT_EQ(Value(), glm::vec2(0));

    Drag({750, 400});
    // 50 units right of the centre over a radius of 100 is 0.5, and the handle moves by the same
    // 50 units.
    EXPECT_TRUE(Near(Value(), {0.5f, 0}));
    EXPECT_TRUE(Near(knob.GetComponent<RectTransform>()->anchoredPosition, {50, 0}));
    Drag({700, 300}); // screen down is negative vertical
    EXPECT_TRUE(Near(Value(), {0, -1}));
    // The offset is (300, 300), or (3, 3) in radii; cutting its length to 1 keeps the direction
    // and leaves about 0.707 on each axis.
    Drag({1000, 700}); // far beyond the rim: cut to length 1
    EXPECT_TRUE(Near(Value(), {std::sqrt(0.5f), std::sqrt(0.5f)}));

    input.ReleaseTouch(0);
    Frame();
    EXPECT_EQ(Value(), glm::vec2(0));
    EXPECT_FALSE(back.activeSelf());
    EXPECT_EQ(knob.GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0));
}

TEST_F(VariableJoystickTest, FixedBackgroundStaysAndMeasuresFromItsCentre) {
    Frame();
    EXPECT_TRUE(back.activeSelf());
    // No type is set, so this is the default. The centre stays at (300, 200), and a press 50 units
    // to its right gives 0.5 without a drag.
    Press({350, 200});
    EXPECT_TRUE(Near(backRect.PivotInCanvas(), {300, 200}));
    EXPECT_TRUE(Near(Value(), {0.5f, 0}));
}

TEST_F(VariableJoystickTest, DynamicBackgroundFollowsAFingerPullingPastTheThreshold) {
    joystick.joystickType = JoystickType::Dynamic;
    Frame();
    Press({500, 300});
    Drag({800, 300}); // 3 radii out, threshold 1: the centre moves 2 radii along
    EXPECT_TRUE(Near(backRect.PivotInCanvas(), {700, 300}));
    EXPECT_TRUE(Near(Value(), {1, 0}));
}

TEST_F(VariableJoystickTest, DeadZoneAndHandleRange) {
    joystick.deadZone = 0.2f;
    joystick.handleRange = 0.5f;
    Frame();
    // An offset of (10, 10) has length 14.1, or 0.14 of the radius, which is inside the dead zone
    // of 0.2.
    Press({310, 210});
    EXPECT_EQ(Value(), glm::vec2(0));
    // 60 units give 0.6, not rescaled for the dead zone. The handle moves 0.6 * 0.5 * 100 = 30
    // units.
    Drag({300, 260});
    EXPECT_TRUE(Near(Value(), {0, 0.6f}));
    EXPECT_TRUE(Near(knob.GetComponent<RectTransform>()->anchoredPosition, {0, 30}));
}

TEST_F(VariableJoystickTest, SnappedAxesGiveWholeValuesBySector) {
    joystick.snapX = joystick.snapY = true;
    Frame();
    Press({300, 200});
    struct Case {
        glm::vec2 offset;
        glm::vec2 expected;
    };
    // (50, 10) lies about 11 degrees off the horizontal, so only x counts; (40, 40) is the exact
    // diagonal and sets both; (-10, -60) is about 9 degrees off the vertical, so x drops to 0.
    // Lengths below the radius still give whole values.
    for (const Case& c : {Case{{50, 10}, {1, 0}}, Case{{40, 40}, {1, 1}}, Case{{-10, -60}, {0, -1}}}) {
        Drag(glm::vec2(300, 200) + c.offset);
        EXPECT_EQ(Value(), c.expected) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(VariableJoystickTest, DisablingZeroesTheInputAndHidesTheBackgroundUntilTheNextPress) {
    joystick.joystickType = JoystickType::Floating;
    Frame();
    Press({700, 400});
    Drag({800, 400});
    ASSERT_EQ(Value(), glm::vec2(1, 0));

    // The value must be zero at once, with no frame in between.
    area.SetActive(false);
    EXPECT_EQ(Value(), glm::vec2(0));
    area.SetActive(true);
    Frame();
    EXPECT_EQ(Value(), glm::vec2(0)); // the old finger no longer holds it
    EXPECT_FALSE(back.activeSelf());

    // ReleaseTouch only marks the touch as ended, and a frame has to pass before it is dropped.
    // Pressing finger 0 earlier would count as a move of the old touch, not as a new press.
    input.ReleaseTouch(0);
    Frame();
    Frame();
    Press({200, 200});
    EXPECT_TRUE(back.activeSelf());
}

// Feeds a finger during Update, after the joystick has read the frame's touches.
class MidFrameFinger : public engine::Component {
public:
    int frame = 0;

protected:
    void Update() override {
        auto& input = GetEngine().Module<engine::input::Input>();
        // Counts its own updates: the press comes in the first, the move in the second, and later
        // ones do nothing.
        if (++frame == 1) {
            input.PressTouch(4, Screen({700, 400}));
        } else if (frame == 2) {
            input.MoveTouch(4, Screen({700, 450}));
        }
    }
};

TEST_F(VariableJoystickTest, FingersFedInTheMiddleOfAFrameAreTakenInTheNext) {
    joystick.joystickType = JoystickType::Floating;
    Frame();
    engine.CreateGameObject("Finger").AddComponent<MidFrameFinger>();
    Frame(); // pressed after the joystick's poll
    EXPECT_FALSE(joystick.IsHeld());
    Frame(); // the press is taken; the finger moves after the poll
    EXPECT_TRUE(joystick.IsHeld());
    // The joystick has seen only the press position so far. The move 50 units up shows one frame
    // later as 0.5.
    EXPECT_EQ(Value(), glm::vec2(0));
    Frame(); // the move is seen
    EXPECT_TRUE(Near(Value(), {0, 0.5f}));
}

TEST_F(VariableJoystickTest, AFingerAlreadyDownWhenEnabledIsIgnored) {
    joystick.SetEnabled(false);
    // Pressed at the centre while the joystick is disabled, and a frame passes before it is
    // enabled. If the finger were taken up, the drag of 100 units would read as 1.
    input.PressTouch(0, Screen({300, 200}));
    Frame();
    joystick.SetEnabled(true);
    Drag({400, 200});
    EXPECT_FALSE(joystick.IsHeld());
    EXPECT_EQ(Value(), glm::vec2(0));
}

TEST_F(VariableJoystickTest, FirstPressHidesTheSwipeHintOnce) {
    int hidden = 0;
    joystick.canHideHandSwipe = true;
    joystick.onHideHandSwipe.Subscribe([&] { ++hidden; });
    Frame();
    Press({300, 200});
    input.ReleaseTouch(0);
    Frame();
    Frame();
    // A full second press, after the first finger is gone. The first press cleared the flag, so
    // the count stays at 1.
    Press({300, 200});
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(joystick.canHideHandSwipe);
}

TEST_F(VariableJoystickTest, AButtonDrawnOverTheAreaKeepsItsPress) {
    // Made after the joystick area under the same canvas, which puts it on top.
    GameObject& button = engine.CreateGameObject("Button", &canvas.transform);
    auto& rect = button.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
    rect.anchoredPosition = {1200, 650};
    rect.sizeDelta = {100, 100};
    button.AddComponent<engine::ui::Image>();
    button.AddComponent<engine::ui::Button>();
    Frame();
    EXPECT_FALSE(joystick.Accepts(Screen({1200, 650})));
    Press({1200, 650});
    EXPECT_FALSE(joystick.IsHeld());
    // A point outside the button still belongs to the joystick, so only the covered part is
    // refused.
    EXPECT_TRUE(joystick.Accepts(Screen({600, 300})));
}

TEST_F(VariableJoystickTest, TheStickStandsInWithoutAFingerAndNotWhileDisabled) {
    joystick.deadZone = 0.1f;
    Frame();
    input.SetStick({1, 1});
    // The stick is read without a frame in between, and (1, 1) is cut to length 1 just like a
    // finger's offset.
    EXPECT_TRUE(Near(Value(), {std::sqrt(0.5f), std::sqrt(0.5f)}));
    input.SetStick({0.05f, 0});
    EXPECT_EQ(Value(), glm::vec2(0));
    input.SetStick({-1, 0});
    // The stick is still pushed fully left here, so the zero can only come from disabling.
    joystick.SetEnabled(false);
    EXPECT_EQ(Value(), glm::vec2(0));
}

} // namespace
