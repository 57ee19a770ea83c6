// link: qv_data
// Reads arbitrary text as a configuration tree; what the writer writes must read back the same.
#include "data/OConfig.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Keys and values the text form can carry: no empty component, none that starts a comment or a
// closing brace, no inner component that starts with "[" (after " = {" it would open a grid), no
// empty value (the reader would take the next line as the value).
bool Writable(const OConfig& config)
{
    for (const auto& [key, value] : config.values) {
        if (value.empty())
            return false;
        size_t start = 0;
        for (;;) {
            const size_t dot = key.find('.', start);
            const std::string_view component = std::string_view(key).substr(
                start, dot == std::string::npos ? std::string::npos : dot - start);
            if (component.empty() || component[0] == '}' || component.starts_with("//") ||
                (start > 0 && component[0] == '['))
                return false;
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OConfig config;
    config.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& entry : OConfig(config).values) {
        config.GetInt(entry.first, 0);
        config.GetString(entry.first);
        int width = 0, rows = 0;
        const std::string cells = config.GetGrid(entry.first, width, rows, ' ');
        if (cells.size() != static_cast<size_t>(width) * static_cast<size_t>(rows))
            __builtin_trap();
    }
    const std::string text = config.ToText();
    if (!Writable(config))
        return 0;
    OConfig back;
    back.Parse(text);
    if (back.failed != 0 || back.values != config.values || back.ToText() != text)
        __builtin_trap();
    return 0;
}
