// rovanta-make-update-sound: makes resources/Hero.aiff, the sound of a location update on the
// nearby-branches map: a soft two-note chime rising a fourth (G5, then C6 a little later), each note a
// bell-like tone that rings out, 0.8 s in all, as 16-bit mono AIFF at 22050 frames a second.
//
//     build/tools/rovanta-make-update-sound [OUTPUT]   # default: resources/Hero.aiff in the sources
//
// The sound is computed, not recorded, so running it again writes the same bytes.
#include "platform/media/AiffWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 22050;
constexpr double kLength = 0.8;   // seconds
constexpr double kPeak = 0.7;     // of full scale, about -3 dBFS
constexpr double kAttack = 0.004; // seconds of the rise at each note's start
constexpr double kFadeOut = 0.06; // seconds of the fade to silence at the end

struct Partial {
    double ratio;     // of the note's frequency
    double amplitude; // of the fundamental's
    double decay;     // seconds to fall to 1/e
};

// A bell-like tone: the fundamental rings longest; the octave and the slightly sharp twelfth, which
// give the strike its brightness, die away sooner.
constexpr Partial kPartials[] = {
    {1.0, 1.0, 0.28},
    {2.0, 0.35, 0.12},
    {3.01, 0.12, 0.06},
};

struct Note {
    double start;     // seconds
    double frequency; // Hz
    double loudness;
};

constexpr Note kNotes[] = {
    {0.0, 783.99, 0.8},   // G5
    {0.11, 1046.50, 1.0}, // C6
};

std::vector<double> synthesise() {
    const std::size_t frames = static_cast<std::size_t>(kLength * kRate);
    std::vector<double> mix(frames, 0.0);
    for (const Note& note : kNotes) {
        for (std::size_t i = static_cast<std::size_t>(note.start * kRate); i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate - note.start;
            const double attack = std::min(1.0, t / kAttack);
            double sample = 0;
            for (const Partial& p : kPartials)
                sample += p.amplitude * std::exp(-t / p.decay) *
                          std::sin(2 * std::numbers::pi * note.frequency * p.ratio * t);
            mix[i] += note.loudness * attack * sample;
        }
    }
    // Ends in silence, whatever rings on.
    const std::size_t fadeFrames = static_cast<std::size_t>(kFadeOut * kRate);
    for (std::size_t k = 0; k < fadeFrames; ++k)
        mix[frames - 1 - k] *= static_cast<double>(k) / fadeFrames;
    return mix;
}

std::vector<std::int16_t> toSamples(const std::vector<double>& mix) {
    double largest = 0;
    for (const double v : mix)
        largest = std::max(largest, std::abs(v));
    const double gain = largest > 0 ? kPeak * 32767 / largest : 0;
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const double v : mix)
        samples.push_back(static_cast<std::int16_t>(std::lround(v * gain)));
    return samples;
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path output =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::path(ROVANTA_SOURCE_DIR) / "resources/Hero.aiff";
    const auto bytes = platform::encodeAiff(toSamples(synthesise()), 1, kRate);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "make-update-sound: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("make-update-sound: wrote %s\n", output.c_str());
    return 0;
}
