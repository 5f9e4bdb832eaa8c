// The window's events: the person's mouse goes into the hosts' event queue beside the
// script's and reaches the machine from there; the window's keys act
// (platform/host/window/keys.h); closing the window asks for the end of the run.
#pragma once

#include <SDL.h>

constexpr int IDLE_WAKE_MS = 1000;  // longest sleep while the window waits for an event

// Takes one SDL event in.
void take_event(const SDL_Event& e);

// Takes in the events SDL has, as far as the event queue has room; the rest wait in SDL's
// own queue for a later poll.
void pump_events();

// Closing the window is the person's way to end the program: at the first poll where a change
// of the person's could be handed over (so that a recording ends at the same picture), the
// screen as it is then is what the end-of-run files show, and the program leaves through its
// exit sequence. Returns true when the run ended here.
bool end_on_close(bool wait);

// Whether the person has closed the window (the run may not have ended yet).
bool close_asked();

// Forgets a close (the window is closed).
void events_reset();
