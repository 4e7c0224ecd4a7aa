// What a program that saves files does first thing in main(), before it opens
// anything or starts a thread.
#pragma once

namespace kestrum {

// Standard input, output and error that are closed at start are opened on
// the null device, so that no file opened later (a save's temporary) takes
// their number and gets what is meant for them; each is opened in the
// direction its stream does not use, so reading or writing it still fails as
// on a closed descriptor. Then IgnoreFileSizeSignal and
// RemoveTemporaryOnSignals.
void PrepareProcessForSaving();

}  // namespace kestrum
