/*
 * Builds a portrait out of stacked images and repaints it for whichever player it is given.
 * AddPlayerDisplay creates the images once and binds the cap sprites and free-agent materials;
 * after that Init stores the team and player and hands over to DisplayPlayer, which only swaps
 * sprites and materials on those same images. The images therefore carry state from one player to
 * the next, and every optional layer has to be written on each pass. DisplayPlayer can be called
 * again by itself once a player is set.
 */
#include "screens/common/player_display.h"

#include <stdexcept>
#include <utility>

#include "art/free_agent_look.h"
#include "art/portrait_art.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "league/player/player_portrait.h"
#include "league/team/team.h"

namespace pennantry {
namespace {
// Turns a null pointer into a runtime_error naming the field, so a badly bound display fails with
// a readable message instead of a crash.
void Require(const void* p, const char* field)
{
    if (p == nullptr) {
        throw std::runtime_error(std::string("PlayerDisplay has no ") + field);
    }
}
}  // namespace

void PlayerDisplay::Init(Team* t, Player* p)
{
    if (t != nullptr) {
        team = t;
    }
    player = p;
    DisplayPlayer();
}

void PlayerDisplay::DisplayPlayer()
{
    // All the checks run before the first write, so a throw leaves the portrait as it was.
    Require(player, "player");
    using Field = std::pair<const void*, const char*>;
    for (const auto& [layer, name] : {Field{head, "head"}, Field{hair, "hair"}, Field{eyeblack, "eyeblack"},
                                      Field{earings, "earings"}, Field{facialhair, "facialhair"}, Field{hat, "hat"},
                                      Field{jersey, "jersey"}, Field{necklace, "necklace"}, Field{hatShadow, "hatShadow"}}) {
        Require(layer, name);
    }
    // 1. Face layers from the portrait indices (sideburns are not drawn here).
    const PortraitLayers l = PortraitLayersOf(*player);
    // A layer the player lacks gets this blank sprite; left alone, it would keep the hair or
    // necklace of the player shown before.
    const engine::SpriteRef blank = art::BlankSprite();
    head->sprite = art::HeadSprite(l.female, l.head, l.skinTone);
    // A negative index means none, while 0 is a real style.
    hair->sprite = l.hair >= 0 ? art::HairSprite(l.female, l.head, l.hairColor, l.hair) : blank;
    facialhair->sprite =
        !l.female && l.facialHair >= 0 ? art::FacialHairSprite(l.head, l.hairColor, l.facialHair) : blank;
    eyeblack->sprite = l.eyeblack ? art::EyeblackSprite(l.female, l.head) : blank;
    earings->sprite = l.earring >= 0 ? art::EarringSprite(l.female, l.head, l.earring) : blank;
    necklace->sprite = l.necklace >= 0 ? art::NecklaceSprite(l.necklace) : blank;

    // 2. The uniform: the team's colours first, or the free-agent look.
    if (team != nullptr) {
        // The colours are refreshed first, then the images point at the team's own materials.
        // Nothing is copied, so the team must outlive its use here.
        team->SetUniformMaterialColors();
        hat->material = &team->Hat;
        jersey->material = &team->Uniform;
    } else {
        hat->material = FAHat;
        jersey->material = FAJersey;
    }

    // 3. The cap by gender and head shape; any other head keeps the last one.
    const int n = player->headNumber;
    const bool male = player->gender == Gender::male;
    // Both pointers are set together or both stay null, so a cap never appears with another
    // shape's shadow. A male with headNumber 4, for example, gets M14Hat and M14HatShadow.
    const engine::SpriteRef* cap = nullptr;
    const engine::SpriteRef* shadow = nullptr;
    if (male && (n == 1 || n == 4)) {
        cap = &M14Hat;
        shadow = &M14HatShadow;
    } else if (male && n == 2) {
        cap = &M2Hat;
        shadow = &M2HatShadow;
    } else if (male && n == 3) {
        cap = &M3Hat;
        shadow = &M3HatShadow;
    } else if (!male && n == 1) {
        cap = &F12Hat;
        shadow = &F12HatShadow;
    } else if (!male && (n == 2 || n == 3)) {
        cap = &F3Hat;
        shadow = &F3HatShadow;
    }
    // On a portrait that has shown no cap yet, an unmatched head leaves the builder's blank
    // sprites in place.
    if (cap != nullptr) {
        hat->sprite = *cap;
        hatShadow->sprite = *shadow;
    }
}

PlayerDisplay* AddPlayerDisplay(engine::Node& parent, std::string name, engine::Rect rect)
{
    namespace ui = engine::ui;
    namespace pn = portrait_nodes;
    engine::Node* root = ui::AddGroup(parent, std::move(name), rect);
    auto* d = root->AddComponent<PlayerDisplay>();
    // Layers are placed relative to the root node, hence the origin at 0, 0 instead of at rect's
    // own corner.
    const engine::Rect full{0, 0, rect.w, rect.h};
    auto layer = [&](const char* layerName) {
        engine::Image* img = ui::AddImage(*root, layerName, full, {1, 1, 1, 1}, art::BlankSprite());
        img->raycastTarget = false;
        img->preserveAspect = true;
        return img;
    };
    // The order of these calls is the stacking order, bottom first: the shadow must come before
    // the hat and after the face.
    d->background = layer(pn::kBackground);
    // With no sprite and no fixed aspect, the background is a plain grey fill of the whole rect.
    d->background->sprite = nullptr;
    d->background->preserveAspect = false;
    d->background->color = {0.85f, 0.87f, 0.9f, 1};
    d->head = layer(pn::kHead);
    d->hair = layer(pn::kHair);
    d->jersey = layer(pn::kJersey);
    // The jersey's shape is set only here; DisplayPlayer changes just its material.
    d->jersey->sprite = art::JerseySprite();
    d->necklace = layer(pn::kNecklace);
    d->facialhair = layer(pn::kFacialHair);
    d->eyeblack = layer(pn::kEyeblack);
    d->earings = layer(pn::kEarings);
    d->hatShadow = layer(pn::kHatShadow);
    d->hat = layer(pn::kHat);
    using art::HatShape;
    d->M14Hat = art::HatSprite(HatShape::M14);
    d->M2Hat = art::HatSprite(HatShape::M2);
    d->M3Hat = art::HatSprite(HatShape::M3);
    d->F12Hat = art::HatSprite(HatShape::F12);
    d->F3Hat = art::HatSprite(HatShape::F3);
    d->M14HatShadow = art::HatShadowSprite(HatShape::M14);
    d->M2HatShadow = art::HatShadowSprite(HatShape::M2);
    d->M3HatShadow = art::HatShadowSprite(HatShape::M3);
    d->F12HatShadow = art::HatShadowSprite(HatShape::F12);
    d->F3HatShadow = art::HatShadowSprite(HatShape::F3);
    d->FAHat = &art::FreeAgentHat();
    d->FAJersey = &art::FreeAgentJersey();
    return d;
}

}  // namespace pennantry
