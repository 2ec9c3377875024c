#pragma once
// Pictures named by what draws them: backdrops by number, sprites by name
// and sub-image; the music tracks that start with them; and screens a tap may
// open, whose own pictures the engine adds (Engine::art_soon). Used to say
// what a screen shows, or may show after a tap.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace bw {

struct ArtList {
    std::vector<int> backdrops;
    std::vector<std::pair<std::string, int>> sprites;
    std::vector<std::string> music;
    std::vector<std::string> screens;

    void backdrop(int number) {
        if (std::find(backdrops.begin(), backdrops.end(), number) == backdrops.end())
            backdrops.push_back(number);
    }
    void sprite(std::string name, int sub_image) {
        std::pair<std::string, int> s{std::move(name), sub_image};
        if (std::find(sprites.begin(), sprites.end(), s) == sprites.end())
            sprites.push_back(std::move(s));
    }
    void track(std::string name) { once(music, std::move(name)); }
    void screen(std::string name) { once(screens, std::move(name)); }
    void add(const ArtList& other) {
        for (int b : other.backdrops) backdrop(b);
        for (const auto& [name, sub] : other.sprites) sprite(name, sub);
        for (const auto& m : other.music) track(m);
        for (const auto& s : other.screens) screen(s);
    }

private:
    static void once(std::vector<std::string>& list, std::string name) {
        if (std::find(list.begin(), list.end(), name) == list.end())
            list.push_back(std::move(name));
    }
};

}  // namespace bw
