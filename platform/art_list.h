#pragma once
// Pictures named by what draws them: backdrops by number, sprites by name
// and sub-image. Used to say what a screen shows, or may show after a tap.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bw {

struct ArtList {
    std::vector<int> backdrops;
    std::vector<std::pair<std::string, int>> sprites;

    void backdrop(int number) {
        if (std::find(backdrops.begin(), backdrops.end(), number) == backdrops.end())
            backdrops.push_back(number);
    }
    void sprite(std::string name, int sub_image) {
        std::pair<std::string, int> s{std::move(name), sub_image};
        if (std::find(sprites.begin(), sprites.end(), s) == sprites.end())
            sprites.push_back(std::move(s));
    }
    void add(const ArtList& other) {
        for (int b : other.backdrops) backdrop(b);
        for (const auto& [name, sub] : other.sprites) sprite(name, sub);
    }
};

}  // namespace bw
