// qvdata: seals, unseals and lists the program's sealed data files.
#include "data/OConfig.h"
#include "data/SealedFile.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Any unknown command or wrong number of arguments ends with exit code 2, apart from the failures
// of a valid command, which return 1.
int Usage()
{
    std::fprintf(stderr, "usage: qvdata unseal FILE KEY          write the plain text of FILE to stdout\n"
                         "       qvdata seal INPUT OUTPUT KEY    seal INPUT (- for stdin) into OUTPUT\n"
                         "       qvdata dump FILE KEY            list FILE's configuration as key=value\n");
    return 2;
}

bool Unseal(const std::string& path, const std::string& key, std::string& text)
{
    // ReadSealedFile reports why it refused through refusal; the message prints that reason after
    // the path.
    SealRefusal refusal = SealRefusal::None;
    if (ReadSealedFile(path, text, key, &refusal))
        return true;
    std::fprintf(stderr, "qvdata: cannot unseal %s: %s\n", path.c_str(), SealRefusalText(refusal));
    return false;
}

bool ReadInput(const std::string& path, std::string& text)
{
    // "-" reads all of standard input; only a bad stream counts as a failure, since reaching its
    // end is expected.
    if (path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
        return !std::cin.bad();
    }
    // Binary mode passes the bytes unchanged. The file is read in 16 KiB pieces until fread
    // returns 0, and ferror then tells a read error from the end of the file.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char chunk[16384];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    // Each command needs its exact argument count; any other count falls through to Usage at the
    // end.
    if (command == "unseal" && argc == 4) {
        std::string text;
        if (!Unseal(argv[2], argv[3], text))
            return 1;
        // The plain text goes out byte for byte; the fflush result sets the exit code, so a failed
        // write to stdout gives 1.
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (command == "seal" && argc == 5) {
        std::string text;
        if (!ReadInput(argv[2], text)) {
            std::fprintf(stderr, "qvdata: cannot read %s\n", argv[2]);
            return 1;
        }
        if (!WriteSealedFile(argv[3], text, argv[4])) {
            std::fprintf(stderr, "qvdata: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (command == "dump" && argc == 4) {
        std::string text;
        if (!Unseal(argv[2], argv[3], text))
            return 1;
        OConfig config;
        config.Parse(text);
        // The keys read so far are printed before the syntax check, so a bad file gives partial
        // output and then exit code 1.
        for (const auto& [key, value] : config.values)
            std::printf("%s=%s\n", key.c_str(), value.c_str());
        if (config.failed) {
            std::fprintf(stderr, "qvdata: %s: syntax error; the keys above were read before it\n", argv[2]);
            return 1;
        }
        return 0;
    }
    return Usage();
}
