// Parses the canonical wave header and hands the samples to the device.
#include "sound/OSoundData.h"

#include "data/ByteOrder.h"
#include "sound/WaveFile.h"

using byte_order::Read16;
using byte_order::Read32;

std::unique_ptr<OSoundData> OSoundData::FromFile(AudioDevice& device, const std::string& path)
{
    std::unique_ptr<OSoundData> data(new OSoundData());
    if (!ReadWholeFile(path, data->view) || data->view.size() < kWaveHeaderSize)
        return nullptr;
    data->format = data->view.data() + 20;
    data->read_pos = kWaveHeaderSize;
    data->data_length = Read32(data->view.data() + 40);
    // Only a file that holds its whole data block is accepted.
    if (data->view.size() - kWaveHeaderSize < data->data_length)
        return nullptr;
    data->device = &device;
    data->sound_buffer = device.CreateBuffer(data->Format(), data->view.data() + data->read_pos, data->data_length);
    if (!data->sound_buffer)
        return nullptr;
    return data;
}

PcmFormat OSoundData::Format() const
{
    PcmFormat pcm;
    pcm.format_tag = Read16(format);
    pcm.channels = Read16(format + 2);
    pcm.samples_per_second = static_cast<int>(Read32(format + 4) & 0x7fffffff);
    pcm.bits_per_sample = Read16(format + 14);
    return pcm;
}
