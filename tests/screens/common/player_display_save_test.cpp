#include <gtest/gtest.h>

#include <string>

#include "engine/scene/app.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "league/save/player_record.h"
#include "screens/common/player_display.h"

namespace {

using pennantry::Gender;
using pennantry::Player;

// A player with every layer present, or with every optional layer blank.
Player Base(Gender gender, bool layers)
{
    Player p;
    p.gender = gender;
    p.age = 25;
    p.position = "SS";
    p.headNumber = 2;
    p.skinTone = 1;
    p.hairColor = 1;
    p.hairImgIndex = layers ? 0 : -1;
    p.facialHairImgIndex = layers ? 0 : -1;
    p.earingsImgIndex = layers ? 0 : -1;
    p.eyeblackImgIndex = layers ? 1 : 0;
    p.chainImgIndex = layers ? 0 : -1;
    p.myStats.emplace_back();
    return p;
}

// Every portrait the save reader takes, the widget draws: a save that loads
// never fails at its first portrait. (The reader is the stricter of the two:
// it takes only the indices the game writes.) Each index is swept below,
// through and past its lists.
TEST(PlayerDisplaySave, TheWidgetDrawsEveryPortraitTheReaderTakes)
{
    engine::App app;
    pennantry::PlayerDisplay* display = pennantry::AddPlayerDisplay(
        *engine::ui::AddCanvas(app.scene().root(), "Canvas"), "Portrait", {0, 0, 128, 128});
    struct Field {
        const char* name;
        int Player::*index;
    };
    const Field fields[] = {
        {"headNumber", &Player::headNumber},       {"hairColor", &Player::hairColor},
        {"hairImgIndex", &Player::hairImgIndex},   {"facialHairImgIndex", &Player::facialHairImgIndex},
        {"earingsImgIndex", &Player::earingsImgIndex}, {"eyeblackImgIndex", &Player::eyeblackImgIndex},
        {"chainImgIndex", &Player::chainImgIndex},
    };
    int refused = 0;
    for (const Gender gender : {Gender::male, Gender::female}) {
        for (const bool layers : {true, false}) {
            for (const Field& field : fields) {
                for (int value = -2; value <= 12; ++value) {
                    Player p = Base(gender, layers);
                    p.*field.index = value;
                    std::string record;
                    pennantry::save::WritePlayer(record, p);
                    bool read = true;
                    try {
                        pennantry::save::ReadPlayer(record, pennantry::SavePlace{});
                    } catch (const pennantry::SaveFormatError& e) {
                        read = false;
                        ++refused;
                        EXPECT_EQ(e.place().field, field.name) << e.what();
                    }
                    bool drawn = true;
                    try {
                        display->Init(nullptr, &p);
                    } catch (const std::out_of_range&) {
                        drawn = false;
                    }
                    EXPECT_TRUE(drawn || !read) << (gender == Gender::male ? "man" : "woman")
                                                << (layers ? " with layers, " : " without, ") << field.name << " "
                                                << value;
                }
            }
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
