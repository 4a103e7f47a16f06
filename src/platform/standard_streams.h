// StandardStreams: descriptors 0, 1 and 2 held from the start of the program.
//
// The program reads nothing from its standard input. Descriptor 0 is held on /dev/null,
// and 1 and 2 too when the program was started with them closed, so a file, socket or
// pipe opened later never takes one of these numbers: a library that writes to or closes
// "its" standard stream then never touches a descriptor that something else owns. Open
// output streams stay where they are, so messages still reach a terminal or a log.
#pragma once

namespace StandardStreams {

// Call first in main, before any library opens a file.
void hold();

} // namespace StandardStreams
