// link: qv_data
// Unseals arbitrary bytes with both program keys; whatever unseals must seal and unseal again.
// The bytes are also sealed as a text, which must unseal to the same bytes.
#include "data/FileKeys.h"
#include "data/SealedFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const std::string_view key : {kParameterFileKey, kSettingsFileKey}) {
        std::string text;
        SealRefusal refusal = SealRefusal::None;
        if (!UnsealText(data, size, text, key, &refusal)) {
            if (refusal == SealRefusal::None || !text.empty())
                __builtin_trap();
            continue;
        }
        const std::string sealed = SealText(text, key);
        std::string again;
        if (!UnsealText(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size(), again, key) || again != text)
            __builtin_trap();
    }
    const std::string_view plain(reinterpret_cast<const char*>(data), size);
    const std::string sealed = SealText(plain, kSettingsFileKey);
    std::string back;
    if (sealed.size() != size - size % 8 + 12 ||
        !UnsealText(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size(), back, kSettingsFileKey) ||
        back != plain)
        __builtin_trap();
    return 0;
}
