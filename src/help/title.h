// The title screen shown at every start and restart, the animated intro before it, and the
// images they use. Every stage waits for the user or can be cut short by a key or a click.
#pragma once

// Sets up the logo and the two shields (title_images in help_state.h). Once per program run.
void INITSPRITES();
// Intro, title screen with the turning Earth, then the whole screen blue for the working screen.
void KOPF();
// The title animation: the Earth turning over the logo's globe until a key or a click; when
// the frame sheet cannot be loaded, the continue prompt instead.
void MINIROT();
