// The shared audio device, its buffers and the simple whole-file player, mixed by our own few lines on
// SDL's audio thread: every channel is a run of samples already in the device's format, summed with
// clipping. SDL converts the files; no sound library beyond SDL itself is needed.
#include "platform/Audio.h"

#include "data/ByteOrder.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// Our sound files are mono 44.1 kHz; the device may differ, and SDL then converts them at load.
constexpr int kFrequency = 44100;
constexpr Uint8 kChannels = 1;
// About 23 ms of latency at 44.1 kHz.
constexpr Uint16 kDeviceFrames = 1024;

// Channel 0 belongs to the simple player; buffers take the others, one each.
constexpr size_t kSimpleChannel = 0;

// What one channel is playing: samples not owned (a buffer's, or the simple player's), read by the
// audio thread while the device lock is not held by the main thread.
struct Channel {
    bool used = false; // taken by a buffer (or the simple player)
    const Sint16* samples = nullptr;
    size_t count = 0;    // samples in all
    size_t position = 0; // next sample to mix; the channel is sounding while position < count
    bool Sounding() const { return samples && position < count; }
};

struct DeviceState {
    int open_count = 0;
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec device_format{}; // what the device plays: every sound is converted to it
    bool paused = false;           // paused by the frame loop while it sleeps
    std::vector<Channel> channels = std::vector<Channel>(16);
    std::vector<uint8_t> simple_samples; // the simple player's sound, in the device's format
};

// Never destroyed: a player that is a process-wide object may close the device after static
// destruction has begun.
DeviceState& State()
{
    static DeviceState& state = *new DeviceState();
    return state;
}

