#pragma once
// The front end: the logo and title screens, the main menu, the credits,
// extras and stay-tuned screens, the character profiles and the promotion
// screens of the studio's other apps.

namespace bw {

class Engine;

// Registers every front-end screen and the pictures it uses, and makes the
// logo screen the first one the game opens (the title follows it).
void install_frontend(Engine& engine);

}  // namespace bw
