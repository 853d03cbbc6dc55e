/*
 * Synthesizes the game's sound effects in code, without sound files. TonesOf lists the tones of an
 * effect, Render adds each one into a float buffer, and Make sizes that buffer, mixes the tones
 * and converts the result to 16-bit samples. GameEffectClip makes all clips on its first call and
 * hands out the stored ones afterwards. The effect's number is the index into both the names and
 * the clips, so their order has to follow the enum.
 */
#include "art/game_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pennantry::art {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// The voices of the effects: tonal, so each reads as a thing (a bat, a voice,
// an organ, a pole) and none as hiss.
enum class Voice {
    Knock,  // a wooden hit: a falling pitch, fast decay
    Organ,  // the park's organ
    Umpire, // a buzzy vowel, the umpire's shout
    Metal,  // inharmonic ringing partials
};

struct Tone {
    double start;   // seconds
    double length;  // seconds
    double from;    // Hz at the start
    double to;      // Hz at the end (a glide)
    Voice voice;
    float volume;
    double decay;   // per second, exponential; 0 holds the level
};

// Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz and 60 about 261.6 Hz.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
Tone Note(double start, double length, int note, float volume = 0.4f)
{
    return {start, length, Midi(note), Midi(note), Voice::Organ, volume, 1.5};
}

// Takes the phase in radians and gives one sample before envelope and volume.
double Wave(Voice voice, double phase)
{
    switch (voice) {
        case Voice::Knock: return std::sin(phase) + 0.3 * std::sin(2.7 * phase);
        case Voice::Organ: return 0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        case Voice::Umpire: {
            static constexpr std::array<double, 6> kHarmonics{1.0, 0.9, 0.7, 0.55, 0.3, 0.2};
            double v = 0;
            for (size_t h = 0; h < kHarmonics.size(); ++h) {
                v += kHarmonics[h] * std::sin(static_cast<double>(h + 1) * phase);
            }
            // The harmonics add up to 3.65 at most, so the result stays within about 1.52; at the
            // loudest shout's volume of 0.6 that is 0.91, under the clipping level.
            return v / 2.4;
        }
        case Voice::Metal:
            // The partials are not whole multiples of the base pitch, which makes the ear hear
            // struck metal rather than a note.
            return 0.5 * std::sin(phase) + 0.3 * std::sin(2.76 * phase) + 0.2 * std::sin(5.4 * phase) +
                   0.12 * std::sin(8.93 * phase);
    }
    return 0;
}

void Render(std::vector<float>& out, const Tone& t)
{
    const auto first = static_cast<size_t>(t.start * kRate);
    const auto count = static_cast<size_t>(t.length * kRate);
    double phase = 0;
    // Tones are added to what is already there, so they may overlap. The second test keeps the
    // writes inside the buffer, and a zero length gives no samples and never reaches the division
    // by it.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double f = t.from + (t.to - t.from) * (s / t.length);
        // The phase is summed step by step because the pitch glides. Using f times s instead would
        // bend twice as far: a glide from 220 to 140 Hz would end at 60.
        phase += 2 * kPi * f / kRate;
        // Fades in over 4 ms and out over 20 ms, since a tone cut off at full level would click.
        const double edges = std::min({1.0, s / 0.004, (t.length - s) / 0.02});
        const double env = edges * std::exp(-t.decay * s);
        out[first + i] += static_cast<float>(Wave(t.voice, phase) * env * t.volume);
    }
}

