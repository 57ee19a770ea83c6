// Text through fontconfig (finding the file) and SDL_ttf (FreeType rasterising).
#include "platform/TextRaster.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <strings.h>
#include <tuple>

namespace {

// The Windows family names the program asks for, mapped to their metric-compatible
// replacements, so a system without an "Arial" alias still gets the right widths.
std::string SystemFamily(const std::string& face)
{
    if (strcasecmp(face.c_str(), "Arial") == 0)
        return "Liberation Sans";
    if (strcasecmp(face.c_str(), "Times New Roman") == 0)
        return "Liberation Serif";
    if (strcasecmp(face.c_str(), "Courier New") == 0)
        return "Liberation Mono";
    return face;
}

// Fonts are opened once for the life of the process: text is drawn every frame. Released at exit
// so leak checkers see a clean process.
struct FontCache {
    bool ttf_ready = false;
    bool fc_used = false;
    std::map<std::tuple<std::string, bool, bool>, FontMatch> files;
    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> fonts; // null: could not open

    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache()
    {
        for (auto& [key, font] : fonts)
            if (font)
                TTF_CloseFont(font);
        if (ttf_ready)
            TTF_Quit();
        if (fc_used)
            FcFini();
    }
};

FontCache& Cache()
{
    static FontCache cache;
    return cache;
}

// The opened font for this face, size and style, or null.
TTF_Font* OpenFont(const TextFont& font)
{
    FontCache& cache = Cache();
    if (!cache.ttf_ready) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0)
            return nullptr;
        cache.ttf_ready = true;
    }
    const bool bold = (font.style & 1) != 0;
    const bool italic = (font.style & 2) != 0;
    const bool underline = (font.style & 4) != 0;
    auto file_key = std::make_tuple(font.face, bold, italic);
    auto file_it = cache.files.find(file_key);
    if (file_it == cache.files.end())
        file_it = cache.files.emplace(file_key, FindFontFile(font.face, bold, italic)).first;
    const FontMatch& match = file_it->second;
    if (match.file.empty())
        return nullptr;

    // The em height in pixels at 96 dots per inch; sizes beyond any screen are clamped.
    const int points = std::clamp(font.size, 1, 1000);
    const int em = static_cast<int>(std::lround(points * 96.0 / 72.0));
    auto font_key = std::make_tuple(match.file, match.index, em, underline);
    auto it = cache.fonts.find(font_key);
    if (it != cache.fonts.end())
        return it->second;
    TTF_Font* opened = TTF_OpenFontIndex(match.file.c_str(), em, match.index);
    // The file already is the bold or italic face; only underline is added by the rasteriser
    // (bold or italic set here would be applied a second time).
    if (opened && underline)
        TTF_SetFontStyle(opened, TTF_STYLE_UNDERLINE);
    cache.fonts.emplace(font_key, opened);
    return opened;
}

} // namespace

FontMatch FindFontFile(const std::string& face, bool bold, bool italic)
{
    FontMatch result;
    Cache().fc_used = true;
    const std::string family = SystemFamily(face);
    FcPattern* pattern = FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family.c_str()), FC_WEIGHT, FcTypeInteger,
        bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN,
        FC_SCALABLE, FcTypeBool, FcTrue, static_cast<char*>(nullptr));
    if (!pattern)
        return result;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &status);
    FcPatternDestroy(pattern);
    if (!match)
        return result;
    FcChar8* file = nullptr;
    FcChar8* matched_family = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        result.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched_family) == FcResultMatch && matched_family)
        result.family = reinterpret_cast<const char*>(matched_family);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
        result.index = index;
    FcPatternDestroy(match);
    // A family the system lacks falls back to fontconfig's choice (result.family tells which):
    // text then still shows, in another face.
    return result;
}

bool RenderText(std::string_view text, const TextFont& font, int colour, int back_colour, TextBlock& block)
{
    TTF_Font* ttf = OpenFont(font);
    if (!ttf || text.empty())
        return false;
    const std::string latin1(text); // SDL_ttf wants it terminated; its Text calls read Latin-1
    const SDL_Color fore{static_cast<Uint8>((colour >> 16) & 255), static_cast<Uint8>((colour >> 8) & 255),
                         static_cast<Uint8>(colour & 255), 255};
    const SDL_Color back{static_cast<Uint8>((back_colour >> 16) & 255), static_cast<Uint8>((back_colour >> 8) & 255),
                         static_cast<Uint8>(back_colour & 255), 255};
    // Shaded gives one palette index a pixel, the palette running from back to fore: already the
    // anti-aliased glyphs on the opaque box.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(TTF_RenderText_Shaded(ttf, latin1.c_str(), fore, back),
                                                                 SDL_FreeSurface);
    if (!surface || surface->format->BytesPerPixel != 1 || !surface->format->palette)
        return false;
    if (SDL_LockSurface(surface.get()) != 0)
        return false;
    const SDL_Palette& palette = *surface->format->palette;
    block.width = surface->w;
    block.height = surface->h;
    block.pixels.assign(static_cast<size_t>(block.width) * block.height * 3, 0);
    for (int r = 0; r < block.height; ++r) {
        const Uint8* in = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(r) * surface->pitch;
        uint8_t* out = block.pixels.data() + static_cast<size_t>(r) * block.width * 3;
        for (int i = 0; i < block.width; ++i) {
            const SDL_Color c = in[i] < palette.ncolors ? palette.colors[in[i]] : back;
            out[i * 3] = c.b;
            out[i * 3 + 1] = c.g;
            out[i * 3 + 2] = c.r;
        }
    }
    SDL_UnlockSurface(surface.get());
    return true;
}

bool MeasureTextSize(std::string_view text, const TextFont& font, int& width, int& height)
{
    TTF_Font* ttf = OpenFont(font);
    if (!ttf)
        return false;
    const std::string latin1(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeText(ttf, latin1.c_str(), &w, &h) != 0)
        return false;
    width = w;
    height = h;
    return true;
}
