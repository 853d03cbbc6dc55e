/*
 * Mixes a four-bar tune as floating-point samples and converts it into one 16-bit audio clip. Each
 * beat adds a bass note, a melody note and an off-beat note to a shared buffer, which is then
 * scaled, clamped and rounded. The work is done on the first call, and later calls return the same
 * clip.
 */
#include "art/menu_music.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace pennantry::art {
namespace {
constexpr int kRate = 22050;
constexpr double kBeat = 60.0 / 112.0;  // seconds per beat
constexpr double kPi = 3.14159265358979323846;

// MIDI note 69 is 440 Hz and twelve semitones double the pitch, so 57 gives 220 Hz.
double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// An organ voice: a few harmonics with a soft attack and release.
void AddNote(std::vector<float>& out, double start, double length, int midi, float volume, bool organ)
{
    const double f = Frequency(midi);
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The gain climbs over the first 10 ms and falls over the last 40 ms, so a note doesn't
        // click when it starts or stops.
        const double env = std::min({1.0, t / 0.01, (length - t) / 0.04});
        double v = std::sin(2 * kPi * f * t);
        if (organ) {
            v = 0.6 * v + 0.25 * std::sin(4 * kPi * f * t) + 0.15 * std::sin(6 * kPi * f * t);
        }
        out[first + i] += static_cast<float>(v * env * volume);
    }
}
}  // namespace

engine::AudioClipRef MenuMusicClip()
{
    static const engine::AudioClipRef clip = [] {
        // Four bars of I - vi - IV - V in C, four beats each.
        const int roots[4] = {48, 45, 41, 43};
        const int melody[16] = {72, 76, 79, 76, 72, 69, 72, 76, 77, 76, 74, 72, 71, 74, 79, 74};
        const double total = 16 * kBeat;
        std::vector<float> mix(static_cast<size_t>(total * kRate), 0.0f);
        for (int bar = 0; bar < 4; ++bar) {
            for (int beat = 0; beat < 4; ++beat) {
                const double at = (bar * 4 + beat) * kBeat;
                const int step = beat == 1 || beat == 3 ? 7 : 0;  // root and fifth
                AddNote(mix, at, kBeat * 0.9, roots[bar] + step, 0.30f, false);
                AddNote(mix, at, kBeat * 0.95, melody[bar * 4 + beat], 0.22f, true);
                // The last off-beat note ends at beat 15.5 + 0.4 = 15.9 and the last melody note
                // at 15.95, so nothing is cut off at beat 16, where the loop restarts.
                AddNote(mix, at + kBeat / 2, kBeat * 0.4, roots[bar] + 24 + (beat % 2 == 0 ? 4 : 7), 0.10f, true);
            }
        }
        auto c = std::make_shared<engine::AudioClip>();
        c->id = "music/menu";
        c->sampleRate = kRate;
        c->samples.reserve(mix.size());
        for (float v : mix) {
            // At most three notes overlap, which peaks at 0.30 + 0.22 + 0.10 = 0.62, or about 0.5
            // after the 0.8 gain. The clamp matters only if the volumes are raised.
            const float clipped = std::max(-1.0f, std::min(1.0f, v * 0.8f));
            c->samples.push_back(static_cast<int16_t>(std::lround(clipped * 32000.0f)));
        }
        return engine::AudioClipRef(c);
    }();
    return clip;
}

}  // namespace pennantry::art
