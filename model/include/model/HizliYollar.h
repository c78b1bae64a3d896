#pragma once

namespace orvanta {

// The core's fast paths (the index beside the variable table, the watch's shortcuts through
// its sort and grid, the evaluator's cached plans) give exactly what the plain paths give.
// Turned off, every routine takes its plain path: the differential fuzz target compares the
// two. On by default; one switch for the whole process.
bool HizliYollarAcik();
void HizliYollariAc(bool acik);

}  // namespace orvanta
