// Window icons from BMP files.
#include "platform/IconFile.h"

#include <SDL.h>

SDL_Surface* LoadIconFile(const std::string& path)
{
    SDL_Surface* icon = SDL_LoadBMP(path.c_str());
    if (!icon)
        return nullptr;
    if (icon->w <= 0 || icon->h <= 0 || icon->w > max_icon_size || icon->h > max_icon_size) {
        SDL_FreeSurface(icon);
        return nullptr;
    }
    return icon;
}
