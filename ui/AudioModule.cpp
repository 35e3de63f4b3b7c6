// The clip player as a module of its own: the program loads it once its
// window is up, so the sound libraries add nothing to its start.
#include "AudioClipPlayer.h"

extern "C" Q_DECL_EXPORT ClipPlayer *createSkerrowClipPlayer()
{
    return new AudioClipPlayer;
}
