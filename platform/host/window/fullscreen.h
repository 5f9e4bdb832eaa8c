// Alt+Enter: the window full screen and back. A switch is given SWITCH_SETTLE_MS to take
// effect on the display before the next one is made: the requests of one switch must not
// cross those of the next on their way to the display; where they do (keys pressed in a
// storm, no window manager) the window ends at one size while SDL takes it for another, and
// the picture and the clicks are placed for the wrong one.
#pragma once

// Switches at once, or once the last switch has taken effect. Presses that come while a
// switch takes effect cancel out in pairs.
void ask_switch();

// Makes the switch that waited once the last one has taken effect. Returns how long a wait for
// events may last: timeout_ms, or less while a switch waits.
int settle_switch(int timeout_ms);

// Forgets where the window stood before it was made full screen (the window is closed).
void fullscreen_reset();
