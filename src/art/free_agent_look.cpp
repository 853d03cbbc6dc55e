/*
 * Holds two grey materials, each built on the first call and then shared, so the returned
 * references stay valid until the program shuts down.
 */
#include "art/free_agent_look.h"

namespace pennantry::art {

const engine::Material& FreeAgentHat()
{
    static const engine::Material hat = [] {
        engine::Material m;
        m.SetColor("_TargetDome", {0.55f, 0.56f, 0.58f, 1});
        m.SetColor("_TargetBrim", {0.40f, 0.41f, 0.43f, 1});
        m.SetColor("_TargetIcon", {0.85f, 0.86f, 0.87f, 1});
        return m;
    }();
    return hat;
}

const engine::Material& FreeAgentJersey()
{
    static const engine::Material jersey = [] {
        engine::Material m;
        m.SetColor("_TargetJerseyBase", {0.80f, 0.81f, 0.82f, 1});
        // Piping and buttons use one darker grey, which sets them off from the base.
        m.SetColor("_TargetPiping", {0.45f, 0.46f, 0.48f, 1});
        m.SetColor("_TargetButtons", {0.45f, 0.46f, 0.48f, 1});
        return m;
    }();
    return jersey;
}

}  // namespace pennantry::art
