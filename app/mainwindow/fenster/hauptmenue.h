#pragma once

class Soravel;

// The main window's menu bar: every menu and item in its order, with its caption and its name.
// The parts of the window connect their handlers to the items.
namespace Hauptmenue {

void lege_an(Soravel& f);
// Connects the item with this name to an operation of the window.
void verbinde(Soravel& f, const char* name, void (*tue)(Soravel&));

} // namespace Hauptmenue
