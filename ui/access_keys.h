#pragma once

class QMenuBar;

// Access keys for the menus, as Table Aids offer them: each menu of the bar and each item
// of a menu gets the first letter of its text that its neighbours have not taken, marked
// so that Qt underlines it (Alt+letter opens a menu, the letter picks an item in an open
// one). The words stay the same; only the underline comes and goes.
void AddAccessKeys(QMenuBar& bar);
// Puts every text back as it was before AddAccessKeys.
void RemoveAccessKeys(QMenuBar& bar);
