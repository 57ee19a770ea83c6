// Sealed files: a text enciphered block by block and followed by the CRC-32 of the plain text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Why a sealed file was refused.
enum class SealRefusal {
    None,          // read successfully
    Missing,       // there is no such file
    Unreadable,    // the file exists but could not be opened or read (errno tells why)
    TooShort,      // fewer than 12 bytes
    TooLarge,      // larger than kMaxSealedFileSize
    BadCount,      // the last block's count byte is outside 0..7 (wrong key or damaged file)
    CheckMismatch, // the check word does not match the plain text (wrong key or damaged file)
};

// Files beyond this size are refused unread; real ones are a few kilobytes.
inline constexpr size_t kMaxSealedFileSize = 64u << 20;

// A readable description of a refusal, such as "check word mismatch".
const char* SealRefusalText(SealRefusal refusal);

// The size of the sealed form of a text of text_size bytes.
size_t SealedSize(size_t text_size);

// The sealed bytes of a text: cipher text followed by the check word, least significant byte first.
std::string SealText(std::string_view text, std::string_view key_text);

// Unseals bytes held in memory. On success sets text and returns true; otherwise leaves text as it
// was, stores the reason in refusal (when given) and returns false.
bool UnsealText(const uint8_t* bytes, size_t size, std::string& text, std::string_view key_text,
                SealRefusal* refusal = nullptr);

// Seals the text into the file at path. Writes a temporary file beside it, flushes it to disk and
// renames it over the target, so a failure at any point leaves the previous file whole. The
// temporary file is locked until its rename, so RemoveStaleTemporaries leaves it alone. Returns
// false when the file could not be written completely, and writes nothing when the sealed text
// would be larger than the reader takes (kMaxSealedFileSize).
bool WriteSealedFile(const std::string& path, std::string_view text, std::string_view key_text);

// Removes the temporary files that saves of path killed before their rename left beside it: regular
// files named as WriteSealedFile names them (path + "." + six letters or digits). A file a running
// save still holds (another copy of the program) is kept. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& path);

// Reads and unseals the file at path. On failure the text is not changed and the reason is stored
// in refusal (when given). Only a path that names nothing is Missing; any other failure to open or
// read is Unreadable, with errno kept from the failing call.
bool ReadSealedFile(const std::string& path, std::string& text, std::string_view key_text,
                    SealRefusal* refusal = nullptr);
