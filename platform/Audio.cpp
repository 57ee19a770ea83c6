// The shared SDL_mixer device, its buffers and the simple whole-file player.
#include "platform/Audio.h"

#include "data/ByteOrder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace {

// Channel 0 belongs to the simple player; buffers take the others, one each.
constexpr int kSimpleChannel = 0;
constexpr int kFirstChannels = 16;

struct DeviceState {
    int open_count = 0;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<bool> channel_used = std::vector<bool>(kFirstChannels, false);
    Mix_Chunk* simple_chunk = nullptr;
};

// Never destroyed: a player that is a process-wide object may close the device after static
// destruction has begun.
DeviceState& State()
{
    static DeviceState& state = *new DeviceState();
    return state;
}

int TakeChannel()
{
    DeviceState& state = State();
    for (size_t i = kSimpleChannel + 1; i < state.channel_used.size(); ++i) {
        if (!state.channel_used[i]) {
            state.channel_used[i] = true;
            return static_cast<int>(i);
        }
    }
    state.channel_used.push_back(true);
    Mix_AllocateChannels(static_cast<int>(state.channel_used.size()));
    return static_cast<int>(state.channel_used.size() - 1);
}

// Converts whole frames of samples to the device's format.
bool Convert(const PcmFormat& format, SDL_AudioFormat source_format, const uint8_t* data, size_t length,
             std::vector<uint8_t>& out)
{
    const DeviceState& state = State();
    SDL_AudioStream* stream = SDL_NewAudioStream(source_format, static_cast<Uint8>(format.channels),
                                                 format.samples_per_second, state.format,
                                                 static_cast<Uint8>(state.channels), state.frequency);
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

void FreeSimpleChunk()
{
    DeviceState& state = State();
    if (state.simple_chunk) {
        Mix_HaltChannel(kSimpleChannel);
        Mix_FreeChunk(state.simple_chunk);
        state.simple_chunk = nullptr;
    }
}

} // namespace

AudioBuffer::~AudioBuffer()
{
    DeviceState& state = State();
    if (channel >= 0) {
        if (state.open_count > 0)
            Mix_HaltChannel(channel);
        state.channel_used[static_cast<size_t>(channel)] = false;
    }
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

void AudioBuffer::Play(bool restart)
{
    if (State().open_count == 0)
        return;
    if (!restart && Mix_Playing(channel))
        return;
    // Playing on a busy channel halts it first, so this restarts from the beginning.
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunk), 0) == channel)
        ++starts;
}

bool AudioBuffer::IsPlaying() const
{
    return State().open_count > 0 && Mix_Playing(channel) != 0;
}

void AudioBuffer::Halt()
{
    if (State().open_count > 0)
        Mix_HaltChannel(channel);
}

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    DeviceState& state = State();
    if (state.open_count == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        // About 23 ms of latency at 44.1 kHz.
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_QuerySpec(&state.frequency, &state.format, &state.channels);
        Mix_AllocateChannels(static_cast<int>(state.channel_used.size()));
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
    FreeSimpleChunk();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioBuffer> AudioDevice::CreateBuffer(const PcmFormat& format, const uint8_t* data, size_t length)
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
    if (length > 0 && !Convert(format, source_format, data, length, buffer->samples))
        return nullptr;
    // Mix_QuickLoad_RAW refuses an empty block; an empty file gets one silent frame.
    if (buffer->samples.empty())
        buffer->samples.assign(4, 0);
    buffer->chunk = Mix_QuickLoad_RAW(buffer->samples.data(), static_cast<Uint32>(buffer->samples.size()));
    if (!buffer->chunk)
        return nullptr;
    buffer->channel = TakeChannel();
    return buffer;
}

bool PlayWaveImage(const uint8_t* image, size_t size, bool restart)
{
    DeviceState& state = State();
    if (state.open_count == 0 || !image || size > INT_MAX || !HoldsItsChunks(image, size))
        return false;
    if (!restart && state.simple_chunk && Mix_Playing(kSimpleChannel))
        return false;
    FreeSimpleChunk();
    state.simple_chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image, static_cast<int>(size)), 1);
    if (!state.simple_chunk)
        return false;
    return Mix_PlayChannel(kSimpleChannel, state.simple_chunk, 0) == kSimpleChannel;
}

bool IsWaveImagePlaying()
{
    return State().open_count > 0 && State().simple_chunk && Mix_Playing(kSimpleChannel) != 0;
}
