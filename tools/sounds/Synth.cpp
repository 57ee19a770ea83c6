// Each sound is a few notes (sine partials with a gliding pitch) and bursts of filtered noise, shaped by
// smooth envelopes so that nothing clicks, then scaled to a fixed peak well below full scale.
#include "tools/sounds/Synth.h"

#include "data/ByteOrder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr double kPi = 3.14159265358979323846;

using Track = std::vector<double>;

// The silent track sets a sound's length; AddNote and AddNoise only add into it and stop at its
// end.
Track Silence(double seconds)
{
    return Track(static_cast<size_t>(std::lround(seconds * kSynthRate)), 0.0);
}

// 0 at t <= 0 rising smoothly (half a cosine) to 1 at t >= width.
double Rise(double t, double width)
{
    if (t >= width)
        return 1.0;
    if (t <= 0.0)
        return 0.0;
    // The half cosine starts and ends with zero slope, so envelopes have no corners. Halfway
    // through, t = width / 2 gives 0.5, and at a quarter it gives about 0.146.
    return 0.5 - 0.5 * std::cos(kPi * t / width);
}

// Each partial is a sine at ratio times the note's running frequency. decay_scale multiplies the
// note's decay constant, so 0.5 makes that partial fade twice as fast.
struct Partial {
    double ratio; // of the note's frequency
    double amplitude;
    double decay_scale = 1; // higher partials may fade faster (below 1)
};

// The sound functions set these fields with designated initialisers, which C++ requires in
// declaration order, so reordering the fields breaks them.
struct Note {
    double start = 0;         // seconds
    double length = 0.1;      // seconds
    double frequency = 440;   // Hz at the start
    double end_frequency = 0; // Hz at the end (exponential glide); 0 keeps the pitch
    double attack = 0.005;    // seconds
    double decay = 0;         // exponential time constant in seconds; 0 sustains
    double release = 0.02;    // seconds of fade before the end
    double gain = 1;
    std::vector<Partial> partials = {{1, 1}};
    double vibrato_rate = 0;  // Hz
    double vibrato_depth = 0; // fraction of the frequency
};

void AddNote(Track& track, const Note& note)
{
    // Start and length are rounded to whole samples.
    const size_t first = static_cast<size_t>(std::lround(note.start * kSynthRate));
    const size_t count = static_cast<size_t>(std::lround(note.length * kSynthRate));
    const double end = note.end_frequency > 0 ? note.end_frequency : note.frequency;
    // Phase is summed sample by sample rather than computed as 2πft, so the wave stays continuous
    // while the frequency glides or wobbles.
    std::vector<double> phase(note.partials.size(), 0.0);
    // Samples past the track's end are dropped, so a note longer than the track is cut short.
    for (size_t i = 0; i < count && first + i < track.size(); ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        // The exponential glide: for 150 to 55 Hz over 0.15 s, the midpoint t = 0.075 gives
        // sqrt(150 × 55), about 90.8 Hz.
        double frequency = note.frequency * std::pow(end / note.frequency, t / note.length);
        // The frequency swings by ±vibrato_depth, so 0.004 gives ±0.4%; a rate of 0 makes the sine
        // 0 and the pitch stays.
        frequency *= 1 + note.vibrato_depth * std::sin(2 * kPi * note.vibrato_rate * t);
        // The second Rise is 1 until release seconds before the end, then falls to 0 at the end,
        // so each note fades in and out.
        const double shape = Rise(t, note.attack) * Rise(note.length - t, note.release) * note.gain;
        double value = 0;
        for (size_t p = 0; p < note.partials.size(); ++p) {
            const Partial& partial = note.partials[p];
            // Each partial's time constant is the note's decay times its decay_scale; kBell's
            // second partial under a 0.09 s decay fades with 0.054 s.
            const double decay = note.decay > 0 ? std::exp(-t / (note.decay * partial.decay_scale)) : 1.0;
            // Partials at or above the rate / 2.2 are left out, keeping them below half the sample
            // rate where they would fold back; their phase still advances.
            if (frequency * partial.ratio < kSynthRate / 2.2)
                value += partial.amplitude * decay * std::sin(phase[p]);
            phase[p] += 2 * kPi * frequency * partial.ratio / kSynthRate;
        }
        // Adding mixes the notes and bursts into the track; the sum may pass 1, and Finish
        // rescales it.
        track[first + i] += shape * value;
    }
}

