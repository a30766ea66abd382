#pragma once
// How long a test waits for something the program does later (a window
// shown by the display, a run's end, a frame freed in steps) before it calls
// it a hang. Generous on purpose: on a loaded machine, or under a sanitizer,
// a step of milliseconds can take seconds, and a test asserts what happens,
// never how fast (bench/ measures that).

inline constexpr int kPatienceMs = 30000;
