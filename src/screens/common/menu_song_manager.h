#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class AudioSource;
}

namespace pennantry {

class PennantrySettings;

// The menu music: the one object that lives across scene loads. A second
// copy (its scene entered again) removes itself and leaves the first alone.
class MenuSongManager : public engine::Component {
public:
    static inline engine::InstanceSlot<MenuSongManager> Instance;

    void Awake() override;
    void StartMusic();
    void StopMusic();

    PennantrySettings* settings = nullptr;
    engine::AudioSource* audiosource = nullptr;
};

}  // namespace pennantry
