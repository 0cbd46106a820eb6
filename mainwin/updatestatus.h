// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Store;
class PanelStatusBar;

// Rewrites panels 2 to 5 from the store's counters; reads the store only.
void UpdateStatus(const Store& store, PanelStatusBar& bar);
