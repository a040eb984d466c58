#pragma once

#include <QImage>

namespace artgen {

// The program's icon: a red diamond on a transparent square of the given side.
QImage WindowIcon(int size);

} // namespace artgen
