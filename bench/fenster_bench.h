#pragma once

// What the benchmarks of the windows share. Their main (fenster_bench.cpp) runs them offscreen
// with the settings' defaults: never with the user's registry or files.
namespace fenster_bench {

// A song table of 5000 songs, in the folder DB_Verzeichnis names (the caller sets it first; the
// files themselves are not made), with the default categories.
void fuelle_Datenbank();

} // namespace fenster_bench
