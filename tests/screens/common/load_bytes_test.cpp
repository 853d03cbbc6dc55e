/*
 * Checks the eight-slot counter that shows the balance. LoadBytes::Digits splits a number into one
 * text per slot, with the ones in slot 0, and the counter writes slot n to the node "bit" n. The
 * running counter can be reached through Instance from its first frame until its scene is
 * replaced.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/load_bytes.h"

namespace {

using Slots = std::array<std::string, 8>;

TEST(LoadBytes, DigitsFillTheSlotsFromTheOnesUp)
{
    struct Case {
        long long balance;
        Slots slots;  // slot 0 (ones) first
    };
    // 100000 puts its 1 in slot 5. A negative balance shows the digits of its size and gives the
    // top slot to the sign, so -42 has "2", "4" and, in slot 7, "-".
    const Case cases[] = {
        {0, {"0", "0", "0", "0", "0", "0", "0", "0"}},
        {1234, {"4", "3", "2", "1", "0", "0", "0", "0"}},
        {100000, {"0", "0", "0", "0", "0", "1", "0", "0"}},
        {99999999, {"9", "9", "9", "9", "9", "9", "9", "9"}},
        // Nine digits do not fit: the counter shows its largest value.
        {123456789, {"9", "9", "9", "9", "9", "9", "9", "9"}},
        {-42, {"2", "4", "0", "0", "0", "0", "0", "-"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pennantry::LoadBytes::Digits(c.balance), c.slots) << c.balance;
    }
}

TEST(LoadBytes, StartPublishesTheCounterAndShowsTheBalance)
{
    engine::App app;
    engine::TestDriver driver(app);
    pennantry::Pennantry pny;
    pny.bytes.bytes = 1234;
    app.RegisterScene("s", [&](engine::Scene& s) {
        pennantry::AddBytesCounter(*engine::ui::AddCanvas(s.root(), "Canvas"), "Bytes", {0, 0, 320, 50}, pny);
    });
    app.LoadSceneNow("s");
    // Loading the scene only builds the counter; it publishes itself in the first frame.
    EXPECT_FALSE(pennantry::LoadBytes::Instance);
    driver.Frames(1);
    ASSERT_TRUE(pennantry::LoadBytes::Instance);
    EXPECT_EQ(driver.ReadText("Canvas/Bytes/bit0"), "4");
    EXPECT_EQ(driver.ReadText("Canvas/Bytes/bit3"), "1");
    EXPECT_EQ(driver.ReadText("Canvas/Bytes/bit7"), "0");
    pny.bytes.bytes = 99999999;
    // A new balance is shown when loadBytes is called, here through the published instance.
    pennantry::LoadBytes::Instance->loadBytes();
    EXPECT_EQ(driver.ReadText("Canvas/Bytes/bit7"), "9");
    app.RegisterScene("other", [](engine::Scene&) {});
    app.LoadSceneNow("other");
    // The counter goes with its scene, so Instance must read as empty and not point at a destroyed
    // object.
    EXPECT_FALSE(pennantry::LoadBytes::Instance);
}

}  // namespace
