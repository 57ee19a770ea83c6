// The audio device under the sound players: one shared SDL audio device with our own small mixer, a
// mixing channel per buffer, and a simple player that plays one whole wave file image at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The PCM format record of a wave file (file offset 20 of the canonical header).
struct PcmFormat {
    int format_tag = 1;         // 1 for integer PCM; nothing else is accepted for a buffer
    int channels = 1;           // 1 to 8
    int samples_per_second = 0; // Hz, 1 to 384000
    int bits_per_sample = 16;   // 8 (unsigned) or 16 (signed little-endian)
};

// Samples ready to mix, converted to the device's format and tied to a channel of their own, so that
// several buffers sound at once and each one plays at most once at a time.
class AudioBuffer {
public:
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    // Plays the samples once. A buffer still playing goes on unless restart is true, in which case it
    // starts again from its beginning; a finished one always starts from its beginning.
    void Play(bool restart);
    bool IsPlaying() const;
    void Halt();
    // How many times Play has actually started the samples (for checking restart behaviour).
    int Starts() const { return starts; }
    // Where the samples are played from, and how many bytes of them the buffer holds itself.
    const uint8_t* PlayedFrom() const { return borrowed ? borrowed : samples.data(); }
    size_t CopiedBytes() const { return samples.size(); }

private:
    friend class AudioDevice;
    AudioBuffer() = default;

    std::vector<uint8_t> samples;      // device format, when converted; the channel plays from it
    const uint8_t* borrowed = nullptr; // or the caller's samples, already in the device's format
    size_t borrowed_size = 0;
    int channel = -1;
    int starts = 0;
};

// One reference to the shared mixing device. The device is opened by the first handle and closed
// with the last one, so the interface player and the game player share it.
class AudioDevice {
public:
    // Called by a sound player when it switches its device on. Null when there is no audio device
    // (the program is then silent, after one line on standard error).
    static std::unique_ptr<AudioDevice> Open();
    // The number of handles open now; the device is open while this is above zero.
    static int OpenCount();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A buffer holding the given samples (length in bytes, whole frames used) in the given format,
    // converted to the device's. Null for a format that is not plain 8- or 16-bit PCM, or when the
    // conversion cannot be built. With borrow, samples already in the device's format are played where
    // they are, not copied: the caller keeps them unchanged for the buffer's lifetime.
    std::unique_ptr<AudioBuffer> CreateBuffer(const PcmFormat& format, const uint8_t* data, size_t length,
                                              bool borrow = false);

private:
    AudioDevice() = default;
};

// The simple player: plays a whole wave file image (any RIFF layout SDL reads, headers parsed from the
// image; an image with a chunk running past its end is refused) on one channel of its own, one sound at
// a time. While it is busy, a request without restart is dropped
// and one with restart interrupts it. It plays only while the shared device is open; without a device
// everything is silent. The image is copied, so the caller may free it at once.
// Answers false when nothing was started.
bool PlayWaveImage(const uint8_t* image, size_t size, bool restart);
// True while the simple player is sounding.
bool IsWaveImagePlaying();

// The frame loop pauses the device while it sleeps, so that the audio thread does not mix silence, and
// resumes it on the first tick after; nothing without an open device.
void SetAudioPaused(bool paused);
