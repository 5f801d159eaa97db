#pragma once

// Times the monitor-set tree with 10,000 nodes: the headless program (quandrel-drive) lists the
// sets, loads a set from a stand-in "SAP Monitoring.Exe" and opens its monitor of 10,000 items,
// against the same steps on a monitor of ten. Prints both and the cost of the large tree; false
// when the tree did not show all its items.
bool benchMonitorTree(int rounds);
