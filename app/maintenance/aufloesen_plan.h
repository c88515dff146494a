#pragma once

// Dissolving the database into a folder tree without its window.
namespace Aufloesen_Plan {}
