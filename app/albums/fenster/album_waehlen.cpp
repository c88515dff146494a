// The album windows.