// Noise uses the same envelope fields as Note, with a band-pass centre that sweeps instead of a
// pitch.
struct NoiseBurst {
    double start = 0;      // seconds
    double length = 0.1;   // seconds
    double from_hz = 1000; // band centre at the start
    double to_hz = 1000;   // band centre at the end (exponential sweep)
    double q = 1;          // higher is narrower
    double attack = 0.01;
    double release = 0.03;
    double gain = 1;
    double tremolo_rate = 0;  // Hz
    double tremolo_depth = 0; // 0..1
};

// White noise through two band-pass state-variable filters in a row (steeper sides than one); the seed
// keeps every build identical.
void AddNoise(Track& track, const NoiseBurst& burst, uint32_t seed)
{
    const size_t first = static_cast<size_t>(std::lround(burst.start * kSynthRate));
    const size_t count = static_cast<size_t>(std::lround(burst.length * kSynthRate));
    // Each stage keeps its own filter state, and every burst starts it at rest.
    double low[2] = {0, 0}, band[2] = {0, 0};
    for (size_t i = 0; i < count && first + i < track.size(); ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        // The unsigned arithmetic wraps modulo 2^32, so the same seed always gives the same noise.
        seed = seed * 1664525u + 1013904223u;
        // seed >> 8 spans 0 to 2^24 - 1; dividing by 2^23 and taking 1 away gives about -1 to 1.
        const double white = static_cast<double>(seed >> 8) / (1 << 23) - 1.0;
        // The centre sweeps exponentially like a note's glide and is constant when from_hz equals
        // to_hz; from_hz must not be 0.
        const double centre = burst.from_hz * std::pow(burst.to_hz / burst.from_hz, t / burst.length);
        // Capping the centre at the rate / 8 keeps the coefficient at or below 2 sin(π/8), about
        // 0.765, where this filter form stays stable.
        const double f = 2 * std::sin(kPi * std::min(centre, kSynthRate / 8.0) / kSynthRate);
        double value = white;
        for (int stage = 0; stage < 2; ++stage) {
            low[stage] += f * band[stage];
            // band / q damps the filter: a larger q damps less and the band narrows.
            const double high = value - low[stage] - band[stage] / burst.q;
            band[stage] += f * high;
            // The first stage's band output is the second stage's input.
            value = band[stage];
        }
        double shape = Rise(t, burst.attack) * Rise(burst.length - t, burst.release) * burst.gain;
        // The tremolo scales the envelope between 1 and 1 - depth; with depth 0.7 it dips to 0.3
        // at each trough.
        shape *= 1 - burst.tremolo_depth * (0.5 - 0.5 * std::cos(2 * kPi * burst.tremolo_rate * t));
        track[first + i] += shape * value;
    }
}

// Scales the track so that its peak sits at peak_db below full scale and rounds to 16 bits.
std::vector<int16_t> Finish(const Track& track, double peak_db)
{
    double peak = 0;
    for (double value : track)
        peak = std::max(peak, std::abs(value));
    // With peak_db -6, 10^(-6/20) is about 0.501, so the loudest sample becomes about 16422. A
    // silent track gets scale 0 and stays all zeros, with no division by zero.
    const double scale = peak > 0 ? std::pow(10.0, peak_db / 20) * 32767 / peak : 0;
    std::vector<int16_t> samples(track.size());
    for (size_t i = 0; i < track.size(); ++i)
        samples[i] = static_cast<int16_t>(std::clamp<long>(std::lround(track[i] * scale), -32767, 32767));
    return samples;
}

// kBell's third partial is slightly off-harmonic and its upper partials fade faster; kBrass has
// harmonics 1 to 5, kReed only odd ones, and kSoft weak upper ones.
const std::vector<Partial> kBell = {{1, 1}, {2, 0.3, 0.6}, {3.01, 0.12, 0.4}};
const std::vector<Partial> kBrass = {{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.2}, {5, 0.12}};
const std::vector<Partial> kReed = {{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.14}};
const std::vector<Partial> kSoft = {{1, 1}, {2, 0.15}, {3, 0.11}, {5, 0.04}};

