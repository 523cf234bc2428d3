#pragma once

#include <vector>

// A piece of music as the synthesiser plays it: instruments on MIDI channels
// and timed notes, with times and lengths in beats.
constexpr int kDrumChannel = 9;

struct Instrument {
    int channel = 0;
    int program = 0;  // General MIDI program (0-based); the drum kit on the drum channel
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
};

struct Note {
    double beat = 0.0;
    double length = 1.0;
    int channel = 0;
    int key = 60;
    int velocity = 90;
};

// Room the synthesiser's reverb simulates.
struct Room {
    double size = 0.5;
    double damping = 0.3;
    double width = 0.8;
    double level = 0.5;
};

struct Score {
    double tempo = 120.0;    // beats per minute
    double lengthBeats = 0;  // where the music ends (a loop repeats from here)
    Room room;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};
