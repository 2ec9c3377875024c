#pragma once
// One numbering of the backdrop pictures, shared by every chapter.
#include <string_view>

namespace bw {

inline constexpr int kEndOfChapterBackdrop = 24;

// The place a backdrop number shows, or "" for a number that is not in use.
std::string_view backdrop_place(int number);

class Assets;
void define_backdrops(Assets& assets);

}  // namespace bw
