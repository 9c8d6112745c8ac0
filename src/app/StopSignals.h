#pragma once

namespace lanehold {

// SIGTERM and SIGINT end the run as a quit does, in the window and headless. The handler only
// raises a flag; the frame loops read it before each frame and quit the engine, so the quit is
// logged and the preferences are saved as after any quit. A second signal, once the first has
// been taken, ends the program at once, in case a frame never returns.
void InstallStopSignalHandlers();
bool StopSignalReceived();

}  // namespace lanehold