// A piece lands or is placed: a short soft thud.
std::vector<int16_t> PieceLands()
{
    // The note lasts as long as the track, so the release ends exactly at the last sample.
    Track track = Silence(0.15);
    AddNote(track, {.length = 0.15,
                    .frequency = 150,
                    .end_frequency = 55,
                    .attack = 0.002,
                    .decay = 0.05,
                    .release = 0.04,
                    .partials = {{1, 1}, {2, 0.25, 0.5}}});
    // Each sound passes its own seed, so the bursts differ from one another but are the same in
    // every build.
    AddNoise(track,
             {.length = 0.04, .from_hz = 900, .to_hz = 300, .q = 0.7, .attack = 0.002, .release = 0.03, .gain = 0.3},
             1);
    return Finish(track, -6);
}

// A piece has entered: a tiny blip.
std::vector<int16_t> PieceEnters()
{
    Track track = Silence(0.06);
    AddNote(track, {.length = 0.06,
                    .frequency = 1800,
                    .end_frequency = 1500,
                    .attack = 0.002,
                    .decay = 0.015,
                    .release = 0.02,
                    .partials = {{1, 1}, {2, 0.2}}});
    return Finish(track, -14);
}

// Lines or groups vanish: a bright rising arpeggio with a shimmer over it.
std::vector<int16_t> LinesVanish()
{
    Track track = Silence(0.52);
    // The five notes start 0.06 s apart, with gain falling from 1 to 0.6; the last starts at 0.24
    // and lasts 0.28, ending at 0.52, the track's length.
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
    for (int i = 0; i < 5; ++i)
        AddNote(track, {.start = 0.06 * i,
                        .length = 0.28,
                        .frequency = notes[i],
                        .attack = 0.003,
                        .decay = 0.09,
                        .release = 0.06,
                        .gain = 1 - 0.1 * i,
                        .partials = kBell});
    AddNoise(track,
             {.length = 0.52, .from_hz = 4500, .to_hz = 5500, .q = 4, .attack = 0.1, .release = 0.3, .gain = 0.15}, 2);
    return Finish(track, -5);
}

// A placement is refused: two low buzzing bonks.
std::vector<int16_t> PlacementRefused()
{
    Track track = Silence(0.29);
    // Two 0.14 s notes at 0 and 0.15; the second ends at 0.29, the track's length.
    for (double start : {0.0, 0.15})
        AddNote(track, {.start = start,
                        .length = 0.14,
                        .frequency = 130,
                        .end_frequency = 110,
                        .attack = 0.004,
                        .decay = 0.12,
                        .release = 0.04,
                        .partials = kReed});
    return Finish(track, -6);
}

// A drop or glide starts: a quick downward swoosh.
std::vector<int16_t> DropStarts()
{
    Track track = Silence(0.22);
    // The noise sweeps from 3500 down to 350 Hz, with a faint falling tone under it at gain 0.08.
    AddNoise(track, {.length = 0.22, .from_hz = 3500, .to_hz = 350, .q = 2, .attack = 0.03, .release = 0.12}, 3);
    AddNote(track, {.length = 0.22,
                    .frequency = 700,
                    .end_frequency = 180,
                    .attack = 0.02,
                    .decay = 0.15,
                    .release = 0.1,
                    .gain = 0.08});
    return Finish(track, -6);
}

// The level goes up: a short three-note fanfare.
std::vector<int16_t> LevelUp()
{
    Track track = Silence(0.58);
    // The first two notes run back to back for 0.12 s each; with no decay they hold until their
    // release.
    AddNote(track,
            {.start = 0.0, .length = 0.12, .frequency = 523.25, .attack = 0.01, .release = 0.03, .partials = kBrass});
    AddNote(track,
            {.start = 0.12, .length = 0.12, .frequency = 659.25, .attack = 0.01, .release = 0.03, .partials = kBrass});
    AddNote(track, {.start = 0.24,
                    .length = 0.34,
                    .frequency = 783.99,
                    .attack = 0.01,
                    .decay = 0.5,
                    .release = 0.12,
                    .partials = kBrass,
                    .vibrato_rate = 5.5,
                    .vibrato_depth = 0.004});
    // The same start and length as the top note, an octave below (392 is half of 783.99), as a
    // single sine at gain 0.3.
    AddNote(track, {.start = 0.24,
                    .length = 0.34,
                    .frequency = 392.0,
                    .attack = 0.02,
                    .decay = 0.5,
                    .release = 0.12,
                    .gain = 0.3});
    return Finish(track, -5);
}

