#pragma once

// The links between the prediction set and the observation list. One rule
// holds at all times: the set's current and graze pointers, the list's
// current and previous pointers and every link of a prediction or an
// observation name an element of the right list, or none. Links need not be
// mutual (an observation may name a prediction that names another
// observation). Code that deletes predictions or observations goes through
// the functions here (and CObservations::DeleteObservation), so that no
// pointer is left naming a freed record.

#include "platform/core/WinTypes.h"

class CObservations;
class CPredictions;

// Deletes every prediction of the set, after the observation links into the
// set became none; the set's pointers become none.
void EmptyPredictionSet(CPredictions& predictions, CObservations& observations);

// The first broken rule as a short English text, or null when the set and
// the list keep the rule (also: no list holds a null entry or an element
// twice). Loading refuses a document that breaks it; tests check it after
// each scenario.
const char* FindRecordLinkFault(const CPredictions& predictions, const CObservations& observations);
