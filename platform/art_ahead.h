#pragma once
// Which pictures to draw ahead of need, and the art loader's names for them.
// What the screen may show next is wished for most pressing first (the
// backdrops, then the sprites, each in the order named) as long as what waits
// to be shown stays within kAheadBytes; what is made already is not wished for.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/art_list.h"
#include "platform/art_loader.h"

namespace bw {

class Assets;

std::string backdrop_wish(int number);
std::string sprite_wish(const std::string& name, int sub);

struct MadeAlready {
    std::function<bool(int number)> backdrop;
    std::function<bool(const std::string& name, int sub)> sprite;
};

// The draws run on the loader's thread and read only the frozen catalogue.
std::vector<std::pair<std::string, ArtLoader::Draw>> art_wishes(const ArtList& soon,
                                                                const Assets& assets,
                                                                const MadeAlready& made);

}  // namespace bw
