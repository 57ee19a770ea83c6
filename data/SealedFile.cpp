// Sealing and unsealing texts, and reading and writing sealed files safely.
#include "data/SealedFile.h"

#include "data/BlockChaining.h"
#include "data/ByteOrder.h"
#include "data/Crc32.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Records the reason when the caller asked for one and returns false, so each refusal is a single
// return statement.
bool Refuse(SealRefusal reason, SealRefusal* refusal)
{
    if (refusal)
        *refusal = reason;
    return false;
}

// Writes until every byte is out: a partial write continues where it stopped, an interrupted one
// is retried, and any other error or a zero-byte write fails.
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
    // umask can only be read by setting it, so it is set to 0 and restored at once; mkstemp
    // creates files that only their owner can read.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

const char* SealRefusalText(SealRefusal refusal)
{
    switch (refusal) {
    case SealRefusal::None: return "no error";
    case SealRefusal::Missing: return "file missing";
    case SealRefusal::Unreadable: return "file exists but cannot be read";
    case SealRefusal::TooShort: return "file too short (under 12 bytes)";
    case SealRefusal::TooLarge: return "file too large";
    case SealRefusal::BadCount: return "bad count byte (wrong key or damaged file)";
    case SealRefusal::CheckMismatch: return "check word mismatch (wrong key or damaged file)";
    }
    return "unknown";
}

// E.g. a 10-byte text takes 16 cipher bytes plus the 4-byte check word, 20 in all.
size_t SealedSize(size_t text_size)
{
    return CipherSize(text_size) + 4;
}

std::string SealText(std::string_view text, std::string_view key_text)
{
    const auto* plain = reinterpret_cast<const uint8_t*>(text.data());
    // The check word covers the plain text, not the cipher text, and follows the cipher bytes
    // lowest byte first.
    const uint32_t check = Crc32(plain, text.size());
    std::string sealed(CipherSize(text.size()) + 4, '\0');
    auto* out = reinterpret_cast<uint8_t*>(sealed.data());
    const size_t cipher_size = EncryptBlocks(plain, text.size(), out, sealed.size(), key_text);
    byte_order::Write32(out + cipher_size, check);
    return sealed;
}

bool UnsealText(const uint8_t* bytes, size_t size, std::string& text, std::string_view key_text, SealRefusal* refusal)
{
    // Twelve bytes is one cipher block plus the check word.
    if (size < 12)
        return Refuse(SealRefusal::TooShort, refusal);
    if (size > kMaxSealedFileSize)
        return Refuse(SealRefusal::TooLarge, refusal);
    const size_t cipher_size = size - 4;
    std::vector<uint8_t> plain(cipher_size);
    // cipher_size is at least 8 and plain holds all of it, so neither of the short-buffer results
    // of DecryptBlocks can come back.
    const long length = DecryptBlocks(bytes, cipher_size, plain.data(), plain.size(), key_text);
    // The count byte must name 0..7 bytes of the last block.
    const long whole = static_cast<long>(cipher_size - cipher_size % 8);
    // E.g. 20 bytes leave 16 cipher bytes, so the length must lie in 8..15.
    if (length < whole - 8 || length > whole - 1)
        return Refuse(SealRefusal::BadCount, refusal);
    const uint32_t stored = byte_order::Read32(bytes + cipher_size);
    // The CRC runs over exactly the named length, so the filler bytes of the last block are not
    // checked.
    if (Crc32(plain.data(), static_cast<size_t>(length)) != stored)
        return Refuse(SealRefusal::CheckMismatch, refusal);
    text.assign(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(length));
    if (refusal)
        *refusal = SealRefusal::None;
    return true;
}

bool WriteSealedFile(const std::string& path, std::string_view text, std::string_view key_text)
{
    if (SealedSize(text.size()) > kMaxSealedFileSize)
        return false;
    const std::string sealed = SealText(text, key_text);
    // The temporary sits beside the target with six characters for mkstemp to replace, the pattern
    // RemoveStaleTemporaries looks for; being in the same folder lets rename replace the target in
    // one step.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // The rename comes before the close, which would give the lock up: until then a starting copy
    // of the program must not take this file for a stale one.
    const bool written = flock(fd, LOCK_EX) == 0 && fchmod(fd, NewFileMode()) == 0 && WriteAll(fd, sealed) &&
                         fsync(fd) == 0;
    // On any failure the temporary is removed and the target keeps its old contents.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        close(fd);
        return false;
    }
    // The bytes are on disk already (fsync); a late close error cannot take them back.
    close(fd);
    return true;
}

int RemoveStaleTemporaries(const std::string& path)
{
    // The folder is "." for a bare name and "/" for a file at the root; the prefix is the file
    // name plus a dot.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        // Only names of the form file name, dot, then six letters or digits match, as mkstemp
        // makes them.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
            continue;
        const std::string_view suffix = name.substr(prefix.size());
        const auto letter_or_digit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        if (!std::all_of(suffix.begin(), suffix.end(), letter_or_digit))
            continue;
        const std::string candidate = folder + "/" + std::string(name);
        // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps a FIFO from blocking the open;
        // fstat then admits regular files only.
        const int fd = open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // A writer keeps its lock until after its rename, so a temporary still being written fails
        // the non-blocking flock and is kept.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            unlink(candidate.c_str()) == 0)
            ++removed;
        close(fd);
    }
    closedir(listing);
    return removed;
}

bool ReadSealedFile(const std::string& path, std::string& text, std::string_view key_text, SealRefusal* refusal)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // A name in the path that is not a folder also means there is no file to lose.
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return Refuse(absent ? SealRefusal::Missing : SealRefusal::Unreadable, refusal);
    }
    std::vector<uint8_t> bytes;
    // Reading stops as soon as the total passes kMaxSealedFileSize, so an oversized file is
    // refused as TooLarge without being read whole.
    uint8_t chunk[16384];
    bool failed = false;
    int read_error = 0;
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > kMaxSealedFileSize)
            break;
        // A short chunk means the end of the file or an error; ferror tells them apart, and errno
        // is saved because fclose may change it.
        if (got < sizeof chunk) {
            failed = std::ferror(file) != 0;
            read_error = errno;
            break;
        }
    }
    std::fclose(file);
    if (failed) {
        // The read's errno is put back for callers that report it.
        errno = read_error;
        return Refuse(SealRefusal::Unreadable, refusal);
    }
    return UnsealText(bytes.data(), bytes.size(), text, key_text, refusal);
}
