// The window's own keys (the program reads no keyboard): the one place they are read and
// what each does is platform/host/window/keys.cpp.
#pragma once

#include <SDL.h>

// Acts on k when it is one of the window's keys; a key held down acts once. Returns whether
// it is one.
bool take_key(const SDL_KeyboardEvent& k);

// Whether k is a modifier alone (the Alt of Alt+Enter, a Shift): no key yet, for the kept
// picture, which any other key closes.
bool modifier_alone(const SDL_KeyboardEvent& k);
