// The shared SDL_mixer device, its buffers and the simple whole-file player. SDL_mixer is not linked:
// it is loaded when the device is first opened, after the intro is on the screen, so that the start
// does not wait for it and a missing or broken sound library only makes the program silent.
#include "platform/Audio.h"

#include "data/ByteOrder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// The SDL_mixer functions used here, looked up in the loaded library; the header gives their types.
struct MixerFunctions {
    decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
    decltype(&Mix_CloseAudio) close_audio = nullptr;
    decltype(&Mix_FreeChunk) free_chunk = nullptr;
    decltype(&Mix_HaltChannel) halt_channel = nullptr;
    decltype(&Mix_LoadWAV_RW) load_wav_rw = nullptr;
    decltype(&Mix_OpenAudio) open_audio = nullptr;
    decltype(&Mix_PlayChannel) play_channel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_QuerySpec) query_spec = nullptr;
    decltype(&Mix_QuickLoad_RAW) quick_load_raw = nullptr;
};

struct MixerLibrary {
    std::string name = kMixerLibrary;
    bool tried = false;
    void* handle = nullptr; // null until loaded, and when it could not be
    MixerFunctions functions;
};

// Never destroyed, as the device state below.
MixerLibrary& Library()
{
    static MixerLibrary& library = *new MixerLibrary();
    return library;
}

template <typename Function>
bool Find(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
    return function != nullptr;
}

// Loads the library on the first call; false (after one line on standard error) when it cannot be
// loaded or lacks a function.
bool LoadMixer()
{
    MixerLibrary& library = Library();
    if (library.tried)
        return library.handle != nullptr;
    library.tried = true;
    void* handle = SDL_LoadObject(library.name.c_str());
    MixerFunctions& f = library.functions;
    const bool complete = handle && Find(handle, "Mix_AllocateChannels", f.allocate_channels) &&
                          Find(handle, "Mix_CloseAudio", f.close_audio) &&
                          Find(handle, "Mix_FreeChunk", f.free_chunk) &&
                          Find(handle, "Mix_HaltChannel", f.halt_channel) &&
                          Find(handle, "Mix_LoadWAV_RW", f.load_wav_rw) &&
                          Find(handle, "Mix_OpenAudio", f.open_audio) &&
                          Find(handle, "Mix_PlayChannel", f.play_channel) && Find(handle, "Mix_Playing", f.playing) &&
                          Find(handle, "Mix_QuerySpec", f.query_spec) &&
                          Find(handle, "Mix_QuickLoad_RAW", f.quick_load_raw);
    if (!complete) {
        if (handle)
            std::fprintf(stderr, "Quorvane: no sound: %s is not a usable sound library\n", library.name.c_str());
        else
            std::fprintf(stderr, "Quorvane: no sound: %s\n", SDL_GetError());
        if (handle)
            SDL_UnloadObject(handle);
        f = MixerFunctions();
        return false;
    }
    library.handle = handle;
    return true;
}

// Only called while the device is open (or for a chunk made while it was), so the library is loaded.
const MixerFunctions& Mixer()
{
    return Library().functions;
}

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
    Mixer().allocate_channels(static_cast<int>(state.channel_used.size()));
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
        Mixer().halt_channel(kSimpleChannel);
        Mixer().free_chunk(state.simple_chunk);
        state.simple_chunk = nullptr;
    }
}

} // namespace

AudioBuffer::~AudioBuffer()
{
    DeviceState& state = State();
    if (channel >= 0) {
        if (state.open_count > 0)
            Mixer().halt_channel(channel);
        state.channel_used[static_cast<size_t>(channel)] = false;
    }
    if (chunk && Mixer().free_chunk)
        Mixer().free_chunk(static_cast<Mix_Chunk*>(chunk));
}

void AudioBuffer::Play(bool restart)
{
    if (State().open_count == 0)
        return;
    if (!restart && Mixer().playing(channel))
        return;
    // Playing on a busy channel halts it first, so this restarts from the beginning.
    if (Mixer().play_channel(channel, static_cast<Mix_Chunk*>(chunk), 0) == channel)
        ++starts;
}

bool AudioBuffer::IsPlaying() const
{
    return State().open_count > 0 && Mixer().playing(channel) != 0;
}

void AudioBuffer::Halt()
{
    if (State().open_count > 0)
        Mixer().halt_channel(channel);
}

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    DeviceState& state = State();
    if (state.open_count == 0) {
        if (!LoadMixer() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        // About 23 ms of latency at 44.1 kHz.
        if (Mixer().open_audio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mixer().query_spec(&state.frequency, &state.format, &state.channels);
        Mixer().allocate_channels(static_cast<int>(state.channel_used.size()));
    }
    ++state.open_count;
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

bool SetAudioLibrary(const std::string& name)
{
    MixerLibrary& library = Library();
    if (State().open_count > 0)
        return false;
    if (library.handle)
        SDL_UnloadObject(library.handle);
    library.handle = nullptr;
    library.functions = MixerFunctions();
    library.tried = false;
    library.name = name.empty() ? kMixerLibrary : name;
    return true;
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
    Mixer().halt_channel(-1);
    Mixer().close_audio();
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
    buffer->chunk = Mixer().quick_load_raw(buffer->samples.data(), static_cast<Uint32>(buffer->samples.size()));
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
    if (!restart && state.simple_chunk && Mixer().playing(kSimpleChannel))
        return false;
    FreeSimpleChunk();
    state.simple_chunk = Mixer().load_wav_rw(SDL_RWFromConstMem(image, static_cast<int>(size)), 1);
    if (!state.simple_chunk)
        return false;
    return Mixer().play_channel(kSimpleChannel, state.simple_chunk, 0) == kSimpleChannel;
}

bool IsWaveImagePlaying()
{
    return State().open_count > 0 && State().simple_chunk && Mixer().playing(kSimpleChannel) != 0;
}
