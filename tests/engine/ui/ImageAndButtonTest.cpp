/*
 * Tests the clamping of an image's fill amount and the conditions under which a button passes a
 * click to its listeners. The button tests share a button inside a panel and a listener that
 * counts clicks, so a refusal shows both in the result of Click and in an unchanged count.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::ui::Button;
using engine::ui::Image;
using uitest::UiFixture;

TEST_F(UiFixture, ImageFillAmountStaysWithinZeroAndOne) {
    Image& bar = engine.CreateGameObject("bar").AddComponent<Image>();
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // NaN has its own row because comparisons with it are false, so a plain clamp could let it
    // through. Here it must become 0.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f},
                                             {1.5f, 1.0f},
                                             {-0.2f, 0.0f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                             {1.0f, 1.0f}};
    for (const auto& [set, expected] : cases) {
        bar.SetFillAmount(set);
        EXPECT_EQ(bar.fillAmount(), expected) << set;
    }
    // The usual fill-bar step past the end also stops at 1.
    bar.SetFillAmount(0.99f);
    bar.SetFillAmount(bar.fillAmount() + 0.05f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
}

class UiButtonTest : public UiFixture {
protected:
    engine::GameObject& panel = engine.CreateGameObject("panel");
    engine::GameObject& object = engine.CreateGameObject("button", &panel.transform);
    Button& button = object.AddComponent<Button>();
    int clicks = 0;

    void SetUp() override {
        button.onClick.Subscribe([this] { ++clicks; });
    }
};

TEST_F(UiButtonTest, ClicksOnlyWhenInteractableEnabledAndActive) {
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    EXPECT_FALSE(button.Click());
    button.interactable = true;

    object.SetActive(false);
    EXPECT_FALSE(button.Click());
    object.SetActive(true);

    // The button's own object stays active here; an inactive parent is enough to refuse the click.
    panel.SetActive(false);
    EXPECT_FALSE(button.Click());
    panel.SetActive(true);

    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    button.SetEnabled(true);

    engine.Destroy(object);
    // No frame runs after Destroy, so the refusal must not wait for the object's removal.
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, AListenerMayRemoveItselfOrAnotherDuringTheClick) {
    std::vector<std::string> calls;
    std::uint64_t once = 0;
    std::uint64_t later = 0;
    // The lambda captures the ids by reference because they are known only once Subscribe has
    // returned, which is before the first click.
    once = button.onClick.Subscribe([&] {
        calls.push_back("once");
        button.onClick.Unsubscribe(once);
        button.onClick.Unsubscribe(later);
    });
    later = button.onClick.Subscribe([&] { calls.push_back("later"); });
    button.onClick.Subscribe([&] { calls.push_back("last"); });

    button.Click();
    button.Click();
    // In the first click "once" removes itself and "later" before its turn, and "last" still runs.
    // The second click finds just "last" and the counting listener.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "last", "last"}));
    EXPECT_EQ(clicks, 2);
}

} // namespace
