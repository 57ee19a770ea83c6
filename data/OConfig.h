// The store of named values addressed by dotted keys, with typed access and a text form.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// The reader refuses text whose blocks nest deeper than this (a key with more dots); ours nest four
// deep at most. Nesting is what makes the text form grow faster than the tree.
inline constexpr int kMaxConfigDepth = 32;
// The reader refuses text whose keys and values together would take more bytes than this (keys
// repeat the names of their blocks, so a short text can make a large tree).
inline constexpr size_t kMaxConfigSize = 64u << 20;

// Every persistent datum passes through an OConfig. Values are kept as text; the typed operations
// convert when a value is set or read. Keys are whole dotted paths ("Game.Options.Sound"); the blocks
// of the text form are derived from the dots.
class OConfig {
public:
    // 1 when the last Get found no such key or the last Parse met a syntax error; 0 otherwise.
    int failed = 0;
    // Key text to value text, ordered byte-wise (unsigned bytes, a prefix before its extensions).
    std::map<std::string, std::string> values;

    // The value as a number: "0x" at the start reads hexadecimal (the default when no hex digit
    // follows), otherwise a decimal as atol reads it. Missing key: failed = 1, default returned.
    int GetInt(std::string_view key, int default_value);

    // The value without its first and last byte, escapes undone, cut at an unescaped NUL.
    // Missing key: failed = 1, a copy of the default (empty when null).
    std::string GetString(std::string_view key, const char* default_text = nullptr);

    // The grid value as rows * width bytes (shorter rows padded with the separator), width and rows
    // reported. Missing key: failed = 1, a copy of the default, width = its length + 1, rows = 1.
    std::string GetGrid(std::string_view key, int& width, int& rows, char separator,
                        const char* default_text = nullptr);

    // Stores the value as decimal text.
    void SetInt(std::string_view key, int value);

    // Stores the quoted form with quote, tab, line feed, NUL and backslash escaped.
    void SetString(std::string_view key, std::string_view text);

    // Stores "{" then each row as "[" + its width cells with the separator between them + "]", then "}".
    // cells holds width * rows bytes.
    void SetGrid(std::string_view key, const char* cells, int width, int rows, char separator);

    // Removes every key and reads the text form (up to its first NUL byte). failed = 1 on a syntax
    // error or a text beyond kMaxConfigDepth or kMaxConfigSize, with the keys read before that
    // kept; 0 otherwise.
    void Parse(std::string_view text);

    // The text form of all keys: blocks " = {" ... "}" indented by tabs (at most kMaxConfigDepth,
    // so the text grows in step with the tree), leaves as name=value.
    std::string ToText() const;

    // True when the keys stay within kMaxConfigDepth and kMaxConfigSize, so that Parse would not
    // refuse ToText's text for its size or nesting.
    bool WithinLimits() const;

    // Removes every key; failed is left as it is.
    void Clear();

private:
    void Store(std::string_view key, std::string value);
};
