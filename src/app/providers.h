#pragma once

namespace tandrel {

class Platform;
struct Configuration;

// Chooses a provider for every outside service. The data folder, the settings store and the device are
// already in place; the engine does not exist yet. With `awaitsLocalWork`, work done beside the game is
// waited for at the first frame that may see it, so that a run repeats exactly.
void InstallProviders(Platform& platform, const Configuration& configuration, bool awaitsLocalWork = true);

// Lets the providers that wait for the outside world deliver their answers. Called once a frame.
void PollProviders(Platform& platform);

}  // namespace tandrel
