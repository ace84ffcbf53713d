#pragma once
// The in-memory copy of the three settings switches (1 on, 0 off), made on first use. The stored
// preferences stay the source of truth.
namespace glowcare {

class GameConstants {
public:
    static GameConstants& Instance() {
        static GameConstants instance;
        return instance;
    }

    int Music = 1;
    int Sound = 1;
    int Haptic = 1;
};

}  // namespace glowcare
