#pragma once

#include <QString>

namespace mavo::server {

// A table's join code: ten letters and digits without look-alikes (no 0, 1, I, L, O, U),
// read aloud in two groups, "K7QX2-M9RTD": 49 bits of chance from the system's source.
QString NewJoinCode();

// The code as it is compared: upper case, without the spaces and dashes a friend may
// type between the groups.
QString NormalizedCode(const QString& code);

// A seat token, given to a friend to come back to its seat: 128 bits, in hex.
QString NewSeatToken();

} // namespace mavo::server
