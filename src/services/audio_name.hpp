#pragma once

// The match player's sounds, by the number the match components ask for.
enum class AudioName {
    ButtonPress = 0,
    BuyProps = 1,
    Clamp = 2,
    Surprise = 3,
    TennisLand = 4,
    HitTennis = 5,
    HitOut = 6,
    TennisCrapNet = 7,
    LoseGame_1 = 8,
    LoseGame_2 = 9,
    WinGland = 10,
    WinOneGame = 11,
    Advatange = 12,
    All = 13,
    Deuce = 14,
    Double = 15,
    Fault = 16,
    Out = 17,
    Receiver = 18,
    Scores0 = 19,
    Scores15 = 20,
    Scores30 = 21,
    Scores40 = 22,
    Server = 23,
};

// The menu player's sounds; MainMenu is the menu music, MainMenu_Button plays nothing.
enum class AudioNameUI {
    MainMenu = 0,
    MainMenu_Button = 1,
    ButtonPress = 2,
    BackButton = 3,
    Coin = 4,
    BuyProps = 5,
};