// A button is clicked.
std::vector<int16_t> ButtonClick()
{
    Track track = Silence(0.05);
    AddNote(
        track,
        {.length = 0.05, .frequency = 2200, .end_frequency = 1800, .attack = 0.001, .decay = 0.008, .release = 0.015});
    AddNoise(
        track,
        {.length = 0.025, .from_hz = 4000, .to_hz = 3000, .q = 1.5, .attack = 0.001, .release = 0.018, .gain = 0.4}, 4);
    // It peaks at -10 dB, quieter than the game sounds' -5 or -6.
    return Finish(track, -10);
}

// A panel opens: a soft rising whoosh ending in a chime.
std::vector<int16_t> PanelOpens()
{
    Track track = Silence(0.4);
    // The whoosh rises to 0.3 s; the chimes enter at 0.18 and 0.24 and overlap it, and the second
    // ends at 0.40, the track's end.
    AddNoise(track,
             {.length = 0.3, .from_hz = 500, .to_hz = 2500, .q = 1.5, .attack = 0.12, .release = 0.15, .gain = 0.5}, 5);
    AddNote(track, {.start = 0.18,
                    .length = 0.22,
                    .frequency = 1318.5,
                    .attack = 0.004,
                    .decay = 0.1,
                    .release = 0.06,
                    .gain = 0.6,
                    .partials = kBell});
    AddNote(track, {.start = 0.24,
                    .length = 0.16,
                    .frequency = 1975.5,
                    .attack = 0.004,
                    .decay = 0.08,
                    .release = 0.06,
                    .gain = 0.4,
                    .partials = kBell});
    return Finish(track, -7);
}

// A panel closes: the same falling.
std::vector<int16_t> PanelCloses()
{
    Track track = Silence(0.35);
    // It mirrors the opening: the noise falls from 2500 to 450 Hz, and the chimes go from the
    // higher note to the lower one.
    AddNoise(track,
             {.length = 0.28, .from_hz = 2500, .to_hz = 450, .q = 1.5, .attack = 0.04, .release = 0.15, .gain = 0.5},
             6);
    AddNote(track, {.length = 0.18,
                    .frequency = 1318.5,
                    .attack = 0.004,
                    .decay = 0.08,
                    .release = 0.06,
                    .gain = 0.4,
                    .partials = kBell});
    AddNote(track, {.start = 0.1,
                    .length = 0.25,
                    .frequency = 987.8,
                    .attack = 0.004,
                    .decay = 0.1,
                    .release = 0.08,
                    .gain = 0.5,
                    .partials = kBell});
    return Finish(track, -7);
}

// The side panels start to move: a mechanical slide with a ratchet in it.
std::vector<int16_t> PanelsSlide()
{
    Track track = Silence(0.4);
    // A 28 Hz tremolo at depth 0.7 chops the noise into pulses, 28 dips to 0.3 a second.
    AddNoise(track,
             {.length = 0.4,
              .from_hz = 600,
              .to_hz = 900,
              .q = 0.8,
              .attack = 0.02,
              .release = 0.1,
              .tremolo_rate = 28,
              .tremolo_depth = 0.7},
             7);
    // With a 1 s decay constant the hum barely fades over its 0.4 s, and its pitch rises slightly
    // from 95 to 110 Hz.
    AddNote(track, {.length = 0.4,
                    .frequency = 95,
                    .end_frequency = 110,
                    .attack = 0.03,
                    .decay = 1,
                    .release = 0.1,
                    .gain = 0.35,
                    .partials = {{1, 1}, {2, 0.5}, {3, 0.25}}});
    return Finish(track, -7);
}

