// The controls' tests run in the same world as the texts and sounds.
#include "tests/framework/media/world_support.cpp"
