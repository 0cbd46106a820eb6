// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PanelStatusBar;
class Run;
class Store;

// Rewrites the panels of the marks right and done from the run, and those of
// the test's questions and marks from the store; reads them only.
void UpdateStatus(const Store& store, const Run& run, PanelStatusBar& bar);
