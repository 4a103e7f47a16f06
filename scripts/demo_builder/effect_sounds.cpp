// The effect sounds of SETTING\Sound: short, soft tones and clicks.
#include "effect_sounds.h"

#include "platform/wave_pcm.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kRate = 44100;
constexpr double kPeak = 0.3; // of full scale: the effects sit well below the lesson sound

// One note: a sine with a little of its octave for warmth, a short attack so it does not
// click, and an exponential decay.
struct Note
{
    double at;        // seconds from the start of the sound
    double frequency; // Hz
    double length;    // seconds
    double decay;     // time constant of the fade, seconds
    double level = 1.0;
};

PcmMono render(double seconds, const QVector<Note> &notes, double noiseClick = 0)
{
    std::vector<double> mix(size_t(seconds * kRate), 0.0);
    for (const Note &n : notes) {
        const size_t first = size_t(n.at * kRate);
        const size_t count = size_t(n.length * kRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / kRate;
            const double attack = std::min(1.0, t / 0.004);
            const double release = std::min(1.0, (n.length - t) / 0.01);
            const double envelope = attack * release * std::exp(-t / n.decay);
            const double phase = 2 * std::numbers::pi * n.frequency * t;
            mix[first + i] += n.level * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        }
    }
    if (noiseClick > 0) {
        // A soft tick: a few milliseconds of smoothed noise.
        quint32 seed = 12345;
        double smooth = 0;
        const size_t count = std::min(mix.size(), size_t(noiseClick * kRate));
        for (size_t i = 0; i < count; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
            smooth += 0.35 * (white - smooth);
            mix[i] += 0.8 * smooth * std::exp(-double(i) / kRate / 0.003);
        }
    }
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    PcmMono pcm;
    pcm.sampleRate = kRate;
    pcm.samples.reserve(mix.size());
    for (double v : mix)
        pcm.samples.push_back(qint16(std::lround(v / (peak > 0 ? peak : 1) * kPeak * 32767)));
    return pcm;
}

} // namespace

QVector<EffectSound> makeEffectSounds()
{
    // Pitches: C5 523, E5 659, G5 784, C6 1047, E6 1319, G6 1568, A4 440, F4 349, D4 294.
    const QVector<std::pair<const char *, PcmMono>> sounds = {
        // A word spelt right: two bright rising notes.
        {"WordRight.wav", render(0.22, {{0.0, 1047, 0.09, 0.06}, {0.08, 1568, 0.14, 0.07}})},
        // A wrong letter or answer: two low falling notes, muted.
        {"wrong.wav", render(0.26, {{0.0, 392, 0.11, 0.08, 0.9}, {0.11, 294, 0.15, 0.09, 0.9}})},
        // A key typed: a very short tick with a faint ping.
        {"type.wav", render(0.05, {{0.0, 2093, 0.05, 0.008, 0.25}}, 0.02)},
        // Pressing and releasing clickable text: soft low and high ticks.
        {"MouDown.wav", render(0.06, {{0.0, 740, 0.06, 0.015, 0.6}}, 0.015)},
        {"MouUp.wav", render(0.06, {{0.0, 1109, 0.06, 0.012, 0.6}}, 0.015)},
        // A sentence completed: a rising three-note chime.
        {"SenDone.wav", render(0.36, {{0.0, 784, 0.12, 0.08}, {0.09, 1047, 0.12, 0.08}, {0.18, 1319, 0.18, 0.1}})},
        // A sentence wrong: two falling notes, softer than a success.
        {"SenWrong.wav", render(0.32, {{0.0, 440, 0.14, 0.1}, {0.14, 349, 0.18, 0.11}})},
        // A sentence taken into the notebook: one bell-like note with a fifth above it.
        {"Reg.wav", render(0.4, {{0.0, 1319, 0.4, 0.12}, {0.0, 1976, 0.3, 0.07, 0.35}})},
    };
    QVector<EffectSound> out;
    for (const auto &[name, pcm] : sounds)
        out.append(EffectSound{QString::fromLatin1(name), WavePcm::write(pcm)});
    return out;
}
