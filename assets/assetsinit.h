// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the built-in pictures and texts; safe to call more than once.
void initQuorrixAssets();
