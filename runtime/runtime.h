#pragma once
// Installs the story runtime into an engine: `store`, its art, sounds and
// backdrops; and its fields of the automation state line.
namespace bw {

class Engine;
class Automation;

void install_runtime(Engine& engine);
// Adds "store" and "chapter" to the state line.
void add_runtime_state(Automation& automation);

}  // namespace bw