// Holds the audio thread off the channels for the lifetime of the guard.
class DeviceLock {
public:
    DeviceLock() : id(State().id) { SDL_LockAudioDevice(id); }
    ~DeviceLock() { SDL_UnlockAudioDevice(id); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID id;
};

// Runs on SDL's audio thread, under the device lock.
void Mix(void*, Uint8* stream, int length)
{
    Sint16* out = reinterpret_cast<Sint16*>(stream);
    const size_t wanted = static_cast<size_t>(length) / sizeof(Sint16);
    std::fill(out, out + wanted, Sint16{0});
    for (Channel& channel : State().channels) {
        if (!channel.Sounding())
            continue;
        const size_t n = std::min(wanted, channel.count - channel.position);
        const Sint16* in = channel.samples + channel.position;
        for (size_t i = 0; i < n; ++i)
            out[i] = static_cast<Sint16>(std::clamp(out[i] + in[i], SHRT_MIN, SHRT_MAX));
        channel.position += n;
    }
}

size_t TakeChannel()
{
    DeviceState& state = State();
    DeviceLock lock;
    for (size_t i = kSimpleChannel + 1; i < state.channels.size(); ++i) {
        if (!state.channels[i].used) {
            state.channels[i] = Channel();
            state.channels[i].used = true;
            return i;
        }
    }
    state.channels.emplace_back().used = true;
    return state.channels.size() - 1;
}

// Starts samples (device format) on a channel from their beginning.
void Start(size_t index, const uint8_t* samples, size_t size)
{
    DeviceLock lock;
    Channel& channel = State().channels[index];
    channel.samples = reinterpret_cast<const Sint16*>(samples);
    channel.count = size / sizeof(Sint16);
    channel.position = 0;
}

void Stop(size_t index)
{
    DeviceLock lock;
    State().channels[index].samples = nullptr;
}

bool Sounding(size_t index)
{
    DeviceLock lock;
    return State().channels[index].Sounding();
}

// Converts whole frames of samples to the device's format.
bool Convert(SDL_AudioFormat source_format, int channels, int frequency, const uint8_t* data, size_t length,
             std::vector<uint8_t>& out)
{
    const SDL_AudioSpec& device = State().device_format;
    SDL_AudioStream* stream = SDL_NewAudioStream(source_format, static_cast<Uint8>(channels), frequency, device.format,
                                                 device.channels, device.freq);
    if (!stream)
        return false;
    bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    out.resize(static_cast<size_t>(available));
    if (available > 0) {
        const int got = SDL_AudioStreamGet(stream, out.data(), available);
        ok = got >= 0;
        out.resize(ok ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    out.shrink_to_fit();
    return ok;
}

// True for a RIFF WAVE image whose every chunk lies inside it. SDL allocates what a chunk claims
// before reading, so a few bytes claiming gigabytes must never reach it.
bool HoldsItsChunks(const uint8_t* image, size_t size)
{
    auto read32 = [image](size_t at) { return byte_order::Read32(image + at); };
    if (size < 12 || SDL_memcmp(image, "RIFF", 4) != 0 || SDL_memcmp(image + 8, "WAVE", 4) != 0)
        return false;
    size_t at = 12;
    while (size - at >= 8) {
        const uint32_t length = read32(at + 4);
        if (length > size - at - 8)
            return false;
        at += 8 + length + (length & 1);
        if (at > size)
            break;
    }
    return true;
}

} // namespace

AudioBuffer::~AudioBuffer()
{
    DeviceState& state = State();
    if (state.open_count == 0)
        return;
    DeviceLock lock;
    state.channels[static_cast<size_t>(channel)] = Channel();
}

void AudioBuffer::Play(bool restart)
{
    if (State().open_count == 0)
        return;
    if (!restart && Sounding(static_cast<size_t>(channel)))
        return;
    if (borrowed)
        Start(static_cast<size_t>(channel), borrowed, borrowed_size);
    else
        Start(static_cast<size_t>(channel), samples.data(), samples.size());
    ++starts;
}

bool AudioBuffer::IsPlaying() const
{
    return State().open_count > 0 && Sounding(static_cast<size_t>(channel));
}

void AudioBuffer::Halt()
{
    if (State().open_count > 0)
        Stop(static_cast<size_t>(channel));
}

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    DeviceState& state = State();
    if (state.open_count == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "Quorvane: no sound: %s\n", SDL_GetError());
            return nullptr;
        }
        SDL_AudioSpec want{};
        want.freq = kFrequency;
        want.format = AUDIO_S16SYS;
        want.channels = kChannels;
        want.samples = kDeviceFrames;
        want.callback = Mix;
        // The mixer only sums 16-bit samples; the rate and channel count may be the device's own.
        state.id = SDL_OpenAudioDevice(nullptr, 0, &want, &state.device_format,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (state.id == 0) {
            std::fprintf(stderr, "Quorvane: no sound: %s\n", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        for (Channel& channel : state.channels)
            channel = Channel();
        state.paused = false;
        SDL_PauseAudioDevice(state.id, 0);
    }
    ++state.open_count;
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

int AudioDevice::OpenCount()
{
    return State().open_count;
}

AudioDevice::~AudioDevice()
{
    DeviceState& state = State();
    if (--state.open_count > 0)
        return;
    SDL_CloseAudioDevice(state.id);
    state.id = 0;
    state.simple_samples = std::vector<uint8_t>();
    for (Channel& channel : state.channels)
        channel = Channel();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioBuffer> AudioDevice::CreateBuffer(const PcmFormat& format, const uint8_t* data, size_t length,
                                                       bool borrow)
{
    if (format.format_tag != 1 || format.channels < 1 || format.channels > 8 || format.samples_per_second < 1 ||
        format.samples_per_second > 384000)
        return nullptr;
    SDL_AudioFormat source_format;
    switch (format.bits_per_sample) {
    case 8: source_format = AUDIO_U8; break;
    case 16: source_format = AUDIO_S16LSB; break;
    default: return nullptr;
    }
    const size_t frame = static_cast<size_t>(format.channels) * (format.bits_per_sample / 8);
    length -= length % frame;
    if (length > INT_MAX)
        return nullptr;

    std::unique_ptr<AudioBuffer> buffer(new AudioBuffer());
    const SDL_AudioSpec& device = State().device_format;
    const bool as_played = source_format == device.format && format.channels == device.channels &&
                           format.samples_per_second == device.freq &&
                           reinterpret_cast<uintptr_t>(data) % alignof(Sint16) == 0;
    if (borrow && as_played) {
        buffer->borrowed = data;
        buffer->borrowed_size = length;
    } else if (length > 0 &&
               !Convert(source_format, format.channels, format.samples_per_second, data, length, buffer->samples))
        return nullptr;
    buffer->channel = static_cast<int>(TakeChannel());
    return buffer;
}

bool PlayWaveImage(const uint8_t* image, size_t size, bool restart)
{
    DeviceState& state = State();
    if (state.open_count == 0 || !image || size > INT_MAX || !HoldsItsChunks(image, size))
        return false;
    if (!restart && Sounding(kSimpleChannel))
        return false;
    SDL_AudioSpec wave;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(image, static_cast<int>(size)), 1, &wave, &samples, &length))
        return false;
    std::vector<uint8_t> converted;
    const size_t frame = static_cast<size_t>(wave.channels) * SDL_AUDIO_BITSIZE(wave.format) / 8;
    const bool ok = frame > 0 &&
                    Convert(wave.format, wave.channels, wave.freq, samples, length - length % frame, converted);
    SDL_FreeWAV(samples);
    if (!ok)
        return false;
    Stop(kSimpleChannel); // the audio thread lets go of the old samples before they are replaced
    state.simple_samples = std::move(converted);
    Start(kSimpleChannel, state.simple_samples.data(), state.simple_samples.size());
    return true;
}

bool IsWaveImagePlaying()
{
    return State().open_count > 0 && Sounding(kSimpleChannel);
}

void SetAudioPaused(bool paused)
{
    DeviceState& state = State();
    if (state.open_count == 0 || state.paused == paused)
        return;
    state.paused = paused;
    SDL_PauseAudioDevice(state.id, paused ? 1 : 0);
}