std::vector<Tone> TonesOf(GameEffect effect)
{
    using V = Voice;
    // The braces follow Tone's order: start, length, from, to, voice, volume, decay.
    switch (effect) {
        case GameEffect::WeakHit: return {{0, 0.12, 220, 140, V::Knock, 0.6f, 30}};
        case GameEffect::OkHit: return {{0, 0.15, 420, 260, V::Knock, 0.7f, 24}, {0, 0.03, 1200, 900, V::Knock, 0.3f, 60}};
        case GameEffect::GoodHit:
            return {{0, 0.2, 700, 380, V::Knock, 0.8f, 18}, {0, 0.3, 1400, 1400, V::Metal, 0.25f, 12}};
        case GameEffect::CatchBall: return {{0, 0.08, 160, 90, V::Knock, 0.7f, 45}};
        case GameEffect::BallBounce: return {{0, 0.07, 300, 200, V::Knock, 0.5f, 50}};
        case GameEffect::BallHitWall:
            return {{0, 0.22, 110, 70, V::Knock, 0.8f, 16}, {0.01, 0.1, 180, 120, V::Knock, 0.4f, 30}};
        case GameEffect::Slide: return {{0, 0.35, 400, 120, V::Organ, 0.25f, 4}};
        case GameEffect::Error: return {Note(0, 0.18, 62), Note(0.18, 0.3, 57)};
        case GameEffect::Foul: return {Note(0, 0.12, 67), Note(0.12, 0.2, 60)};
        case GameEffect::UmpBall: return {{0, 0.35, 150, 120, V::Umpire, 0.5f, 2}};
        case GameEffect::UmpOut: return {{0, 0.4, 190, 120, V::Umpire, 0.55f, 2}};
        case GameEffect::UmpSafe:
            return {{0, 0.2, 150, 190, V::Umpire, 0.5f, 0}, {0.2, 0.35, 190, 165, V::Umpire, 0.5f, 3}};
        case GameEffect::RunScored:
            return {Note(0, 0.12, 60), Note(0.12, 0.12, 64), Note(0.24, 0.12, 67), Note(0.36, 0.3, 72)};
        case GameEffect::FoulPole: return {{0, 1.0, 520, 520, V::Metal, 0.6f, 3.5}};
        case GameEffect::Strike1: return {{0, 0.35, 170, 150, V::Umpire, 0.5f, 2}};
        case GameEffect::Strike2:
            return {{0, 0.22, 170, 150, V::Umpire, 0.5f, 2}, {0.28, 0.25, 160, 140, V::Umpire, 0.5f, 3}};
        case GameEffect::Strike3:
            return {{0, 0.2, 200, 220, V::Umpire, 0.55f, 0}, {0.22, 0.5, 220, 130, V::Umpire, 0.6f, 2}};
        case GameEffect::Single: return {Note(0, 0.3, 72)};
        case GameEffect::Double: return {Note(0, 0.18, 72), Note(0.18, 0.3, 76)};
        case GameEffect::Triple: return {Note(0, 0.16, 72), Note(0.16, 0.16, 76), Note(0.32, 0.3, 79)};
        // Three notes climb, and the last three sound together from 0.42 s. Their volumes are
        // lower because they add up, to 0.75 here.
        case GameEffect::Homerun:
            return {Note(0, 0.14, 67), Note(0.14, 0.14, 72), Note(0.28, 0.14, 76), Note(0.42, 0.7, 79, 0.3f),
                    Note(0.42, 0.7, 72, 0.25f), Note(0.42, 0.7, 84, 0.2f)};
        case GameEffect::OppHomer: return {Note(0, 0.25, 67, 0.3f), Note(0.25, 0.25, 63, 0.3f), Note(0.5, 0.4, 60, 0.3f)};
        case GameEffect::Ball4:
            return {{0, 0.25, 140, 120, V::Umpire, 0.5f, 2}, {0.3, 0.35, 140, 110, V::Umpire, 0.5f, 3}};
    }
    return {};
}

engine::AudioClipRef Make(GameEffect effect)
{
    const std::vector<Tone> tones = TonesOf(effect);
    double end = 0;
    for (const Tone& t : tones) {
        // The clip ends with the latest tone, not after the sum of all: OkHit's two tones start
        // together, so it lasts 0.15 s, or 3307 samples.
        end = std::max(end, t.start + t.length);
    }
    std::vector<float> mix(static_cast<size_t>(end * kRate), 0.0f);
    for (const Tone& t : tones) {
        Render(mix, t);
    }
    auto c = std::make_shared<engine::AudioClip>();
    c->id = "sfx/" + std::string(GameEffectName(effect));
    c->sampleRate = kRate;
    c->samples.reserve(mix.size());
    for (float v : mix) {
        // Overlapping tones may add up past 1, and the clamp keeps them in the range of int16_t:
        // the largest value is 32000, below its limit of 32767.
        c->samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000.0f)));
    }
    return c;
}

}  // namespace

std::string_view GameEffectName(GameEffect effect)
{
    static constexpr std::array<std::string_view, kGameEffectCount> kNames{
        "weak_hit", "ok_hit",    "good_hit",   "catch_ball", "ball_bounce", "ball_hit_wall", "slide",  "error",
        "foul",     "ump_ball",  "ump_out",    "ump_safe",   "run_scored",  "foul_pole",     "strike1", "strike2",
        "strike3",  "single",    "double",     "triple",     "homerun",     "opp_homer",     "ball4"};
    // A value outside the enum throws here instead of reading past the array. A name missing from
    // the end of the list would still compile and come out empty.
    return kNames.at(static_cast<size_t>(effect));
}

engine::AudioClipRef GameEffectClip(GameEffect effect)
{
    // All made together on first use (a static's start is thread-safe).
    static const std::array<engine::AudioClipRef, kGameEffectCount> clips = [] {
        std::array<engine::AudioClipRef, kGameEffectCount> made;
        for (int e = 0; e < kGameEffectCount; ++e) {
            made.at(static_cast<size_t>(e)) = Make(static_cast<GameEffect>(e));
        }
        return made;
    }();
    return clips.at(static_cast<size_t>(effect));
}

}  // namespace pennantry::art
