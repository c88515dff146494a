#pragma once

// The views of the statistics window without the window.
namespace Statistik_Daten {}
