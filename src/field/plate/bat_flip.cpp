/*
 * Throws the bat after contact and hides it when it lands. BatterController calls FlipBat with the
 * kind of batted ball it rolled; when the bat later enters BatGround, that component calls
 * HitGround through BatFlip::Instance.
 */
#include "field/plate/bat_flip.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/node.h"

namespace pennantry {

void BatFlip::FlipBat(int trajectory)
{
    if (trajectory == 0 || bat_go == nullptr) {
        return;
    }
    engine::Log("FlipBat");
    if (hands != nullptr) {
        // Moved before it is shown, so the bat does not appear where the last throw ended.
        bat_go->SetWorldPosition(hands->WorldPosition());
    }
    bat_go->SetActive(true);
    if (bat == nullptr) {
        return;
    }
    // An impulse adds to the present velocity, so the bat is stopped first to make each toss start
    // from rest.
    bat->SetVelocity({});
    if (trajectory == 1 || trajectory == 4) {
        engine::Log("FlipBat - Add Force for GB or PU");
    } else if (trajectory == 2 || trajectory == 3) {
        engine::Log("FlipBat - Add Force for LD or FB");
    } else {
        return;
    }
    // Where the bat lands changes nothing in the game: the looks stream.
    bat->AddForce({engine::LooksRandom().RealF(-0.25f, 0.25f, "bat.flip"), 0.25f}, engine::ForceMode::Impulse);
}

void BatFlip::HitGround()
{
    engine::Log("FlipBat - HitGround");
    if (bat != nullptr) {
        bat->SetVelocity({});
    }
    if (bat_go != nullptr) {
        bat_go->SetActive(false);
    }
}

void BatGround::OnTriggerEnter(engine::Node& other)
{
    engine::Log("BatGround - Collision detected with bat");
    if (other.tag != engine::kTagBat) {
        return;
    }
    engine::Log("BatGround - call HitGround()");
    if (BatFlip::Instance) {
        BatFlip::Instance->HitGround();
    }
}

}  // namespace pennantry
