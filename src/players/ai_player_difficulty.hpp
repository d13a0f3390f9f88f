#pragma once

// The opponent model and the player's gear add-ons. Until the opponent's decisions are built the
// set-up operations that the match core calls are counted, and the screen-class adjustment is
// applied in full.
class AIPlayerDifficulty {
public:
    // The player's running-speed and shot-power add-ons from the worn, owned gear; set before a
    // match is loaded from the menus.
    static inline float playerAddSpeed = 0;
    static inline float playerAddForce = 0;

    // The screen-class adjustments were applied in this match scene.
    static inline bool hasInit = false;
    // The opponent's run and back-pedal speeds, m/s; each match starts them from the base.
    static constexpr float baseRunSpeed = 4.8f;
    static constexpr float baseRunBackSpeed = 4;
    static inline float runSpeed = baseRunSpeed;
    static inline float runBackSpeed = baseRunBackSpeed;
    // Degrees taken off the opponent's block angle.
    static inline float netAttackDegree = 0;

    // Screen-class adjustments: run speed, hit-window half depth, the opponent's serve start
    // speed, the racket-face angle of rally strokes and of serves (degrees), and the nominal
    // flick lengths (inches) of the flat, topspin and slice drives and of the flat and slice
    // serves.
    static inline float runspeedAdd = 0;
    static inline float hitTennisLengthAdd = 0;
    static inline float serveSpeedAddForAI = 0;
    static inline float racketSubNotServeDegreeAdd = 0;
    static inline float racketSubServeDegreeAdd = 0;
    static inline float zhengPaiFingerLengthAdd = 0;
    static inline float TopspinFingerLengthAdd = 0;
    static inline float BackspinFingerLengthAdd = 0;
    static inline float zhengPaiServeFingerLengthAdd = 0;
    static inline float backspinServeFingerLengthAdd = 0;

    // The opponent's streaks of shots in and out.
    static inline int notOutContinueCount_sum = 0;
    static inline int outContinueCount_sum = 0;

    // How often each set-up operation has run, while the opponent's model is not built.
    static inline int initAICapacityCount = 0;
    static inline int resetServeParameterCount = 0;
    static inline int setHitMethodParameterCount = 0;
    static inline int setHitSideParameterCount = 0;
    static inline int setPassNetHighCount = 0;

    // Once per match: the opponent's abilities. Until the roster is built every opponent runs at
    // the base speeds, so that the screen-class change lands on them once in each match.
    static void InitAICapacity();
    // Before every serve: the opponent's serve, shot-type, aim-side and net-clearance decks.
    static void ResetServeParameter();
    static void SetHitMethodParameter();
    static void SetHitSideParameter();
    static void SetAIplayerPassNetHighDifficulity();
    // The opponent's net-clearance stage for its next shot, nominally 0 to 9. Until the skill
    // tables are built every opponent plays the middle stage.
    static int GetAIplayerPassNetHighDifficulity();
    // Once per match scene: both players' speeds, reach and the stroke additions by the screen's
    // width class, and the player's gear bonuses.
    static void ChangeTheDifficultyDepandOnPhone();
};
