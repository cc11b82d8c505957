#pragma once
// Standalone Asio, included the one way every file of the server does: a
// standard header first, so Asio sees the same library configuration in every
// file (it picks its aligned allocation by what the standard library has
// declared, and two choices in one program would free memory the wrong way).

#include <cstddef>
#include <cstdlib>

#include <asio.hpp>
