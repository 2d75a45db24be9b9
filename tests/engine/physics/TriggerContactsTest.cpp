// Step-to-step bookkeeping of touching pairs: what entered, what exited, what is current.

#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::physics {
namespace {

using Pairs = std::vector<ContactPair>;

// Entered and exited are written in ascending order, since the test compares them as lists.
struct StepCase {
    std::string name;
    Pairs before;   // the contacts of the step before
    Pairs touching; // what touches now, as the caller lists it
    Pairs entered;
    Pairs exited;
};

class TriggerContactsStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(TriggerContactsStepTest, ReportsTheChangesAndKeepsWhatTouches) {
    const StepCase& c = GetParam();
    TriggerContacts contacts;
    // Starting from no contacts, this first step makes the before pairs current, so the second
    // step has something to differ from.
    Pairs first = c.before;
    (void)contacts.Step(first, [](ContactPair) { return true; });

    Pairs touching = c.touching;
    const ContactChanges changes = contacts.Step(touching, [](ContactPair) { return true; });
    EXPECT_EQ(changes.entered, c.entered);
    EXPECT_EQ(changes.exited, c.exited);

    // Built from the case itself, not from the vector given to Step, so the expectation holds
    // whatever Step does to its argument.
    Pairs expected = c.touching;
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(contacts.Current(), expected);
}

// One case swaps a pair while the count stays at two, which a comparison of sizes would miss.
// Others repeat pairs or list them out of order, which must cause no extra entries.
INSTANTIATE_TEST_SUITE_P(
    Steps, TriggerContactsStepTest,
    testing::Values(
        StepCase{"Unchanged", {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, {}, {}},
        StepCase{"SameInAnotherOrderTwice", {{1, 2}, {3, 4}}, {{3, 4}, {1, 2}, {3, 4}}, {}, {}},
        StepCase{"OneForAnotherOfTheSameCount", {{1, 2}, {3, 4}}, {{1, 2}, {3, 5}}, {{3, 5}}, {{3, 4}}},
        StepCase{"AllNew", {}, {{2, 9}, {1, 2}}, {{1, 2}, {2, 9}}, {}},
        StepCase{"AllGone", {{1, 2}, {2, 9}}, {}, {}, {{1, 2}, {2, 9}}},
        StepCase{"OneMore", {{1, 2}}, {{1, 2}, {1, 3}, {1, 3}}, {{1, 3}}, {}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST(TriggerContactsTest, APairThatMayNotExitEndsSilently) {
    TriggerContacts contacts;
    Pairs touching{{1, 2}, {3, 4}};
    (void)contacts.Step(touching, [](ContactPair) { return true; });
    Pairs none;
    // The predicate refuses an exit for the pair 3 and 4. That pair still stops being current, but
    // it is missing from the reported exits, while 1 and 2 are reported as usual.
    const ContactChanges changes = contacts.Step(none, [](ContactPair pair) { return pair.first != 3; });
    EXPECT_EQ(changes.exited, (Pairs{{1, 2}}));
    EXPECT_TRUE(contacts.Current().empty());
}

} // namespace
} // namespace engine::physics
