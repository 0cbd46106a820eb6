#pragma once

// Registers the built-in pictures and texts; safe to call more than once.
void initQuorrixAssets();
