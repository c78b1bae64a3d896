/*
 * Holds the fast-path switch; relaxed atomics keep its reads cheap but order no other data.
 */
#include "model/HizliYollar.h"

#include <atomic>

namespace orvanta {
namespace {
std::atomic<bool> hizliYollar{true};
}  // namespace

bool HizliYollarAcik() { return hizliYollar.load(std::memory_order_relaxed); }
void HizliYollariAc(bool acik) { hizliYollar.store(acik, std::memory_order_relaxed); }

}  // namespace orvanta
