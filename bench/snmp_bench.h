#pragma once

// Times "Snmp Interfaces" against snmpbulkwalk of the interface table, and the walker's walk of the
// whole agent (also with its OID list read, and one OID list page) against snmpwalk and
// snmpbulkget, on a snmpd started on 127.0.0.1. Prints the ratios; false when a
// program gave no answer.
bool benchSnmpPrograms(int rounds);
