// The commands of the play script language. See docs/testing.md.
#pragma once

#include "play/Driver.h"

namespace Play {

/// Runs one line; returns false when it held no command.
bool runCommand(Driver& game, std::string_view line);

/// A sensible player for up to `seconds`, in whatever scene is up.
void autoplay(Driver& game, double seconds);
/// Random taps and drags, several a second.
void monkey(Driver& game, double seconds);
/// Only the restaurant's serving by hand, for up to `seconds`: a script that does the rest itself.
void serve(Driver& game, double seconds);

} // namespace Play
