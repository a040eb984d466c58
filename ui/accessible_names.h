#pragma once

class QWidget;

// Gives every control of a dialog that Qt builds for us (the name input, the font and the
// colour dialog) a name that a screen reader can say. A control that has none takes the
// caption of the label that points at it (its buddy), a part of a compound control takes
// the name of the whole, and the colour dialog's mouse-driven pickers are named for what
// they choose. Controls that are named already keep their names.
void NameUnnamedControls(QWidget& dialog);
