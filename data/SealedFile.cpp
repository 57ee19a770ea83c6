#include "data/SealedFile.h"

#include "data/BlockChaining.h"
#include "data/Crc32.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool Refuse(SealRefusal reason, SealRefusal* refusal)
{
    if (refusal)
        *refusal = reason;
    return false;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// Files are created with the usual mode (0666 less the umask), as a plain open would.
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

const char* SealRefusalText(SealRefusal refusal)
{
    switch (refusal) {
    case SealRefusal::None: return "no error";
    case SealRefusal::Missing: return "no such file";
    case SealRefusal::Unreadable: return "file cannot be read";
    case SealRefusal::TooShort: return "file too short (under 12 bytes)";
    case SealRefusal::TooLarge: return "file too large";
    case SealRefusal::BadCount: return "bad count byte (wrong key or damaged file)";
    case SealRefusal::CheckMismatch: return "check word mismatch (wrong key or damaged file)";
    }
    return "unknown";
}

std::string SealText(std::string_view text, std::string_view key_text)
{
    const auto* plain = reinterpret_cast<const uint8_t*>(text.data());
    const uint32_t check = Crc32(plain, text.size());
    std::string sealed(CipherSize(text.size()) + 4, '\0');
    auto* out = reinterpret_cast<uint8_t*>(sealed.data());
    const size_t cipher_size = EncryptBlocks(plain, text.size(), out, sealed.size(), key_text);
    for (int i = 0; i < 4; ++i)
        out[cipher_size + i] = static_cast<uint8_t>(check >> (8 * i));
    return sealed;
}

bool UnsealText(const uint8_t* bytes, size_t size, std::string& text, std::string_view key_text,
                SealRefusal* refusal)
{
    if (size < 12)
        return Refuse(SealRefusal::TooShort, refusal);
    if (size > max_sealed_file_size)
        return Refuse(SealRefusal::TooLarge, refusal);
    const size_t cipher_size = size - 4;
    std::vector<uint8_t> plain(cipher_size);
    const long length = DecryptBlocks(bytes, cipher_size, plain.data(), plain.size(), key_text);
    // The count byte must name 0..7 bytes of the last block.
    const long whole = static_cast<long>(cipher_size - cipher_size % 8);
    if (length < whole - 8 || length > whole - 1)
        return Refuse(SealRefusal::BadCount, refusal);
    uint32_t stored = 0;
    for (int i = 3; i >= 0; --i)
        stored = (stored << 8) | bytes[cipher_size + static_cast<size_t>(i)];
    if (Crc32(plain.data(), static_cast<size_t>(length)) != stored)
        return Refuse(SealRefusal::CheckMismatch, refusal);
    text.assign(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(length));
    if (refusal)
        *refusal = SealRefusal::None;
    return true;
}

bool WriteSealedFile(const std::string& path, std::string_view text, std::string_view key_text)
{
    const std::string sealed = SealText(text, key_text);
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, sealed) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadSealedFile(const std::string& path, std::string& text, std::string_view key_text,
                    SealRefusal* refusal)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // A name in the path that is not a folder also means there is no file to lose.
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return Refuse(absent ? SealRefusal::Missing : SealRefusal::Unreadable, refusal);
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    bool failed = false;
    int read_error = 0;
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > max_sealed_file_size)
            break;
        if (got < sizeof chunk) {
            failed = std::ferror(file) != 0;
            read_error = errno;
            break;
        }
    }
    std::fclose(file);
    if (failed) {
        errno = read_error;
        return Refuse(SealRefusal::Unreadable, refusal);
    }
    return UnsealText(bytes.data(), bytes.size(), text, key_text, refusal);
}
