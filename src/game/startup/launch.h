// Where the program enters the game.
#pragma once

namespace game {

enum class Splash { kShow, kSkip };

// Makes the game's components known to templates. Launch does it; tools and tests that do not launch call it.
void RegisterComponents();

// Loads the first scene; the frames that follow do the rest. The engine, assets, store and settings must be ready.
void Launch(Splash splash = Splash::kShow);

}  // namespace game
