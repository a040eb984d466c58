#pragma once

#include <QImage>

namespace cardart {

// The program's icon: a red diamond on a transparent square of the given side.
QImage WindowIcon(int size);

} // namespace cardart
