// Parses the canonical wave header and hands the samples to the device.
#include "sound/OSoundData.h"

#include "data/ByteOrder.h"
#include "sound/WaveFile.h"

using byte_order::Read16;
using byte_order::Read32;

std::unique_ptr<OSoundData> OSoundData::FromImage(AudioDevice& device, const std::vector<uint8_t>& image)
{
    if (image.size() < kWaveHeaderSize)
        return nullptr;
    std::unique_ptr<OSoundData> data(new OSoundData());
    const uint8_t* record = image.data() + 20;
    data->format.format_tag = Read16(record);
    data->format.channels = Read16(record + 2);
    data->format.samples_per_second = static_cast<int>(Read32(record + 4) & 0x7fffffff);
    data->format.bits_per_sample = Read16(record + 14);
    data->data_length = Read32(image.data() + 40);
    // Only a file that holds its whole data block is accepted.
    if (image.size() - kWaveHeaderSize < data->data_length)
        return nullptr;
    data->device = &device;
    data->sound_buffer = device.CreateBuffer(data->format, image.data() + kWaveHeaderSize, data->data_length,
                                             /*borrow=*/true);
    if (!data->sound_buffer)
        return nullptr;
    return data;
}
