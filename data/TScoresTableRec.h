// One result in the score table.
#pragma once

#include <string>

struct TScoresTableRec {
    std::string date;     // "%d-%d-%d" day, month, year; "00-00-00" for a filler entry
    std::string name;     // the player's name; "NOBODY" for a filler entry
    std::string category; // decimal text of game number * 100 + difficulty, such as "1702"
};
