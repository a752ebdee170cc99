#include "predictions/Prediction.h"

IMPLEMENT_DYNAMIC(CPrediction, CObject)
