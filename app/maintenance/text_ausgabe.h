#pragma once

// The text export of the listed songs without its window.
namespace Text_Ausgabe {}
