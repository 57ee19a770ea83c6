// Plain cell sprite sets for boards drawn without the generated assets.
#pragma once

// Loads every cell sprite set (4 x 4 frames, resting and vanishing, as many colours as the grid needs)
// once per process; false when a set does not load.
bool MakeCellSets();
