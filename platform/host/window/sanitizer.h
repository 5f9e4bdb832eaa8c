// The window under the sanitizers (the ORB_SANITIZE build): the sanitizers' defaults for a
// process that opens a window, and how SDL draws there. Nothing in other builds.
#pragma once

// Under the sanitizers, SDL is told to draw without OpenGL; nothing otherwise. Called before
// SDL's video starts.
void sanitizer_video_hints();