// No event plays it: a neutral soft tone.
std::vector<int16_t> NeutralTone()
{
    Track track = Silence(0.25);
    AddNote(track, {.length = 0.25,
                    .frequency = 660,
                    .attack = 0.02,
                    .decay = 0.15,
                    .release = 0.08,
                    .partials = {{1, 1}, {2, 0.1}}});
    return Finish(track, -9);
}

// The game is over: a descending minor motif.
std::vector<int16_t> GameOver()
{
    Track track = Silence(0.58);
    AddNote(track, {.start = 0.0,
                    .length = 0.14,
                    .frequency = 392.0,
                    .attack = 0.01,
                    .decay = 0.4,
                    .release = 0.03,
                    .partials = kSoft});
    AddNote(track, {.start = 0.14,
                    .length = 0.14,
                    .frequency = 311.13,
                    .attack = 0.01,
                    .decay = 0.4,
                    .release = 0.03,
                    .partials = kSoft});
    // The last note holds longest and sags slightly, from 261.63 to 256 Hz.
    AddNote(track, {.start = 0.28,
                    .length = 0.3,
                    .frequency = 261.63,
                    .end_frequency = 256,
                    .attack = 0.01,
                    .decay = 0.35,
                    .release = 0.12,
                    .partials = kSoft});
    return Finish(track, -5);
}

// An ornament comes back to rest: a gentle bell.
std::vector<int16_t> OrnamentRests()
{
    Track track = Silence(0.5);
    // The upper partials at 2.76 and 5.4 times the pitch are not whole multiples of it, which
    // gives the bell colour.
    AddNote(track, {.length = 0.5,
                    .frequency = 1046.5,
                    .attack = 0.003,
                    .decay = 0.18,
                    .release = 0.1,
                    .partials = {{1, 1}, {2, 0.2, 0.7}, {2.76, 0.35, 0.5}, {5.4, 0.15, 0.3}}});
    return Finish(track, -8);
}

// Copies exactly four bytes, so every tag must have at least four characters.
void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

const std::vector<SynthSound>& AllSynthSounds()
{
    // The list is built on the first call only, and every call returns the same 13 entries.
    static const std::vector<SynthSound> sounds = {
        {"g0", PieceLands},  {"g1", PieceEnters}, {"g2", LinesVanish},   {"g3", PlacementRefused}, {"g4", DropStarts},
        {"g5", LevelUp},     {"i0", ButtonClick}, {"i1", PanelOpens},    {"i2", PanelCloses},      {"i3", PanelsSlide},
        {"i4", NeutralTone}, {"i5", GameOver},    {"i6", OrnamentRests},
    };
    return sounds;
}

std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, int rate)
{
    // Each 16-bit sample takes 2 bytes, so 100 samples give 200 data bytes.
    const uint32_t length = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + length);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after these first 8 bytes, the 36 header bytes plus the
    // data: 236 for 200 data bytes.
    byte_order::Append32(out, 36 + length);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    // A plain PCM format block is 16 bytes long.
    byte_order::Append32(out, 16);
    byte_order::Append16(out, 1); // integer PCM
    byte_order::Append16(out, 1); // mono
    byte_order::Append32(out, static_cast<uint32_t>(rate));
    // Mono 16-bit audio takes 2 bytes per sample frame, so the byte rate is twice the sample rate.
    byte_order::Append32(out, static_cast<uint32_t>(rate * 2)); // bytes per second
    byte_order::Append16(out, 2);                               // block alignment
    byte_order::Append16(out, 16);                              // bits per sample
    PutTag(out, "data");
    byte_order::Append32(out, length);
    for (int16_t sample : samples)
        byte_order::Append16(out, static_cast<uint16_t>(sample));
    return out;
}

bool WriteAllSynthSounds(const std::string& folder, std::string& error)
{
    std::error_code code;
    // Creates the folder and any parents; a folder that already exists gives no error.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create " + folder + ": " + code.message();
        return false;
    }
    for (const SynthSound& sound : AllSynthSounds()) {
        const std::filesystem::path path = std::filesystem::path(folder) / (std::string(sound.name) + ".wav");
        // Each sound is synthesised afresh when its file is written.
        const std::vector<uint8_t> bytes = EncodeWave(sound.make(), kSynthRate);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        // Checking after close also catches a failed final flush; the loop stops at the first
        // failure, and files written before it stay.
        if (!file) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}
