// The DJ console window.
