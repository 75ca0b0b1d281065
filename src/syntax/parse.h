// The way into the grammar.

#pragma once

#include "syntax/definition.h"
#include "syntax/parser.h"

namespace qv {

// Reads all of the parser's tokens as one definition. The result is meaningless if the parser then
// has an error.
DeriveInput parse_derive_input(Parser& p);

}  // namespace qv
