/*
 * Keeps one music player alive across scene loads and starts or stops it according to the settings
 * when it wakes.
 */
#include "screens/common/menu_song_manager.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/scene/app.h"
#include "league/core/pennantry_settings.h"

namespace pennantry {

void MenuSongManager::Awake()
{
    node().app().KeepAcrossLoads(node());
    // The early return comes before Publish, so the first player stays in the slot and a second
    // copy never touches the music.
    if (Instance && Instance.get() != this) {
        node().app().Destroy(node());
        return;
    }
    Instance.Publish(this);
    if (settings == nullptr) {
        throw std::runtime_error("MenuSongManager has no settings");
    }
    if (settings->Music) {
        StartMusic();
    } else {
        StopMusic();
    }
}

void MenuSongManager::StartMusic()
{
    if (audiosource == nullptr) {
        throw std::runtime_error("MenuSongManager has no audio source");
    }
    audiosource->playOnAwake = true;
    audiosource->Play();
}

void MenuSongManager::StopMusic()
{
    if (audiosource == nullptr) {
        throw std::runtime_error("MenuSongManager has no audio source");
    }
    audiosource->playOnAwake = false;
    audiosource->Stop();
}

}  // namespace pennantry
