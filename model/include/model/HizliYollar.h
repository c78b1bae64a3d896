#pragma once

#include <atomic>

namespace orvanta {

// The core's fast paths (the index beside the variable table, the watch's shortcuts through
// its sort and grid, the evaluator's cached plans) give exactly what the plain paths give.
// Turned off, every routine takes its plain path: the differential fuzz target compares the
// two. On by default; one switch for the whole process.
inline std::atomic<bool> hizliYollarBayragi{true};

inline bool HizliYollarAcik() { return hizliYollarBayragi.load(std::memory_order_relaxed); }
inline void HizliYollariAc(bool acik) { hizliYollarBayragi.store(acik, std::memory_order_relaxed); }

}  // namespace orvanta
