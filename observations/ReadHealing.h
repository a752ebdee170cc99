#pragma once

// What a document read mends, in this order, after every value it read was
// checked and its links hold: times that earlier builds stored by rules
// since changed. Each step changes only what differs from today's rule, so
// that a document this build wrote is stored again byte for byte.

class CObservations;
class CPredictions;

void HealReadRecords(CPredictions& predictions, CObservations& observations);
