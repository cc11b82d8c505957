/*
 * Defines the hand's constructor and destructor out of line, both defaulted.
 */
#include "casino/cards/Hand.h"

Hand::Hand() = default;
Hand::~Hand() = default;
