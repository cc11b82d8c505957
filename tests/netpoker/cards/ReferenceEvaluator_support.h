#pragma once
// The networked table's evaluation rules written out step by step, as plainly
// as they read: rank counters, the two best groups, the straight and flush
// tests, the categories in their order and the kickers, and for a low hand of
// more than five cards the smallest value over every five of them. The tests
// hold the table's evaluator (the poker library's fast tables) to it.

#include <cstdint>

#include "netpoker/cards/KIVCards.h"

namespace netpoker_test {

netpoker::KIVHandValue ReferenceEvaluate(const netpoker::KIVCardValue* cards, int n, bool high, bool aceHigh,
                                         bool aceLow, bool straightsAndFlushes);

}  // namespace netpoker_test
